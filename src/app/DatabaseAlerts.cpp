#include "app/DatabaseAlerts.h"

#include "app/Alerts.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace vantrel::DatabaseAlerts {

QUrl downloadPage()
{
    return QUrl(QStringLiteral("https://vantrel.app/download"));
}

using Alerts::runInFront;

int present(const std::exception& error, const std::function<void(const QUrl&)>& openUrl)
{
    SystemLog::write(QStringLiteral("Database open failed: ") + QString::fromUtf8(error.what()));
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

void presentRecovery(const Database::Recovery& recovery)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setObjectName(QStringLiteral("databaseAlert"));
    box.setText(QStringLiteral("Vantrel's data file was damaged"));
    const QString kept = QStringLiteral("The damaged file is kept, unchanged, at “")
        + QDir::toNativeSeparators(recovery.damagedCopy) + QStringLiteral("”.");
    box.setInformativeText(recovery.fromBackup
                               ? QStringLiteral("Vantrel could not read it safely and went back to its last backup. "
                                                "Anything added since that backup is not there. ")
                                     + kept
                               : QStringLiteral("Vantrel could not read it safely and started with an empty one. ")
                                     + kept);
    box.setStandardButtons(QMessageBox::Ok);
    runInFront(box);
}

} // namespace vantrel::DatabaseAlerts
