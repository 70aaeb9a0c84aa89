#pragma once

#include <QString>

#include <functional>

namespace vantrel {

class Clock;
class Database;

// Every table the tools write, out to a file and back in.
//
// The document: {"format": 1, "application": "Vantrel", "version": ...,
// "exportedAt": ..., "migrations": [ids], "tables": {"<table>": {"columns":
// [names], "rows": [[values], ...]}, ...}}, tables in dependency order
// (a table after those it refers to). Values keep their SQLite type; a blob
// is {"base64": "..."}.
namespace DataTransfer {

// The newest document layout this build reads and the one it writes.
constexpr int format = 1;

struct Result {
    bool ok = false;
    // One line for the person: what was written or read, or what went wrong.
    QString message;
};

// Called now and then with how far a transfer has come: bytes of the file
// read for an import, rows written of all rows for an export. An exception
// thrown from it stops the transfer as any failure would.
using Progress = std::function<void(qint64 done, qint64 total)>;

// The largest file an import opens. The biggest export there can be is
// the clipboard history at its bounds (500 texts of 4 MiB: 2 GiB) with
// room for escapes and every other table; a larger file is not an export,
// and is refused before it is read.
constexpr qint64 maxImportBytes = qint64(4) << 30;

// One JSON document with the format version and the schema's migration
// identifiers; written as it is read, never whole in memory, from one read
// transaction, and put in place only when complete.
Result exportJson(Database& db, const QString& path, const Clock& clock, const Progress& progress = {});
Result exportJson(Database& db, const QString& path); // stamped by the system clock
// One CSV file per table in `folder` (<table>.csv), for spreadsheets.
Result exportCsv(Database& db, const QString& folder, const Progress& progress = {});
// Reads an exported document back in one transaction, as it is read: rows
// already present are skipped, ids are remapped and references follow them.
// A newer format, a damaged or partial file change nothing. Only a regular
// file of at most maxImportBytes is read (a FIFO is refused at once), and
// the reader's limits bound nesting and the length of any one value.
//
// "Already present": for a table keyed by AUTOINCREMENT ids (or no integer
// key), a row that was there before the import with equal values in every
// column but the id (references compared after remapping), or one that
// collides with a UNIQUE constraint. A table with a plain INTEGER PRIMARY
// KEY keeps records at fixed ids (the one scratchpad note): the id is the
// identity, and a record there still holding its column defaults is
// replaced by the file's.
Result importJson(Database& db, const QString& path, const Progress& progress = {});

} // namespace DataTransfer
} // namespace vantrel
