/*
 * Installs an update from a gzipped tar archive over a folder. It makes a staging folder beside
 * the target, lists the archive with an external tar to require a single safe top folder, unpacks
 * it there, checks for an executable named vantrel, and swaps the unpacked folder with the target.
 * On success the returned object keeps the staging folder, which then holds the old copy, and
 * records the new program's path. Any failure fills *error and returns null, and QTemporaryDir
 * removes the staging folder when it is dropped.
 */
#include "app/PortableUpdate.h"

#include "platform/SystemLog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace vantrel {

namespace {

// Two minutes for each tar run, whether listing or unpacking.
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
    // On a timeout or a failed start, the process is killed and waited for so no child outlives
    // the call; ok stays false.
    if (!tar.waitForFinished(tarTimeoutMs)) {
        tar.kill();
        tar.waitForFinished();
        result.error = tar.error() == QProcess::FailedToStart ? QStringLiteral("tar could not be started")
                                                              : QStringLiteral("tar did not finish");
        return result;
    }
    result.output = QString::fromLocal8Bit(tar.readAllStandardOutput());
    // Only the first line of stderr is kept, so it fits into one sentence of the error text.
    result.error = QString::fromLocal8Bit(tar.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
    // A crash or a non-zero exit counts as a failure even when there is output.
    result.ok = tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
    return result;
}

// The one top folder every member lies in; empty when a member is absolute,
// climbs out with "..", or the archive has more than one top entry.
QString topFolder(const QString& listing)
{
    QString top;
    // For example, "app/" and "app/bin/x" give "app", and a further "other/y" makes the result
    // empty; an empty listing also gives empty.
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

// Exchanges the two folders in one step; where the file system cannot, the
// old one is renamed aside and the new one in, and back on failure.
bool exchange(const QString& fresh, const QString& current, const QString& aside)
{
    const QByteArray a = QFile::encodeName(fresh);
    const QByteArray b = QFile::encodeName(current);
    // RENAME_EXCHANGE swaps both names at once, so the target path always names a folder; only
    // "unsupported" errors fall through to the rename fallback.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    const QByteArray c = QFile::encodeName(aside);
    // The old folder moves aside into staging, then the new one moves in; if that second step
    // fails, the old one is renamed back.
    if (::rename(b.constData(), c.constData()) != 0)
        return false;
    if (::rename(a.constData(), b.constData()) == 0)
        return true;
    ::rename(c.constData(), b.constData());
    return false;
}

} // namespace

PortableUpdate::~PortableUpdate() = default;

std::unique_ptr<PortableUpdate> PortableUpdate::install(const QString& archive, const QString& folder, QString* error)
{
    const QFileInfo copy(folder);
    const QString parent = copy.absolutePath();
    // Staged in the target's parent so the final rename stays on one file system; QTemporaryDir
    // replaces XXXXXX with a unique suffix.
    auto staging = std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral(".vantrel-update-XXXXXX")));
    if (!staging->isValid()) {
        *error = QStringLiteral("The folder %1 cannot be written to, so the update cannot be put there.")
                     .arg(QDir::toNativeSeparators(parent));
        return nullptr;
    }

    const Tar listing = runTar({QStringLiteral("-tzf"), archive});
    if (!listing.ok) {
        *error = QStringLiteral("The update archive cannot be read: ") + listing.error + QLatin1Char('.');
        return nullptr;
    }
    const QString top = topFolder(listing.output);
    if (top.isEmpty()) {
        *error = QStringLiteral("The update archive is not laid out as a Vantrel folder.");
        return nullptr;
    }
    // --no-same-owner leaves files owned by the current user; --delay-directory-restore sets
    // directory permissions after their contents are written, so a read-only directory does not
    // block its own files.
    const Tar unpacked = runTar({QStringLiteral("-xzf"), archive, QStringLiteral("-C"), staging->path(),
                                 QStringLiteral("--no-same-owner"), QStringLiteral("--delay-directory-restore")});
    if (!unpacked.ok) {
        *error = QStringLiteral("The update archive cannot be unpacked: ") + unpacked.error + QLatin1Char('.');
        return nullptr;
    }
    const QString fresh = QDir(staging->path()).filePath(top);
    const QFileInfo binary(QDir(fresh).filePath(QStringLiteral("vantrel")));
    if (!binary.isFile() || !binary.isExecutable()) {
        *error = QStringLiteral("The update archive holds no Vantrel program.");
        return nullptr;
    }
    // After the swap, fresh names the old copy inside staging, and the target holds the new one.
    if (!exchange(fresh, copy.absoluteFilePath(), QDir(staging->path()).filePath(QStringLiteral("previous")))) {
        *error = QStringLiteral("The folder %1 cannot be replaced: %2.")
                     .arg(QDir::toNativeSeparators(copy.absoluteFilePath()), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    SystemLog::write(QStringLiteral("Update unpacked into ") + copy.absoluteFilePath());
    std::unique_ptr<PortableUpdate> update(new PortableUpdate);
    update->staging_ = std::move(staging);
    // The program's path inside the target folder, where the new copy now is.
    update->binary_ = QDir(copy.absoluteFilePath()).filePath(QStringLiteral("vantrel"));
    return update;
}

} // namespace vantrel
