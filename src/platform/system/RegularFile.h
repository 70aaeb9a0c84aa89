#pragma once

#include <QString>

#include <limits>

class QFile;

namespace vantrel::RegularFile {

constexpr qint64 anySize = std::numeric_limits<qint64>::max();

// Opens file (by its file name) for reading only when the path is a regular
// file no larger than maxBytes. A FIFO, socket or device is refused without
// waiting on it: the open does not block, and what was opened is checked
// before anything is read. For every path the program reads but did not
// write itself. Returns why it was refused (empty: `file` is open, through
// its descriptor, so it no longer has a file name).
QString openForReading(QFile& file, qint64 maxBytes = anySize);

// Reads the whole of a regular file of at most maxBytes; sets `why` and
// returns nothing when it cannot.
QByteArray read(const QString& path, qint64 maxBytes, QString& why);

} // namespace vantrel::RegularFile
