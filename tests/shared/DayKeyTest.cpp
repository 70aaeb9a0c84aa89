#include "shared/DateTimeText.h"
#include "shared/DayKey.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

TEST(DayKey, FormatsYearMonthDayWithZeros)
{
    EXPECT_EQ(vantrel::dayKey(QDate(2025, 3, 7)), "2025-03-07");
    EXPECT_EQ(vantrel::dayKey(QDate(987, 12, 31)), "0987-12-31");
}

// The day key of an instant must name the same day as SQLite's
// date(x, 'localtime'), also on the days the clocks change.
TEST(DayKey, MatchesSqliteLocalDateAroundDaylightSavingChanges)
{
    const QDateTime jan(QDate(2025, 1, 15), QTime(12, 0), Qt::LocalTime);
    const QDateTime jul(QDate(2025, 7, 15), QTime(12, 0), Qt::LocalTime);
    ASSERT_NE(jan.offsetFromUtc(), jul.offsetFromUtc()) << "the test zone must observe daylight saving";

    SQLite::Database db(":memory:");
    SQLite::Statement query(db, "SELECT date(?, 'localtime')");
    int checked = 0;
    // Both changes of 2025 in the test zone, every 10 minutes from two days before to two days after.
    for (const QDate change : {QDate(2025, 3, 9), QDate(2025, 11, 2)}) {
        const QDateTime from(change.addDays(-2), QTime(0, 0), Qt::UTC);
        for (QDateTime t = from; t < from.addDays(5); t = t.addSecs(600)) {
            const QString stored = vantrel::DateTimeText::format(t);
            query.reset();
            query.bind(1, stored.toStdString());
            ASSERT_TRUE(query.executeStep());
            ASSERT_EQ(vantrel::dayKey(t).toStdString(), query.getColumn(0).getString()) << stored.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * 5 * 144);
}

} // namespace
