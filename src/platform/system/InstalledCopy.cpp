/*
 * Works out how the program at a given binary path was installed, from files next to the binary
 * and where the binary lives, and which folder makes up that installed copy. It also lists where
 * resource folders are looked for. The portable marker is checked before the build cache, and both
 * are checked before the path prefix.
 */
#include "platform/system/InstalledCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

InstalledCopy InstalledCopy::of(const QString& binaryPath)
{
    const QFileInfo binary(binaryPath);
    const QDir folder = binary.absoluteDir();
    if (QFileInfo::exists(folder.filePath(QLatin1String(portableMarker))))
        return {Kind::Portable, folder.absolutePath()};
    // The binary sits in the build folder itself (build/vantrel).
    if (QFileInfo::exists(folder.filePath(QStringLiteral("CMakeCache.txt"))))
        return {Kind::BuildTree, folder.absolutePath()};
    // For /home/u/opt/bin/vantrel the prefix is /home/u/opt, and the result is Other.
    QDir prefix = folder;
    prefix.cdUp();
    const QString path = binary.absoluteFilePath();
    // Only the binary's own path is compared. A package binary under /usr/bin gives the prefix
    // /usr.
    if (path.startsWith(QLatin1String("/usr/bin/")) || path.startsWith(QLatin1String("/usr/games/")))
        return {Kind::Package, prefix.absolutePath()};
    return {Kind::Other, prefix.absolutePath()};
}

QStringList InstalledCopy::resourceFolders(const QString& name, const QString& programFolder)
{
    const QDir bin(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
    // From /usr/bin and "Voice" this gives /usr/bin/Voice and, after cleanPath,
    // /usr/share/vantrel/Voice.
    return {bin.filePath(name), QDir::cleanPath(bin.filePath(QStringLiteral("../share/vantrel/") + name))};
}

InstalledCopy InstalledCopy::running()
{
    return of(QCoreApplication::applicationFilePath());
}

} // namespace vantrel
