/*
 * Reads one total per day with a single query run through `Database::read` and returns the rows as
 * a map from date to value. `readRows` binds the given arguments to the parameters in order,
 * parses column 0 of each row as an ISO date and keeps column 1 as the value. `readPerLocalDay`
 * adds the two bounds of a local-time range after the leading arguments. `readPerDay` passes its
 * own arguments unchanged. A failed read is logged and returns no map, which is different from an
 * empty map.
 */
#include "storage/PerLocalDay.h"

#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <QDateTime>
#include <QTimeZone>

#include <vector>

namespace vantrel {

namespace {

std::optional<QMap<QDate, qint64>> readRows(Database& db, const char* sql, const std::vector<SqlValue>& arguments)
{
    try {
        return db.read([&](SQLite::Database& c) {
            SQLite::Statement query(c, sql);
            int index = 1;
            for (const SqlValue& value : arguments)
                value.bindTo(query, index++);
            QMap<QDate, qint64> days;
            while (query.executeStep()) {
                // A day text that does not parse as an ISO date drops that row rather than failing
                // the read. If a day repeats, `QMap::insert` keeps the value of the later row.
                const QDate day = QDate::fromString(QString::fromUtf8(query.getColumn(0).getText()), Qt::ISODate);
                if (day.isValid())
                    days.insert(day, query.getColumn(1).getInt64());
            }
            return days;
        });
    } catch (const std::exception& e) {
        // The caller says what it could not show; the reason is only here.
        SystemLog::write(QStringLiteral("Couldn't read the daily totals: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

} // namespace

std::optional<QMap<QDate, qint64>> readPerLocalDay(Database& db, const char* sql, QDate first, QDate last,
                                                   std::initializer_list<SqlValue> leading)
{
    // An invalid or reversed range returns an empty map without running the query, so the caller
    // sees "no days" rather than a failure.
    if (!first.isValid() || !last.isValid() || last < first)
        return QMap<QDate, qint64>{};
    // startOfDay copes with a midnight that a clock change skips.
    std::vector<SqlValue> arguments(leading);
    arguments.emplace_back(first.startOfDay(Qt::LocalTime));
    // The upper bound is the midnight after `last`. For first = last = 5 March, the bounds are
    // midnight of 5 March and midnight of 6 March, which covers that one whole day.
    arguments.emplace_back(last.addDays(1).startOfDay(Qt::LocalTime));
    return readRows(db, sql, arguments);
}

std::optional<QMap<QDate, qint64>> readPerDay(Database& db, const char* sql, std::initializer_list<SqlValue> arguments)
{
    return readRows(db, sql, std::vector<SqlValue>(arguments));
}

} // namespace vantrel
