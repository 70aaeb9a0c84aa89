/*
 * Reads back every appUsage row as tuples, so tests can compare the screen time written so far
 * against expected values.
 */
#pragma once

#include "storage/Database.h"

#include <SQLiteCpp/Statement.h>

#include <QString>

#include <tuple>
#include <vector>

namespace vantrel::test {

// The screen-time rows written so far, in order: (bundleID, appName, seconds).
using UsageRow = std::tuple<QString, QString, qint64>;
inline std::vector<UsageRow> usageRows(Database& db)
{
    std::vector<UsageRow> result;
    // Ordering by id gives insertion order, assuming ids grow as rows are written.
    SQLite::Statement q(db.queue(), "SELECT bundleID, appName, seconds FROM appUsage ORDER BY id");
    while (q.executeStep())
        result.emplace_back(QString::fromStdString(q.getColumn(0).getString()),
                            QString::fromStdString(q.getColumn(1).getString()), q.getColumn(2).getInt64());
    return result;
}

} // namespace vantrel::test
