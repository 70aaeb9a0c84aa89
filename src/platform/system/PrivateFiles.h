#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::PrivateFiles {

// What Vantrel keeps is for its user alone: folders 0700, files 0600.

// $XDG_RUNTIME_DIR/Vantrel: in memory, gone at logout.
QString runtimeFolder();
// $XDG_CACHE_HOME/Vantrel (~/.cache/Vantrel).
QString cacheFolder();
// Where data that cannot be saved where it belongs is set aside at quit,
// tried in order: the cache survives a restart; the runtime folder is in
// memory, so it still takes the data when the disk is full.
QStringList setAsideFolders();

// The most recently modified of the files that exist among `paths`;
// empty for none (what a quit set aside in one of several folders).
QString newestFile(const QStringList& paths);

// Creates folder (with any missing parents) and makes it the owner's alone.
// False when it cannot be created.
bool makeFolder(const QString& folder);

// Makes an existing file readable and writable by its owner only.
void restrict(const QString& path);

// Makes an existing folder and every file directly in it the owner's alone.
void tighten(const QString& folder);

// A path that does not exist yet: stem + "-" + stamp + suffix, with "-2",
// "-3"… after the stamp when that is taken.
QString unusedName(const QString& stem, const QString& stamp, const QString& suffix = {});

} // namespace vantrel::PrivateFiles
