/*
 * Tests the progress rules of vantrel::habits as plain functions, with no database or clock. It
 * covers day keys, the status of one day, streaks, the two heat maps with their month rates, the
 * order of today's habits, the writes a linked habit needs, and a held row order. Every case is
 * fixed to Wednesday 12 March 2025. Logs are written as strings of one character per day ending
 * today and turned into a Window. Habits come from a helper whose creation time and sort order
 * follow from its arguments.
 */
#include "features/habits/HabitsProgress.h"
#include "features/habits/HabitsRows.h"
#include "LocalTime.h"

#include <gtest/gtest.h>

using vantrel::Habit;
using vantrel::test::local;
namespace habits = vantrel::habits;
using Status = habits::DayCell::Status;

namespace {

// Today is Wednesday 12 March 2025 in New York.
const QDate today(2025, 3, 12);

// Sort order equals the id. Creation is 10:00 local on today minus createdDaysAgo, and the default
// of 30 puts every day the tests read after creation.
Habit habit(qint64 id, Habit::Kind kind = Habit::Kind::Check, qint64 target = 1, int createdDaysAgo = 30)
{
    Habit h;
    h.id = id;
    h.name = QStringLiteral("Habit %1").arg(id);
    h.kind = kind;
    h.target = target;
    h.sortOrder = id;
    h.createdAt = local(today.year(), today.month(), today.day(), 10).addDays(-createdDaysAgo);
    return h;
}

// Logs written as one character a day, the last one today: 'x' done (the
// target), '1' a count of one, '0' a count of none, 's' skipped, '.' no row.
habits::Window logs(const QString& days, qint64 target = 1)
{
    // The window's first day is chosen so the last character lands on today: "x1." has three
    // characters, so it starts on the 10th. Each character becomes one optional DayLog: 's' is a
    // skipped row with count 0, and 'x' is a count equal to the target.
    habits::Window window{today.addDays(-(days.size() - 1)), {}};
    for (QChar c : days) {
        if (c == u'.')
            window.days.push_back(std::nullopt);
        else
            window.days.push_back(habits::DayLog{c == u'x' ? target : c == u'1' ? 1 : 0, c == u's'});
    }
    return window;
}

TEST(HabitsProgress, DayKeysReadOnlyRealDays)
{
    // Only zero-padded ISO dates of real days parse. 2024-02-29 is a leap day and 2025-02-29 is
    // not, while a single-digit month, a trailing space, slashes, empty text or a letter all give
    // an invalid QDate.
    const std::pair<const char*, QDate> cases[] = {
        {"2025-03-07", QDate(2025, 3, 7)}, {"2024-02-29", QDate(2024, 2, 29)}, {"2025-02-29", QDate()},
        {"2025-3-07", QDate()},            {"2025-03-07 ", QDate()},          {"2025/03/07", QDate()},
        {"", QDate()},                     {"20x5-03-07", QDate()},
    };
    for (const auto& [text, day] : cases) {
        EXPECT_EQ(habits::parseDayKey(text), day) << text;
        // The raw-text and QString overloads must agree case by case.
        EXPECT_EQ(habits::parseDayKey(QString::fromLatin1(text)), day) << text;
    }
    // A null pointer yields an invalid date.
    EXPECT_FALSE(habits::parseDayKey(static_cast<const char*>(nullptr)).isValid());
}

TEST(HabitsProgress, ADayStatusFollowsTheKindTheScheduleAndTheLog)
{
    using K = Habit::Kind;
    struct Case {
        K kind;
        qint64 target;
        QString schedule;
        std::optional<habits::DayLog> log;
        Status status;
    };
    // Wednesday is the third day of the schedule.
    const Case cases[] = {
        {K::Check, 1, "1111111", std::nullopt, Status::Missed},
        {K::Check, 1, "1111111", habits::DayLog{1, false}, Status::Done},
        {K::Check, 1, "1111111", habits::DayLog{0, true}, Status::Skipped},
        {K::Check, 1, "1101111", habits::DayLog{1, false}, Status::Unscheduled},
        {K::Count, 3, "1111111", habits::DayLog{2, false}, Status::Partial},
        {K::Count, 3, "1111111", habits::DayLog{3, false}, Status::Done},
        {K::Count, 3, "1111111", habits::DayLog{0, false}, Status::Missed},
        {K::Linked, 60, "1111111", habits::DayLog{1, false}, Status::Done},
    };
    // The schedule string starts on Monday, so its third character is Wednesday and "1101111"
    // leaves today Unscheduled even with a log. A Count habit is Partial below its target and
    // Missed at zero. The linked case reads a row of 1 as Done although the target is 60.
    for (const Case& c : cases) {
        Habit h = habit(1, c.kind, c.target);
        h.schedule = c.schedule;
        const habits::DayLog* log = c.log ? &*c.log : nullptr;
        EXPECT_EQ(habits::dayStatus(h, today, log), c.status)
            << habits::statusName(c.status).toStdString() << " " << c.schedule.toStdString();
    }
}

TEST(HabitsProgress, StreaksCountDoneDaysAndPassOverSkippedOnes)
{
    struct Case {
        const char* days; // created on the first of them
        qint64 target;
        habits::Streak streak;
    };
    // A streak is {current, best}. In "xxxx.xx." the final '.' is today, still open, so it ends
    // nothing; the two days before it make the current run of 2, and the earlier '.' cuts that off
    // from the run of 4, which stays the best. In "xx1x" the 1 falls short of target 2, giving
    // current 1 and best 2.
    const Case cases[] = {
        {"xxx.", 1, {3, 3}},        // today still open
        {"xxxx", 1, {4, 4}},        // today done too
        {"xxxx.xx.", 1, {2, 4}},    // a miss ends the current run, not the best
        {"xsxsx", 1, {3, 3}},       // skipped days neither count nor break
        {"xx1x", 2, {1, 2}},        // a count short of its target breaks
        {"....", 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        const habits::Window window = logs(QString::fromLatin1(c.days), c.target);
        Habit h = habit(1, c.target > 1 ? Habit::Kind::Count : Habit::Kind::Check, c.target);
        // Created at 08:00 on the window's first day, so no day before the window is owed and the
        // empty "...." gives {0, 0}.
        h.createdAt = local(window.first.year(), window.first.month(), window.first.day(), 8);
        int reads = 0;
        const auto streak = habits::streaks(h, today, [&](const QDate& day) {
            ++reads;
            return window.at(day);
        });
        EXPECT_EQ(streak, c.streak);
        // streaks must draw its logs through the callback it is given.
        EXPECT_GT(reads, 0);
    }
}

TEST(HabitsProgress, OneHabitsMapShowsItsDaysAndTheMonthsRate)
{
    // Created on the 10th; done on the 10th, 2 of 4 on the 11th, today open.
    Habit pages = habit(1, Habit::Kind::Count, 4, 2);
    habits::Window window = logs(QStringLiteral("x1."), 4);
    window.days[1] = habits::DayLog{2, false};
    const habits::HeatMap map = habits::habitHeatMap(pages, window, today);
    // 182 cells are 26 weeks of seven days; the first is the Monday 25 weeks before 10 March, the
    // Monday of today's week.
    ASSERT_EQ(map.cells.size(), 182u);
    EXPECT_EQ(map.cells.front().day, "2024-09-16");
    auto cell = [&](const QDate& day) {
        return *std::find_if(map.cells.begin(), map.cells.end(),
                             [&](const habits::DayCell& c) { return c.day == day.toString(Qt::ISODate); });
    };
    EXPECT_EQ(cell(QDate(2025, 3, 9)).status, Status::Unscheduled) << "before it was made";
    EXPECT_EQ(cell(QDate(2025, 3, 10)).status, Status::Done);
    EXPECT_EQ(cell(QDate(2025, 3, 11)).status, Status::Partial);
    // Two of the target of four gives a fraction of 0.5 and a Partial status.
    EXPECT_DOUBLE_EQ(cell(QDate(2025, 3, 11)).fraction, 0.5);
    EXPECT_EQ(cell(today).status, Status::Missed);
    // Thursday 13 to Sunday 16 are the current week's four Future cells.
    EXPECT_EQ(std::count_if(map.cells.begin(), map.cells.end(),
                            [](const habits::DayCell& c) { return c.status == Status::Future; }),
              4);
    // The rate counts from the creation day. Of the 10th, 11th and 12th only the 10th is Done, so
    // the rate is 1 of 3; the Partial day and today's open day both count as not done.
    EXPECT_DOUBLE_EQ(map.monthRate, 1.0 / 3);
}

TEST(HabitsProgress, TheMapOfAllHabitsShowsTheShareDoneOfThoseDue)
{
    const Habit old = habit(1);
    Habit weekends = habit(2);
    weekends.schedule = "0000011";
    const Habit fresh = habit(3, Habit::Kind::Check, 1, 0); // made today
    const habits::Window oldLogs = logs(QStringLiteral("x.xx")), weekendLogs = logs(QStringLiteral("x...")),
                         freshLogs = logs(QStringLiteral("x..x"));
    // Each day's cell weighs only the habits due that day. The old habit logs "x.xx" for the 9th
    // to the 12th, the weekend one is due only on Saturday and Sunday, and the fresh one, though
    // made today, still has its log on the 9th counted. On the 10th only the old habit is due and
    // it was missed. On the 11th it is the only one due and it is done. On the 12th the old and
    // fresh habits are both done.
    const habits::HeatMap map =
        habits::allHabitsHeatMap({{&old, &oldLogs}, {&weekends, &weekendLogs}, {&fresh, &freshLogs}}, today);
    auto on = [&](int day) {
        const QString key = QDate(2025, 3, day).toString(Qt::ISODate);
        return *std::find_if(map.cells.begin(), map.cells.end(), [&](const habits::DayCell& c) { return c.day == key; });
    };
    // Sunday the 9th: all three done (the fresh one has a log from before it was made).
    EXPECT_EQ(on(9).status, Status::Done);
    EXPECT_EQ(on(10).status, Status::Missed) << "the weekend habit is not due, the fresh one not made";
    EXPECT_EQ(on(11).status, Status::Done);
    EXPECT_EQ(on(12).status, Status::Done);
    EXPECT_DOUBLE_EQ(on(12).fraction, 1.0);
    EXPECT_EQ(on(8).status, Status::Missed) << "Saturday: nothing logged of the two due";
    EXPECT_EQ(map.monthRate, 0);
}

TEST(HabitsProgress, TodaysHabitsAreTheDueOnesNotDoneFirst)
{
    Habit a = habit(1), b = habit(2), c = habit(3), d = habit(4);
    d.schedule = "1100000"; // not on Wednesdays
    const QHash<qint64, habits::Progress> progress{{1, {1, true, false}}, {3, {0, false, true}}};
    QStringList names;
    for (const Habit& h : habits::dueInOrder({d, c, b, a}, today, progress))
        names << h.name;
    // Habit 4 is dropped because its schedule leaves Wednesday out. Habits not done come first,
    // the skipped Habit 3 among them, and the done Habit 1 goes last, each group by sort order
    // whatever the input order.
    EXPECT_EQ(names, (QStringList{"Habit 2", "Habit 3", "Habit 1"}));
}

TEST(HabitsProgress, ALinkedHabitsDaysFollowItsSource)
{
    struct Case {
        const char* name;
        const char* rows; // the 10th to the 12th
        QMap<QDate, qint64> values;
        bool settledBefore;
        std::vector<habits::DayWrite> writes;
    };
    const QDate d10(2025, 3, 10), d11(2025, 3, 11);
    const Case cases[] = {
        {"reached on days without rows", "...", {{d10, 2500}, {today, 3000}}, true, {{d10, 1}, {today, 1}}},
        {"fallen short clears a count", "xx.", {{d10, 2500}, {d11, 100}}, true, {{d11, 0}}},
        {"a cleared day reached again", ".0.", {{d11, 2500}}, true, {{d11, 1}}},
        {"unsettled past rows stand", "x..", {{d11, 2500}}, false, {{d11, 1}}},
        {"unsettled, today still follows", "..x", {}, false, {{today, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const habits::Window window = logs(QString::fromLatin1(c.rows));
        // linkedChanges plans writes from the 10th through today, using the source values and a
        // goal of 2500. A day that reaches the goal without a row gets 1, a day whose count fell
        // short gets 0, and a day with no value and no row gets nothing. With settledBefore false,
        // existing past rows are left alone, though a past day without a row is still written;
        // today always follows its value, so an 'x' today with no value becomes 0.
        EXPECT_EQ(habits::linkedChanges(d10, today, c.values, window, 2500, c.settledBefore), c.writes);
    }
}

TEST(HabitsProgress, HeldRowsKeepTheirPlacesAndNewOnesGoLast)
{
    auto rows = [](std::initializer_list<qint64> ids) {
        QList<habits::TodayRow> list;
        for (qint64 id : ids)
            list.append({habit(id), {}, 0, {}});
        return list;
    };
    auto ids = [](const QList<habits::TodayRow>& list) {
        QList<qint64> out;
        for (const auto& r : list)
            out << *r.habit.id;
        return out;
    };
    // heldOrder keeps the held order for rows still present, drops rows that are gone and appends
    // new ones in their given order. With nothing held, it returns the new order unchanged.
    EXPECT_EQ(ids(habits::heldOrder(rows({1, 2, 3}), rows({3, 1, 2}))), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(ids(habits::heldOrder(rows({1, 2, 3}), rows({4, 3, 1}))), (QList<qint64>{1, 3, 4})) << "2 is gone";
    EXPECT_EQ(ids(habits::heldOrder({}, rows({2, 1}))), (QList<qint64>{2, 1}));
}

} // namespace
