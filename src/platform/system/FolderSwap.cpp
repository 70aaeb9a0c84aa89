/*
 * Replaces a whole folder with a fresh copy so that the old contents stay in place until the copy
 * is complete. install makes the destination's parent, copies the source with copyFolder to a
 * hidden sibling named by besideName, then hands it to swapIn. swapIn either renames the copy
 * straight in or calls exchange, which trades the two folders in one kernel call or falls back to
 * two renames. The folder that comes out is deleted with removeFolder. Every path here must be on
 * one file system, because only rename is used to move folders.
 */
#include "platform/system/FolderSwap.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace vantrel::FolderSwap {

namespace {

// Shorthand for a failed Result carrying its message.
Result failed(const QString& error)
{
    return {false, error};
}

// A name beside `destination` that nothing uses yet.
QString besideName(const QString& destination, const QString& purpose)
{
    // Tries ".name.purpose", then ".name.purpose1", ".name.purpose2" and so on in the same parent.
    // For "/opt/app" and "new" the first candidate is "/opt/.app.new".
    const QFileInfo info(destination);
    for (int n = 0;; ++n) {
        const QString name = info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName()
            + QLatin1Char('.') + purpose + (n ? QString::number(n) : QString());
        // exists() follows links, so a dangling link reads as absent; isSymLink catches it, and
        // its name is never reused.
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
            return name;
    }
}

// A folder's mode as set on its copy. QFileInfo adds the flags of the user
// running us, which setPermissions would turn into owner bits.
QFile::Permissions modeOf(const QFileInfo& folder)
{
    constexpr QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    // Keeps only the nine owner, group and other bits and drops the User flags.
    return folder.permissions() & modeBits;
}

// Deletes a folder even where a sub-folder is read-only.
void removeFolder(const QString& folder)
{
    // NoSymLinks keeps a link to a folder elsewhere from having that folder's mode changed.
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    // Owner write and search on the top folder and on every sub-folder let removeRecursively
    // delete entries inside folders that were read-only.
    QFile::setPermissions(folder, QFileInfo(folder).permissions() | QFile::WriteOwner | QFile::ExeOwner);
    while (it.hasNext()) {
        const QString sub = it.next();
        QFile::setPermissions(sub, QFileInfo(sub).permissions() | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Errors are ignored here. Whatever cannot be deleted stays under its hidden name.
    QDir(folder).removeRecursively();
}

} // namespace

Result copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists())
        return failed( //: %1 is a folder's path.
            QCoreApplication::translate("FolderSwap", "The folder %1 does not exist.").arg(from));
    // mkdir fails when `to` already exists, so an earlier copy is never merged into.
    if (!QDir().mkdir(to))
        return failed(QCoreApplication::translate("FolderSwap", "The folder %1 could not be created.").arg(to));
    // Folder modes are set once their contents are in: a read-only folder
    // would refuse them.
    QList<std::pair<QString, QFile::Permissions>> folderModes{{to, modeOf(QFileInfo(from))}};

    // Without FollowSymlinks the iterator does not descend into linked folders, so each one is
    // recreated below as a link rather than copied.
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Maps each entry to the same relative place under `to`, for example from/a/b.txt to
        // to/a/b.txt.
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isSymLink()) {
            // Links are made before the checks for a folder or a file, so a link to a folder
            // becomes a link rather than a new folder.
            if (!QFile::link(entry.symLinkTarget(), target))
                return failed(QCoreApplication::translate("FolderSwap", "The link %1 could not be copied.")
                                  .arg(entry.filePath()));
        } else if (entry.isDir()) {
            if (!QDir().mkdir(target))
                return failed(
                    QCoreApplication::translate("FolderSwap", "The folder %1 could not be created.").arg(target));
            // The mode is recorded now and applied after the loop. On a failed return the copy
            // keeps the modes mkdir gave it, which removeFolder can always delete.
            folderModes.append({target, modeOf(entry)});
        } else {
            QFile file(entry.filePath());
            if (!file.copy(target))
                return failed( //: %1 is a file's path, %2 the system's reason.
                    QCoreApplication::translate("FolderSwap", "%1 could not be copied: %2")
                        .arg(entry.filePath(), file.errorString()));
        }
    }
    // The iterator lists parents before their children, so the reversed list sets each
    // sub-folder's mode while its parent can still be entered.
    for (auto mode = folderModes.crbegin(); mode != folderModes.crend(); ++mode)
        QFile::setPermissions(mode->first, mode->second);
    return {true, {}};
}

Result exchange(const QString& fresh, const QString& current, const QString& aside, QString* oldNowAt)
{
    const QByteArray a = QFile::encodeName(fresh);
    const QByteArray b = QFile::encodeName(current);
    // RENAME_EXCHANGE swaps both names atomically and needs both paths to exist. Afterwards the
    // old folder sits under the name `fresh` had.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0) {
        if (oldNowAt)
            *oldNowAt = fresh;
        return {true, {}};
    }
    const auto why = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // EINVAL or ENOSYS means the file system or the kernel cannot exchange. Any other error
    // returns before anything has moved.
    if (errno != EINVAL && errno != ENOSYS)
        return failed( //: %1 is a path, %2 the system's reason.
            QCoreApplication::translate("FolderSwap", "%1 could not be replaced: %2.").arg(current, why()));
    const QByteArray c = QFile::encodeName(aside);
    if (::rename(b.constData(), c.constData()) != 0)
        return failed( //: %1 is a path, %2 the system's reason.
            QCoreApplication::translate("FolderSwap", "The existing %1 could not be moved aside: %2.")
                .arg(current, why()));
    // If the second rename fails, the old folder is renamed back from `aside` so `current` is
    // filled again.
    if (::rename(a.constData(), b.constData()) != 0) {
        const QString error = //: %1 is a path, %2 the system's reason.
            QCoreApplication::translate("FolderSwap", "The new copy could not be put at %1: %2.").arg(current, why());
        ::rename(c.constData(), b.constData());
        return failed(error);
    }
    if (oldNowAt)
        *oldNowAt = aside;
    return {true, {}};
}

Result swapIn(const QString& staged, const QString& destination)
{
    // With nothing at the destination, not even a dangling link, a single rename is enough and
    // there is nothing old to delete.
    if (!QFileInfo(destination).exists() && !QFileInfo(destination).isSymLink()) {
        if (!QDir().rename(staged, destination))
            return failed(
                QCoreApplication::translate("FolderSwap", "The new copy could not be put at %1.").arg(destination));
        return {true, {}};
    }
    QString old;
    // The "old" sibling name is used only by the two-rename path. After a one-step exchange the
    // old folder is at `staged`, and `old` reports that.
    Result swapped = exchange(staged, destination, besideName(destination, QStringLiteral("old")), &old);
    // The old copy is gone from view already; what cannot be deleted stays hidden.
    if (swapped.ok)
        removeFolder(old);
    // Success is reported even when removeFolder leaves part of the old folder behind.
    return swapped;
}

Result install(const QString& from, const QString& destination)
{
    const QString parent = QFileInfo(destination).absolutePath();
    // mkpath also succeeds when the parent already exists.
    if (!QDir().mkpath(parent))
        return failed(QCoreApplication::translate("FolderSwap", "The folder %1 could not be created.").arg(parent));
    const QString staged = besideName(destination, QStringLiteral("new"));
    Result copied = copyFolder(from, staged);
    if (!copied.ok) {
        // The partial copy is removed so the next install starts from a fresh besideName.
        removeFolder(staged);
        return copied;
    }
    Result swapped = swapIn(staged, destination);
    if (!swapped.ok)
        removeFolder(staged);
    return swapped;
}

} // namespace vantrel::FolderSwap
