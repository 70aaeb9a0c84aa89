#include "app/BusInterface.h"
#include "app/CommandLine.h"
#include "feature/DailyValues.h"

#include <gtest/gtest.h>

// Today's figures as the D-Bus Today method and `vantrel today` give them.
namespace {

using vantrel::DailyValue;
namespace dv = vantrel::dailyvalue;

const QDate today(2025, 3, 12);

// A value that is `value` today, with an optional goal; `fails`: the read fails.
DailyValue value(const QString& id, qint64 v, std::optional<qint64> goal = std::nullopt, bool fails = false)
{
    DailyValue d;
    d.id = id;
    d.perDay = [v, fails](QDate first, QDate last, qint64) -> std::optional<QMap<QDate, qint64>> {
        if (fails)
            return std::nullopt;
        // Other days hold other numbers.
        QMap<QDate, qint64> days;
        for (QDate day = first; day <= last; day = day.addDays(1))
            if (day != today)
                days.insert(day, 999);
            else if (v)
                days.insert(day, v);
        return days;
    };
    if (goal)
        d.goal = [g = *goal]() { return g; };
    return d;
}

TEST(TodayFiguresTest, EachFigureComesFromItsDailyValue)
{
    vantrel::DailyValues values;
    values.add(value(dv::waterMillilitres, 750, 2500));
    values.add(value(dv::caloriesEaten, 1900, 1600));
    values.add(value(dv::breathingSeconds, 39));
    values.add(value(dv::screenTimeMinutes, 0, std::nullopt, true));
    values.add(value(dv::habitsDone, 2, 5));
    // Two projects, one archived: both count.
    DailyValue projects;
    projects.id = dv::projectMinutes;
    projects.perDay = [](QDate, QDate, qint64 project) {
        return std::optional(QMap<QDate, qint64>{{today, project == 1 ? 25 : 40}});
    };
    projects.subjects = []() {
        return QList<vantrel::DailySubject>{{1, "Writing", false}, {2, "Old", true}};
    };
    values.add(projects);

    const QVariantMap expected{{"waterMl", 750},       {"waterGoalMl", 2500}, {"caloriesLeft", -300},
                               {"breathingSeconds", 39}, {"breathingMinutes", 0}, {"habitsDone", 2},
                               {"habitsDue", 5},
                               {"projectMinutes", 65}};
    EXPECT_EQ(vantrel::BusInterface::todayFigures(values, today), expected);

    // Without a calorie budget there is nothing left to count down.
    vantrel::DailyValues noBudget;
    noBudget.add(value(dv::caloriesEaten, 400, 0));
    EXPECT_EQ(vantrel::BusInterface::todayFigures(noBudget, today), QVariantMap{});
}

// A 39-second session is "39 s" in `vantrel today`, not "0 min".
TEST(TodayFiguresTest, BreathingUnderAMinuteShowsItsSeconds)
{
    vantrel::DailyValues values;
    values.add(value(dv::breathingSeconds, 39));
    const auto request = vantrel::CommandLine::parse({"today"});
    ASSERT_TRUE(request.print);
    EXPECT_EQ(request.print(vantrel::BusInterface::todayFigures(values, today)), "Breathing    39 s");
    for (const auto& [seconds, shown] : std::vector<std::pair<qint64, QString>>{
             {0, "0 min"}, {59, "59 s"}, {60, "1 min"}, {119, "1 min"}, {3900, "1 h 5 min"}, {7200, "2 h"}})
        EXPECT_EQ(request.print(QVariantMap{{"breathingSeconds", seconds}}), "Breathing    " + shown) << seconds;
}

} // namespace
