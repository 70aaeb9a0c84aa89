/*
 * Writes years of synthetic rows straight into the feature tables for the benchmarks. Each filler
 * prepares its INSERT once, then for every row it resets the statement, binds new values and
 * executes it. The values come from day and slot indices by fixed arithmetic, so the same start
 * always yields the same rows. Every timestamp goes through at(), which formats the moment as
 * DateTimeText text.
 */
#include "HeavyUse.h"

#include "shared/DateTimeText.h"
#include "storage/SqlValue.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace vantrel::bench {

namespace {

// Returns the timestamp text as a std::string so it can be bound as a column value.
std::string at(const QDateTime& moment)
{
    return DateTimeText::format(moment).toStdString();
}

} // namespace

void fillHydration(SQLite::Database& c, const QDateTime& start, int days)
{
    SQLite::Statement insert(c, "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (250, ?)");
    for (int day = 0; day < days; ++day)
        for (int glass = 0; glass < 8; ++glass) {
            insert.reset();
            // Glasses are 5,400 s (90 min) apart: 0 h, 1.5 h and so on up to 10.5 h after each
            // day's start.
            insert.bind(1, at(start.addDays(day).addSecs(glass * 5400)));
            insert.exec();
        }
}

void fillCalories(SQLite::Database& c, const QDateTime& start, int days)
{
    const char* names[] = {"Porridge", "Coffee", "Soup", "Apple", "Pasta", "Salad", "Rice", "Yoghurt"};
    SQLite::Statement meal(c, "INSERT INTO meal (name, kcal, loggedAt) VALUES (?, ?, ?)");
    SQLite::Statement weight(c, "INSERT INTO weightLog (kg, loggedAt) VALUES (?, ?)");
    SQLite::Statement budget(c, "INSERT INTO calorieBudget (day, budget) VALUES (date(?, 'localtime'), 1855)");
    for (int day = 0; day < days; ++day) {
        const QDateTime morning = start.addDays(day);
        for (int i = 0; i < mealsPerDay; ++i) {
            meal.reset();
            meal.bind(1, names[(day + i) % 8]);
            // Calories stay within 250..549. For example, day 2 and meal 1 give 250 + (14 + 31) %
            // 300 = 295.
            meal.bind(2, 250 + (day * 7 + i * 31) % 300);
            // Meals are 3 h apart, from the day's start to 12 h after it.
            meal.bind(3, at(morning.addSecs(i * 10800)));
            meal.exec();
        }
        weight.reset();
        // The weight drops 5 g a day, so day 3,649 weighs about 71.76 kg.
        weight.bind(1, 90 - day * 0.005);
        weight.bind(2, at(morning));
        weight.exec();
        budget.reset();
        // SQLite's date(..., 'localtime') turns the moment into the local calendar day for the
        // budget row.
        budget.bind(1, at(morning));
        budget.exec();
    }
}

void fillProjects(SQLite::Database& c, const QDateTime& start, int days)
{
    for (int p = 0; p < 8; ++p)
        c.exec("INSERT INTO project (name, color, createdAt) VALUES ('P" + std::to_string(p)
               + "', '#5B8DEF', '2015-01-01 00:00:00.000')");
    SQLite::Statement insert(c, "INSERT INTO timeEntry (projectId, startedAt, endedAt, seconds)"
                                " VALUES (?, ?, ?, 1800)");
    for (int day = 0; day < days; ++day)
        for (int n = 0; n < entriesPerDay; ++n) {
            // Entries start on the hour, from 0 h to 9 h after each day's start, and each one ends
            // 30 min later.
            const QDateTime from = start.addDays(day).addSecs(n * 3600);
            insert.reset();
            // Uses project ids 1 to 8, which holds when the eight inserts above are the table's
            // first rows.
            insert.bind(1, 1 + (day + n) % 8);
            insert.bind(2, at(from));
            insert.bind(3, at(from.addSecs(1800)));
            insert.exec();
        }
}

void fillScreenTime(SQLite::Database& c, const QDateTime& firstMorning, int days)
{
    SQLite::Statement insert(c, "INSERT INTO appUsage (bundleID, appName, startedAt, endedAt, seconds) "
                                "VALUES (?, ?, ?, ?, 75)");
    for (int day = 0; day < days; ++day)
        for (int piece = 0; piece < usageRowsPerDay; ++piece) {
            // The 410 pieces of 75 s follow each other with no gap and cover 30,750 s, about 8.5
            // h.
            const QDateTime start = firstMorning.addDays(day).addSecs(piece * 75);
            // The application changes every 7 pieces (8 min 45 s), and the cycle starts one
            // application later each day: piece 14 is App2 on day 0 and App3 on day 1.
            const std::string app = "org.example.App" + std::to_string((day + piece / 7) % usageApps);
            insert.reset();
            insert.bind(1, app);
            insert.bind(2, app);
            insert.bind(3, at(start));
            insert.bind(4, at(start.addSecs(75)));
            insert.exec();
        }
}

void fillHabits(SQLite::Database& c, const QDateTime& start, int days, int habitCount)
{
    SQLite::Statement habit(c, "INSERT INTO habit (name, icon, color, schedule, kind, target, source,\n"
                               "sortOrder, createdAt) VALUES (?, 'star', '#5B8DEF', ?, ?, ?, ?, ?, ?)");
    SQLite::Statement log(c, "INSERT INTO habitLog (habitId, day, count, skipped) VALUES (?, ?, ?, 0)");
    // Linked habits as a program that ran every day leaves them: settled
    // through the day before the last.
    SQLite::Statement settled(c, "INSERT INTO habitState (habitId, evaluatedThrough) VALUES (?, ?)");
    for (int h = 1; h <= habitCount; ++h) {
        // With habitCount 50, habits 1-30 are check, 31-40 count and 41-50 linked. A smaller
        // habitCount drops the later kinds first.
        const bool count = h > 30 && h <= 40;
        const bool linked = h > 40;
        habit.reset();
        // Habits whose h is divisible by 3 get the schedule "1111100" and the rest get "1111111".
        // Linked habits alternate between hydration (odd h) and pomodoro (even h).
        bindAll(habit, {QStringLiteral("Habit %1").arg(h), h % 3 ? "1111111" : "1111100",
                        count ? "count" : linked ? "linked" : "check", count ? 3 : 4,
                        !linked ? "none" : h % 2 ? "hydration" : "pomodoro", h, start});
        habit.exec();
        const qint64 id = c.getLastInsertRowid();
        for (int d = 0; d < days; ++d) {
            // Because 7 and 10 share no factor, d*7 + h reaches a multiple of 10 once every ten
            // days. So each habit misses one day in ten, and the missed days differ from habit to
            // habit.
            if ((d * 7 + h) % 10 == 0)
                continue; // a missed day now and then
            log.reset();
            // Count habits log 1, 2 and 3 in turn. Days are stored as local calendar dates in ISO
            // form.
            bindAll(log, {id, start.addDays(d).toLocalTime().date().toString(Qt::ISODate), count ? 1 + d % 3 : 1});
            log.exec();
        }
        if (linked) {
            settled.reset();
            // days - 2 is the day before the last filled day.
            bindAll(settled, {id, start.addDays(days - 2).toLocalTime().date().toString(Qt::ISODate)});
            settled.exec();
        }
    }
}

void fillWaterAndPomodoros(SQLite::Database& c, const QDateTime& start, int days)
{
    SQLite::Statement water(c, "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (?, ?)");
    SQLite::Statement focus(c, "INSERT INTO timerSession (mode, startedAt, endedAt, seconds) VALUES "
                               "('pomodoro', ?, ?, 1500)");
    for (int d = 0; d < days; ++d) {
        const QDateTime noon = start.addDays(d);
        water.reset();
        // 1,800 ml on every fourth day (d % 4 == 0) and 2,600 ml on the others.
        bindAll(water, {d % 4 ? 2600 : 1800, noon});
        water.exec();
        // d % 6 gives 0 to 5 sessions a day, each 1,500 s long, starting 30 min apart.
        for (int p = 0; p < d % 6; ++p) {
            focus.reset();
            bindAll(focus, {noon.addSecs(p * 1800), noon.addSecs(p * 1800 + 1500)});
            focus.exec();
        }
    }
}

} // namespace vantrel::bench
