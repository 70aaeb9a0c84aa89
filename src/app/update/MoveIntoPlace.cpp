#include "app/update/MoveIntoPlace.h"

#include "app/Alerts.h"
#include "platform/system/RegularFile.h"
#include "platform/dbus/RemovableMedia.h"
#include "platform/dbus/SingleInstance.h"
#include "platform/SystemLog.h"
#include "platform/xdg/XdgAutostartLoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace vantrel {

namespace {

// Set for a copy started by a move from removable media: "<pid>:<mount point>"
// of the process that started it, whose media the new copy ejects.
constexpr char ejectVariable[] = "VANTREL_EJECT_AFTER_MOVE";
constexpr char iconFile[] = "org.vantrel.Vantrel.svg";
constexpr char entryFile[] = "org.vantrel.Vantrel.desktop";

// The path with symbolic links resolved where it exists, so that a
// Downloads folder reached through a link still matches.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

FolderSwap::Result writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        //: %1 is a folder's path.
        return {false, QCoreApplication::translate("MoveIntoPlace", "The folder %1 could not be created.")
                           .arg(QFileInfo(path).absolutePath())};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        //: %1 is a file's path, %2 the system's reason.
        return {
            false,
            QCoreApplication::translate("MoveIntoPlace", "%1 could not be written: %2").arg(path, file.errorString())};
    return {true, {}};
}

void showFailure(const QString& error)
{
    SystemLog::write(QStringLiteral("Moving Vantrel failed: ") + error);
    QMessageBox box;
    box.setObjectName(QStringLiteral("moveFailedAlert"));
    box.setIcon(QMessageBox::Warning);
    box.setText(QCoreApplication::translate("MoveIntoPlace", "Couldn't move Vantrel"));
    //: %1 says what went wrong. "~/Applications" is a folder's name and stays as it is.
    box.setInformativeText(
        QCoreApplication::translate("MoveIntoPlace", "Copy the Vantrel folder to ~/Applications in your file manager, "
                                                     "then open it from there.\n\n%1")
            .arg(error));
    box.setStandardButtons(QMessageBox::Ok);
    Alerts::runInFront(box);
}

} // namespace

MoveIntoPlace::Places MoveIntoPlace::Places::standard()
{
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

QString MoveIntoPlace::Places::destination() const
{
    return QDir(home).filePath(QStringLiteral("Applications/Vantrel"));
}

MoveIntoPlace::From MoveIntoPlace::decide(const InstalledCopy& copy, const Places& places)
{
    // Builds and package installs have their own ways of being updated.
    if (copy.kind != InstalledCopy::Kind::Portable)
        return From::Nowhere;
    const QString path = resolved(copy.folder);
    const QString home = resolved(places.home);
    const auto within = [&path, &home](const QString& folder) {
        // A Downloads or Desktop folder switched off is the home folder itself.
        if (folder.isEmpty() || resolved(folder) == home)
            return false;
        return path.startsWith(resolved(folder) + QLatin1Char('/'));
    };
    if (path == resolved(places.destination()) || within(home + QStringLiteral("/Applications")))
        return From::Nowhere;
    if (RemovableMedia::holds(path + QLatin1Char('/')))
        return From::RemovableMedia;
    if (within(places.downloads) || within(places.desktop))
        return From::DownloadsOrDesktop;
    return From::Nowhere;
}

QString MoveIntoPlace::informativeText(From from)
{
    if (from == From::RemovableMedia)
        return QCoreApplication::translate("MoveIntoPlace",
                                           "Vantrel is running from removable media. Moving it to Applications "
                                           "lets you eject it and keeps updates working.");
    return QCoreApplication::translate("MoveIntoPlace",
                                       "Vantrel is running from your Downloads. Moving it to Applications keeps it "
                                       "in the usual place and keeps updates working.");
}

FolderSwap::Result MoveIntoPlace::addToDesktop(const QString& folder, const QString& dataHome)
{
    const QDir data(dataHome);
    const QString iconPath = QDir(folder).filePath(QLatin1String(iconFile));
    QString why;
    const QByteArray icon = RegularFile::read(iconPath, 8 << 20, why);
    if (!why.isEmpty())
        //: %1 is a file's path, %2 the reason.
        return {false, QCoreApplication::translate("MoveIntoPlace", "%1 could not be read: %2").arg(iconPath, why)};
    const FolderSwap::Result iconWritten =
        writeFile(data.filePath(QStringLiteral("icons/hicolor/scalable/apps/") + QLatin1String(iconFile)), icon);
    if (!iconWritten.ok)
        return iconWritten;
    const QString binary = QDir(folder).filePath(QStringLiteral("vantrel"));
    return writeFile(data.filePath(QStringLiteral("applications/") + QLatin1String(entryFile)),
                     XdgAutostartLoginItem::launcherEntry(binary) + "Categories=Utility;\n");
}

bool MoveIntoPlace::offerIfNeeded(SingleInstance& instance)
{
    const InstalledCopy copy = InstalledCopy::running();
    const Places places = Places::standard();
    const From from = decide(copy, places);
    if (from == From::Nowhere)
        return false;

    QMessageBox box;
    box.setObjectName(QStringLiteral("moveOffer"));
    box.setIcon(QMessageBox::Question);
    box.setText(QCoreApplication::translate("MoveIntoPlace", "Move Vantrel to your Applications folder?"));
    box.setInformativeText(informativeText(from));
    QPushButton* move
        = box.addButton(QCoreApplication::translate("MoveIntoPlace", "Move to Applications"), QMessageBox::AcceptRole);
    QPushButton* notNow
        = box.addButton(QCoreApplication::translate("MoveIntoPlace", "Not Now"), QMessageBox::RejectRole);
    box.setDefaultButton(move);
    box.setEscapeButton(notNow);
    Alerts::runInFront(box);
    if (box.clickedButton() != move)
        return false;

    const QString destination = places.destination();
    FolderSwap::Result moved = FolderSwap::install(copy.folder, destination);
    if (!moved.ok) {
        showFailure(moved.error);
        return false;
    }
    // The copy is in place; without a menu entry it still starts from there.
    if (const auto added = addToDesktop(destination, places.dataHome); !added.ok)
        SystemLog::write(QStringLiteral("Adding Vantrel to the applications menu failed: ") + added.error);

    // The new copy must find the name free to become the one Vantrel.
    instance.release();
    QProcess next;
    next.setProgram(QDir(destination).filePath(QStringLiteral("vantrel")));
    // Not on the media that is to be ejected.
    next.setWorkingDirectory(places.home);
    if (from == From::RemovableMedia) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(ejectVariable), QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':')
                                                     + RemovableMedia::mountPointOf(copy.folder));
        next.setProcessEnvironment(env);
    }
    if (!next.startDetached()) {
        const QString error =
            //: %1 is a folder's path, %2 the system's reason.
            QCoreApplication::translate("MoveIntoPlace", "The copy in %1 could not be started: %2")
                .arg(destination, next.errorString());
        // Someone else may have taken the name meanwhile; then that one runs.
        if (instance.claim() != SingleInstance::Claim::First)
            return true;
        showFailure(error);
        return false;
    }
    if (from == From::DownloadsOrDesktop && !QDir(copy.folder).removeRecursively())
        SystemLog::write(QStringLiteral("The copy of Vantrel in %1 could not be removed").arg(copy.folder));
    return true;
}

void MoveIntoPlace::finishMove(QObject* parent)
{
    const QString handoff = qEnvironmentVariable(ejectVariable);
    if (handoff.isEmpty())
        return;
    // Not for whatever this copy starts later.
    qunsetenv(ejectVariable);
    const qsizetype colon = handoff.indexOf(QLatin1Char(':'));
    bool isNumber = false;
    const qint64 pid = handoff.left(colon).toLongLong(&isNumber);
    const QString mountPoint = handoff.mid(colon + 1);
    if (colon < 0 || !isNumber || pid <= 0 || !RemovableMedia::holds(mountPoint + QLatin1Char('/')))
        return;
    RemovableMedia::ejectAfter(pid, mountPoint, parent);
}

} // namespace vantrel
