/*
 * Checks DailyValues, which answers per-day queries for a value id by calling the perDay function
 * registered under that id, and treats an unknown id as a failed read. minutesOfSubjectOne
 * registers one value whose function counts its calls through reads. For subject 1 it returns the
 * day of the month on even days only, and for any other subject nothing.
 */
#include "feature/DailyValues.h"

#include <gtest/gtest.h>

using vantrel::DailyValue;
using vantrel::DailyValues;

namespace {

// Minutes per day, with one subject that has time and one that has none.
DailyValues minutesOfSubjectOne(int* reads)
{
    DailyValues values;
    DailyValue minutes;
    minutes.id = QStringLiteral("test.minutes");
    minutes.perDay = [reads](QDate first, QDate last,
                             qint64 subject) -> std::optional<QMap<QDate, qint64>> {
        // The count lets a test see when the owner was never asked.
        ++*reads;
        QMap<QDate, qint64> days;
        // For a range of the 1st through the 6th, only the 2nd, 4th and 6th are even, giving three
        // keys with values 2, 4 and 6.
        for (QDate day = first; day <= last; day = day.addDays(1))
            if (subject == 1 && day.day() % 2 == 0)
                days.insert(day, day.day());
        return days;
    };
    minutes.subjects = []() { return QList<vantrel::DailySubject>{{1, QStringLiteral("One"), false}}; };
    values.add(minutes);
    return values;
}

} // namespace

TEST(DailyValues, AnswersThroughTheOwnerAndCountsMissingDaysAsZero)
{
    int reads = 0;
    const DailyValues values = minutesOfSubjectOne(&reads);
    const QDate first(2026, 3, 1);

    const auto days = values.perDay(QStringLiteral("test.minutes"), first, first.addDays(5), 1);
    ASSERT_TRUE(days);
    EXPECT_EQ((QList<QDate>{{2026, 3, 2}, {2026, 3, 4}, {2026, 3, 6}}), days->keys());
    EXPECT_EQ(4, values.on(QStringLiteral("test.minutes"), {2026, 3, 4}, 1));
    EXPECT_EQ(0, values.on(QStringLiteral("test.minutes"), {2026, 3, 3}, 1));
    // Subject 2 gets no days from the owner, so it reads as zero as well.
    EXPECT_EQ(0, values.on(QStringLiteral("test.minutes"), {2026, 3, 4}, 2));
    EXPECT_EQ(1, values.subjects(QStringLiteral("test.minutes")).size());
    EXPECT_FALSE(values.goal(QStringLiteral("test.minutes")));

    // A range the wrong way round asks the owner nothing.
    const int before = reads;
    // A last day before the first gives an empty map, not a failed read, and reads does not
    // change.
    EXPECT_TRUE(values.perDay(QStringLiteral("test.minutes"), first, first.addDays(-1))->isEmpty());
    EXPECT_EQ(before, reads);
}

TEST(DailyValues, AValueNoToolOffersIsAFailedRead)
{
    int reads = 0;
    const DailyValues values = minutesOfSubjectOne(&reads);
    EXPECT_FALSE(values.has(QStringLiteral("test.glasses")));
    EXPECT_FALSE(values.on(QStringLiteral("test.glasses"), {2026, 3, 4}));
    EXPECT_TRUE(values.subjects(QStringLiteral("test.glasses")).isEmpty());
}
