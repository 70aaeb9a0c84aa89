/*
 * Installs a portable update without touching the running copy until the last step. `install`
 * makes a hidden staging folder beside the copy, lists the archive with tar and refuses it unless
 * `topFolder` finds one safe top folder. It then unpacks into staging and checks for an executable
 * `vantrel`. `FolderSwap::exchange` puts the new folder at the copy's path and the old one under
 * `staging/previous`. The returned object owns the staging folder, so the old copy stays until
 * that object is destroyed.
 */
#include "app/update/PortableUpdate.h"

#include "platform/system/FolderSwap.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vantrel {

namespace {

// Each tar run, the listing and the unpacking, gets its own two minutes; the call blocks
// meanwhile.
constexpr int tarTimeoutMs = 120'000;

struct Tar {
    bool ok = false;
    QString output;
    QString error;
};

Tar runTar(const QStringList& arguments)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments);
    Tar result;
    // A timed-out or unstarted tar is killed and waited for so no process is left behind.
    if (!tar.waitForFinished(tarTimeoutMs)) {
        tar.kill();
        tar.waitForFinished();
        result.error = tar.error() == QProcess::FailedToStart ? QStringLiteral("tar could not be started")
                                                              : QStringLiteral("tar did not finish");
        return result;
    }
    result.output = QString::fromLocal8Bit(tar.readAllStandardOutput());
    // Only the first line of tar's complaint is kept, so it fits inside one translated sentence.
    result.error = QString::fromLocal8Bit(tar.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
    // Output alone is not success: a crash or any nonzero exit code fails.
    result.ok = tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
    return result;
}

// The one top folder every member lies in; empty when a member is absolute,
// climbs out with "..", or the archive has more than one top entry.
QString topFolder(const QString& listing)
{
    QString top;
    // Example: "Vantrel/", "Vantrel/vantrel" gives "Vantrel"; adding "other/readme" or
    // "./Vantrel/x" gives empty, as does an empty listing.
    for (const QString& member : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (member.startsWith(QLatin1Char('/')))
            return {};
        const QStringList parts = member.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.first() == QLatin1String("."))
            return {};
        if (!top.isEmpty() && parts.first() != top)
            return {};
        top = parts.first();
    }
    return top;
}

} // namespace

PortableUpdate::~PortableUpdate() = default;

std::unique_ptr<PortableUpdate> PortableUpdate::install(const QString& archive, const QString& folder, QString* error)
{
    const QFileInfo copy(folder);
    const QString parent = copy.absolutePath();
    // Created in the copy's own parent folder, so the unpacked folder and the copy are siblings
    // for the exchange.
    auto staging = std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral(".vantrel-update-XXXXXX")));
    if (!staging->isValid()) {
        //: %1 is a folder's path.
        *error = QCoreApplication::translate("PortableUpdate",
                                             "The folder %1 cannot be written to, so the update cannot be put there.")
                     .arg(QDir::toNativeSeparators(parent));
        return nullptr;
    }

    // Listing first refuses an unsafe layout before anything is written into staging.
    const Tar listing = runTar({QStringLiteral("-tzf"), archive});
    if (!listing.ok) {
        //: %1 is the reason the unpacking program gave.
        *error = QCoreApplication::translate("PortableUpdate", "The update archive cannot be read: %1.")
                     .arg(listing.error);
        return nullptr;
    }
    const QString top = topFolder(listing.output);
    if (top.isEmpty()) {
        *error
            = QCoreApplication::translate("PortableUpdate", "The update archive is not laid out as a Vantrel folder.");
        return nullptr;
    }
    const Tar unpacked = runTar({QStringLiteral("-xzf"), archive, QStringLiteral("-C"), staging->path(),
                                 QStringLiteral("--no-same-owner"), QStringLiteral("--delay-directory-restore")});
    if (!unpacked.ok) {
        //: %1 is the reason the unpacking program gave.
        *error = QCoreApplication::translate("PortableUpdate", "The update archive cannot be unpacked: %1.")
                     .arg(unpacked.error);
        return nullptr;
    }
    const QString fresh = QDir(staging->path()).filePath(top);
    const QFileInfo binary(QDir(fresh).filePath(QStringLiteral("vantrel")));
    if (!binary.isFile() || !binary.isExecutable()) {
        *error = QCoreApplication::translate("PortableUpdate", "The update archive holds no Vantrel program.");
        return nullptr;
    }
    // The old copy ends up inside the staging folder, which goes at the relaunch.
    const FolderSwap::Result swapped =
        FolderSwap::exchange(fresh, copy.absoluteFilePath(), QDir(staging->path()).filePath(QStringLiteral("previous")));
    if (!swapped.ok) {
        *error = swapped.error;
        return nullptr;
    }
    SystemLog::write(QStringLiteral("Update unpacked into ") + copy.absoluteFilePath());
    // The constructor is private, so `make_unique` cannot reach it.
    std::unique_ptr<PortableUpdate> update(new PortableUpdate);
    update->staging_ = std::move(staging);
    // The path under the copy's own folder, where the new program now lives after the exchange.
    update->binary_ = QDir(copy.absoluteFilePath()).filePath(QStringLiteral("vantrel"));
    return update;
}

} // namespace vantrel
