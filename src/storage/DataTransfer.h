#pragma once

#include <QString>

namespace vantrel {

class Database;

// Every table the tools write, out to a file and back in.
namespace DataTransfer {

struct Result {
    bool ok = false;
    // One line for the person: what was written or read, or what went wrong.
    QString message;
};

// One JSON document with the format version and the schema's migration
// identifiers; written as it is read, never whole in memory.
Result exportJson(Database& db, const QString& path);
// One CSV file per table in `folder`, for spreadsheets.
Result exportCsv(Database& db, const QString& folder);
// Reads an exported document back in one transaction: rows already present
// are skipped, ids are remapped and references follow them. A newer format,
// a damaged or partial file change nothing.
Result importJson(Database& db, const QString& path);

} // namespace DataTransfer
} // namespace vantrel
