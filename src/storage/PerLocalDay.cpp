#include "storage/PerLocalDay.h"

#include "storage/Database.h"

#include <QDateTime>
#include <QTimeZone>

#include <vector>

namespace vantrel {

std::optional<QMap<QDate, qint64>> readPerLocalDay(Database& db, const char* sql, QDate first, QDate last,
                                                   std::initializer_list<SqlValue> leading)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return QMap<QDate, qint64>{};
    // startOfDay copes with a midnight that a clock change skips.
    const QDateTime from = first.startOfDay(Qt::LocalTime);
    const QDateTime to = last.addDays(1).startOfDay(Qt::LocalTime);
    try {
        return db.read([&](SQLite::Database& c) {
            SQLite::Statement query(c, sql);
            int index = 1;
            for (const SqlValue& value : leading)
                value.bindTo(query, index++);
            SqlValue(from).bindTo(query, index++);
            SqlValue(to).bindTo(query, index++);
            QMap<QDate, qint64> days;
            while (query.executeStep()) {
                const QDate day = QDate::fromString(QString::fromUtf8(query.getColumn(0).getText()), Qt::ISODate);
                if (day.isValid())
                    days.insert(day, query.getColumn(1).getInt64());
            }
            return days;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace vantrel
