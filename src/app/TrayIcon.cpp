#include "app/TrayIcon.h"

#include "app/update/UpdateController.h"
#include "platform/SystemLog.h"
#include "shared/ShortText.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace vantrel {

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>())
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        SystemLog::write(QStringLiteral("Tray icon unavailable: no system tray on this desktop"));

    // What a screen reader says when the menu opens.
    menu_->setAccessibleName(QStringLiteral("Vantrel"));
    // Not every tray reports a left click, so the menu opens the panel too.
    open_ = menu_->addAction(QString(), this, &TrayIcon::openPanelRequested);
    menu_->addSeparator();
    title_ = menu_->addAction(QString());
    title_->setEnabled(false);
    menu_->addSeparator();
    updateItem_ = menu_->addAction(UpdateController::checkTitle(), this, &TrayIcon::checkForUpdatesRequested);
    settings_ = menu_->addAction(QString(), this, &TrayIcon::settingsRequested);
    settings_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    quit_ = menu_->addAction(QString(), qApp, &QCoreApplication::quit);
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    retranslate();

    item_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/vantrel/tray.svg")), this);
    setStatusLines({});
    item_->setContextMenu(menu_.get());
    // Trays that report a left click: it opens and closes the panel.
    connect(item_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT togglePanelRequested();
    });
    item_->show();
}

TrayIcon::~TrayIcon()
{
    // The icon lets go of its menu before the menu goes.
    delete item_;
}

void TrayIcon::retranslate()
{
    open_->setText(tr("Open Vantrel"));
    //: The menu's title line; %1 is the version number.
    title_->setText(tr("Vantrel %1").arg(QCoreApplication::applicationVersion()));
    settings_->setText(tr("Settings…"));
    quit_->setText(tr("Quit Vantrel"));
}

void TrayIcon::setStatusLines(const QStringList& lines)
{
    QStringList tooltip{QStringLiteral("Vantrel")};
    for (const QString& line : lines)
        if (!line.isEmpty())
            tooltip << shortLine(line);
    item_->setToolTip(tooltip.join(QLatin1Char('\n')));
}

} // namespace vantrel
