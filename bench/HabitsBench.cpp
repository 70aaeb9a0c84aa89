#include "TestDatabase.h"
#include "FakeNotifier.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "features/habits/HabitsStore.h"
#include "features/hydration/HydrationStore.h"
#include "features/timers/TimerEngine.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int habitCount = 50;
constexpr int days = 5 * 365 + 1;

// Fifty habits made five years ago, most days checked off: 30 check habits,
// 10 count habits and 10 that follow water and pomodoros, which are logged
// every day as well. Argument 1 selects one habit for the heat map.
void BM_RefreshFiftyHabitsFiveYears(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    const QDateTime start = clock.now().addDays(-days);
    db->write([&](SQLite::Database& c) {
        SQLite::Statement habit(c, "INSERT INTO habit (name, icon, color, schedule, kind, target, source,\n"
                                   "sortOrder, createdAt) VALUES (?, 'star', '#5B8DEF', ?, ?, ?, ?, ?, ?)");
        SQLite::Statement log(c, "INSERT INTO habitLog (habitId, day, count, skipped) VALUES (?, ?, ?, 0)");
        for (int h = 1; h <= habitCount; ++h) {
            const bool count = h > 30 && h <= 40;
            const bool linked = h > 40;
            habit.reset();
            vantrel::bindAll(habit, {QStringLiteral("Habit %1").arg(h), h % 3 ? "1111111" : "1111100",
                                     count ? "count" : linked ? "linked" : "check", count ? 3 : 4,
                                     !linked ? "none" : h % 2 ? "hydration" : "pomodoro", h, start});
            habit.exec();
            for (int d = 0; d < days; ++d) {
                if ((d * 7 + h) % 10 == 0)
                    continue; // a missed day now and then
                log.reset();
                vantrel::bindAll(log, {h, start.addDays(d).toLocalTime().date().toString(Qt::ISODate),
                                       count ? 1 + d % 3 : 1});
                log.exec();
            }
        }
        SQLite::Statement water(c, "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (?, ?)");
        SQLite::Statement focus(c, "INSERT INTO timerSession (mode, startedAt, endedAt, seconds) VALUES "
                                   "('pomodoro', ?, ?, 1500)");
        for (int d = 0; d < days; ++d) {
            const QDateTime noon = start.addDays(d);
            water.reset();
            vantrel::bindAll(water, {d % 4 ? 2600 : 1800, noon});
            water.exec();
            for (int p = 0; p < d % 6; ++p) {
                focus.reset();
                vantrel::bindAll(focus, {noon.addSecs(p * 1800), noon.addSecs(p * 1800 + 1500)});
                focus.exec();
            }
        }
    });

    vantrel::DayClock day(clock);
    vantrel::HydrationStore hydration(*db, defaults, clock, day, notifier);
    vantrel::TimerEngine timers(*db, defaults, clock, notifier, sound);
    vantrel::DailyValues values;
    values.add({vantrel::dailyvalue::waterMillilitres,
                [](QObject* s, QDate first, QDate last, qint64) {
                    return static_cast<vantrel::HydrationStore*>(s)->millilitresPerDay(first, last);
                },
                {},
                [](QObject* s) { return qint64(static_cast<vantrel::HydrationStore*>(s)->goalML()); }},
               &hydration);
    values.add({vantrel::dailyvalue::pomodoros,
                [](QObject* s, QDate first, QDate last, qint64) {
                    return static_cast<vantrel::TimerEngine*>(s)->pomodorosPerDay(first, last);
                },
                {},
                {}},
               &timers);
    // Made here, its first refresh brings the linked habits up to date.
    vantrel::HabitsStore store(*db, clock, day, notifier, values);
    if (state.range(0) == 1)
        store.setSelectedHabitId(store.habits().front().id);
    for (auto _ : state)
        store.refresh();
    state.counters["habits"] = double(store.habits().size());
}
BENCHMARK(BM_RefreshFiftyHabitsFiveYears)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
