/*
 * Creates and names the program's own runtime and cache folders and keeps them for their owner:
 * folders 0700, files 0600. It also picks the newest of several candidate files and builds unused
 * time-stamped names. Setting permissions is best effort, and no function here reports a failed
 * chmod.
 */
#include "platform/system/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel::PrivateFiles {

namespace {
// 0700, for folders.
constexpr auto ownerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// 0600, for files.
constexpr auto ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

QString newestFile(const QStringList& paths)
{
    QString newest;
    QDateTime newestTime;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A path that is missing or is a folder is skipped. With equal times the earlier path in
        // the list wins, and with no file the result is empty.
        if (info.isFile() && (newest.isEmpty() || info.lastModified() > newestTime)) {
            newest = path;
            newestTime = info.lastModified();
        }
    }
    return newest;
}

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Vantrel");
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Vantrel");
}

QStringList setAsideFolders()
{
    return {cacheFolder(), runtimeFolder()};
}

bool makeFolder(const QString& folder)
{
    // mkpath also returns true for a folder that already exists. Only the last folder is then set
    // to 0700, not any parents it created.
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, ownerFolder);
    return true;
}

void restrict(const QString& path)
{
    QFile::setPermissions(path, ownerFile);
}

void tighten(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    QFile::setPermissions(folder, ownerFolder);
    // Only files directly in the folder are changed, and NoSymLinks leaves the files that links
    // point to alone.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        restrict(QDir(folder).filePath(name));
}

QString unusedName(const QString& stem, const QString& stamp, const QString& suffix)
{
    QString path = stem + QLatin1Char('-') + stamp + suffix;
    // For stem "a" and stamp "s" this tries "a-s", then "a-s-2", "a-s-3" and so on until a name is
    // free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QLatin1Char('-') + stamp + QLatin1Char('-') + QString::number(n) + suffix;
    return path;
}

} // namespace vantrel::PrivateFiles
