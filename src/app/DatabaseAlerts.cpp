#include "app/DatabaseAlerts.h"

#include "storage/Database.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vantrel::DatabaseAlerts {

QUrl downloadPage()
{
    return QUrl(QStringLiteral("https://vantrel.app/download"));
}

namespace {

// Brings the alert in front of other applications' windows.
void runInFront(QMessageBox& box)
{
    box.setWindowTitle(QStringLiteral("Vantrel"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
}

} // namespace

int present(const std::exception& error, const std::function<void(const QUrl&)>& openUrl)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setObjectName(QStringLiteral("databaseAlert"));

    if (const auto* newer = dynamic_cast<const Database::NewerDatabaseError*>(&error)) {
        box.setText(QStringLiteral("Update Vantrel to continue"));
        box.setInformativeText(QStringLiteral("Your data was last used by a newer version of Vantrel (")
                               + newer->newest()
                               + QStringLiteral("). This version can't open it safely. Download the latest "
                                                "version and your data will be right where you left it."));
        auto* download = box.addButton(QStringLiteral("Download update"), QMessageBox::AcceptRole);
        auto* quit = box.addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
        box.setDefaultButton(download);
        box.setEscapeButton(quit);
        runInFront(box);
        if (box.clickedButton() == download)
            openUrl(downloadPage());
        return 0;
    }

    box.setText(QStringLiteral("Vantrel couldn't open its database"));
    box.setInformativeText(QString::fromUtf8(error.what()));
    box.setStandardButtons(QMessageBox::Ok);
    runInFront(box);
    return 1;
}

} // namespace vantrel::DatabaseAlerts
