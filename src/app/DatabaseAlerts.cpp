/*
 * Shows the modal alerts for a database that could not be opened or had to be recovered. `present`
 * logs the failure first, then picks one of two alerts by the exception's type, and its return
 * value is the exit status. `presentRecovery` only informs, so the application can go on.
 */
#include "app/DatabaseAlerts.h"

#include "app/Alerts.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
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
    // The reason is logged before the box opens, so it is recorded whatever the person then
    // clicks.
    SystemLog::write(QStringLiteral("Database open failed: ") + QString::fromUtf8(error.what()));
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setObjectName(QStringLiteral("databaseAlert"));

    // Only a newer-database error gets the update alert; any other exception falls through to the
    // generic alert below.
    if (const auto* newer = dynamic_cast<const Database::NewerDatabaseError*>(&error)) {
        box.setText(QCoreApplication::translate("DatabaseAlerts", "Update Vantrel to continue"));
        //: %1 is the newer version's number.
        box.setInformativeText(
            QCoreApplication::translate("DatabaseAlerts", "Your data was last used by a newer version of Vantrel (%1). "
                                                          "This version can't open it safely. Download the "
                                                          "latest version and your data will be right where "
                                                          "you left it.")
                .arg(newer->newest()));
        auto* download
            = box.addButton(QCoreApplication::translate("DatabaseAlerts", "Download update"), QMessageBox::AcceptRole);
        auto* quit = box.addButton(QCoreApplication::translate("DatabaseAlerts", "Quit"), QMessageBox::RejectRole);
        // Enter chooses the download and Escape chooses Quit, so the page opens only when the
        // download button itself was pressed.
        box.setDefaultButton(download);
        box.setEscapeButton(quit);
        runInFront(box);
        // `clickedButton` is read after `runInFront` has returned, once the box is closed.
        if (box.clickedButton() == download)
            openUrl(downloadPage());
        // The result is 0 whether or not the download was chosen.
        return 0;
    }

    box.setText(QCoreApplication::translate("DatabaseAlerts", "Vantrel couldn't open its database"));
    // The exception's own text is the only detail shown in the generic alert.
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
    box.setText(QCoreApplication::translate("DatabaseAlerts", "Vantrel's data file was damaged"));
    // Native separators make the kept path read the way the platform writes paths.
    const QString kept = QDir::toNativeSeparators(recovery.damagedCopy);
    // `fromBackup` decides whether the text warns that recent additions are lost or says Vantrel
    // started with an empty file.
    box.setInformativeText(recovery.fromBackup
                               //: %1 is the path of the damaged file.
                               ? QCoreApplication::translate(
                                     "DatabaseAlerts", "Vantrel could not read it safely and went back to its last "
                                                       "backup. Anything added since that backup is not "
                                                       "there. The damaged file is kept, unchanged, at “%1”.")
                                     .arg(kept)
                               //: %1 is the path of the damaged file.
                               : QCoreApplication::translate(
                                     "DatabaseAlerts", "Vantrel could not read it safely and started with an empty "
                                                       "one. The damaged file is kept, unchanged, at “%1”.")
                                     .arg(kept));
    box.setStandardButtons(QMessageBox::Ok);
    runInFront(box);
}

} // namespace vantrel::DatabaseAlerts
