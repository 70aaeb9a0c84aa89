/*
 * Builds the settings window on the first open and reuses it afterwards. make creates the
 * login-item toggle, the data transfer actions with desktop file dialogs, and a QML view. The view
 * gets those objects, plus the shared coordinator, shortcut and language, as initial properties.
 * Later opens only refresh the toggle before the window is shown, raised and activated again. The
 * window is centred on its screen and moved below the open panel when there is room; retranslate
 * sets its title.
 */
#include "app/SettingsWindow.h"

#include "panel/LanguageChoice.h"
#include "panel/LoginItemToggle.h"
#include "panel/NotchCoordinator.h"
#include "panel/ShortcutSetting.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickView>
#include <QScreen>

namespace vantrel {

namespace {

// Used as both the minimum size and the first size.
constexpr QSize windowSize{440, 460};

// The desktop's file dialogs, and the question before an import replaces data.
DataTransferActions::Questions fileDialogs(Clock& clock)
{
    DataTransferActions::Questions ask;
    // The clock is captured by reference, so it must outlive the returned questions.
    ask.exportFile = [&clock] {
        const QString suggested = QDir::home().filePath(
            //: The file name suggested for an export; %1 is the date (2024-05-31).
            QCoreApplication::translate("SettingsWindow", "Vantrel %1.json")
                .arg(clock.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))));
        QString path = QFileDialog::getSaveFileName(
            nullptr, QCoreApplication::translate("SettingsWindow", "Export Data"), suggested,
            //: "(*.json)" is the file pattern and stays as it is.
            QCoreApplication::translate("SettingsWindow", "Vantrel data (*.json)"));
        // A name typed without an extension gets .json; the empty path of a cancelled dialog stays
        // empty.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".json");
        return path;
    };
    ask.csvFolder = [] {
        return QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("SettingsWindow", "Choose a Folder for the CSV Files"),
            QDir::homePath());
    };
    ask.importFile = [] {
        return QFileDialog::getOpenFileName(
            nullptr, QCoreApplication::translate("SettingsWindow", "Import Data"), QDir::homePath(),
            //: Two file types; ";;" separates them and the patterns in brackets stay as they are.
            QCoreApplication::translate("SettingsWindow", "Vantrel data (*.json);;All files (*)"));
    };
    // True only when Import was clicked; Cancel, which is the default, and closing the box both
    // give false.
    ask.confirm = [](const QString& question) {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("SettingsWindow", "Import Data"), question);
        QPushButton* import
            = box.addButton(QCoreApplication::translate("SettingsWindow", "Import"), QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton() == import;
    };
    return ask;
}

} // namespace

SettingsWindow::SettingsWindow(Parts parts, Importer importer, QObject* parent)
    : QObject(parent), parts_(parts), importer_(std::move(importer))
{
}

SettingsWindow::~SettingsWindow()
{
    // The window goes before the engine that made its view.
    delete window_;
}

void SettingsWindow::open()
{
    // A reused window asks its existing toggle to refresh; a new window gets a newly made toggle
    // anyway.
    if (!window_)
        make();
    else
        loginToggle_->refresh();
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void SettingsWindow::make()
{
    loginToggle_ = new LoginItemToggle(parts_.loginItem, this);
    transfer_ = new DataTransferActions(parts_.transfers, importer_, fileDialogs(parts_.clock), this);
    // No parent window; the destructor deletes the view explicitly, before the engine that made
    // it.
    auto* window = new QQuickView(&parts_.engine, nullptr);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setMinimumSize(windowSize);
    window->resize(windowSize);
    window->setInitialProperties({{QStringLiteral("coordinator"), QVariant::fromValue(&parts_.coordinator)},
                                  {QStringLiteral("loginItem"), QVariant::fromValue(loginToggle_)},
                                  {QStringLiteral("transfer"), QVariant::fromValue(transfer_)},
                                  {QStringLiteral("shortcut"), QVariant::fromValue(&parts_.shortcut)},
                                  {QStringLiteral("language"), QVariant::fromValue(&parts_.language)}});
    window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/panel/qml/SettingsView.qml")));
    if (QScreen* screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        QPoint at = area.center() - QPoint(windowSize.width() / 2, windowSize.height() / 2);
        // Clear of the open panel, which stays above every window.
        const int belowPanel =
            int(parts_.coordinator.notchRect().top()) + NotchCoordinator::expandedHeight + 16;
        if (at.y() < belowPanel && belowPanel + window->height() <= area.bottom())
            at.setY(belowPanel);
        window->setPosition(at);
    }
    window_ = window;
    // Sets the title now, because retranslate did nothing while window_ was null.
    retranslate();
}

void SettingsWindow::retranslate()
{
    if (window_)
        window_->setTitle(tr("Vantrel Settings"));
}

} // namespace vantrel
