#include "TestDatabase.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "FeatureOver.h"
#include "HeavyUse.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "feature/IdleService.h"
#include "features/habits/HabitsStore.h"
#include "features/hydration/HydrationFeature.h"
#include "features/timers/TimersFeature.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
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
        vantrel::bench::fillHabits(c, start, days, habitCount);
        vantrel::bench::fillWaterAndPomodoros(c, start, days);
    });

    vantrel::DayClock day(clock);
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::HydrationStore hydration(*db, defaults, clock, day, notifier, idleService);
    vantrel::TimerEngine timers(*db, defaults, clock, notifier, sound);
    vantrel::DailyValues values;
    for (const auto& value : vantrel::test::featureOver<vantrel::HydrationFeature>(&hydration)->dailyValues())
        values.add(value);
    for (const auto& value : vantrel::test::featureOver<vantrel::TimersFeature>(&timers)->dailyValues())
        values.add(value);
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
