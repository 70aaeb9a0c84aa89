#include "TestDatabase.h"
#include "CalorieProfiles.h"
#include "HeavyUse.h"
#include "ManualClock.h"
#include "features/calories/CaloriesStore.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

// refresh() over ten years of five meals a day and a weigh-in every day,
// with a profile started at the beginning and a budget snapshot per day.
static void BM_RefreshTenYears(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    const int days = 3650;
    const QDateTime start = clock.now().addDays(-days);
    db->write([&](SQLite::Database& c) { vantrel::bench::fillCalories(c, start, days); });
    vantrel::DayClock day(clock);
    vantrel::CaloriesStore store(*db, clock, day);
    store.saveProfile(vantrel::test::exampleProfile(80, 70, -0.5, start));
    for (auto _ : state)
        store.refresh();
    state.counters["meals"] = days * vantrel::bench::mealsPerDay;
    state.counters["weighIns"] = days;
}
BENCHMARK(BM_RefreshTenYears)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
