#pragma once

#include <QString>

namespace vantrel::FolderSwap {

// What became of a copy or swap; `error` says why it failed, in a sentence.
struct Result {
    bool ok = false;
    QString error;
};

// Copies the folder `from` with everything in it (modes and symbolic links
// kept) to `to`, which must not exist yet.
Result copyFolder(const QString& from, const QString& to);

// Puts the folder `fresh` where the folder `current` is, in one step where
// the file system can (the old folder then sits at `fresh`); elsewhere the
// old one is renamed to `aside` and the new one in, and put back on failure.
// `oldNowAt` says where the old folder went. All three beside each other.
Result exchange(const QString& fresh, const QString& current, const QString& aside, QString* oldNowAt = nullptr);

// Puts the finished folder `staged` where `destination` is: the old
// destination is renamed aside, `staged` renamed in, then the old one
// deleted. `staged` must be beside `destination` (the same file system).
// On failure the old destination is back in place.
Result swapIn(const QString& staged, const QString& destination);

// Copies `from` to a temporary name beside `destination` and swaps it in only
// once the copy is complete, so a failed copy (a full disk, no permission)
// leaves whatever was at `destination` untouched.
Result install(const QString& from, const QString& destination);

} // namespace vantrel::FolderSwap
