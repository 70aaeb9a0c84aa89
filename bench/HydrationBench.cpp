/*
 * Times HydrationStore::refresh() over ten years of glasses, written into a temporary database
 * before the loop. The store is wired to a manual clock, in-memory defaults, a fake notifier and
 * an idle service over a fake monitor.
 */
#include "TestDatabase.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "HeavyUse.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "feature/IdleService.h"
#include "features/hydration/HydrationStore.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

// refresh() over ten years of eight glasses a day.
static void BM_RefreshTenYears(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    // Covers 3,650 days back from the clock's now with eight rows a day, which matches the 29,200
    // reported as rows.
    db->write([&](SQLite::Database& c) { vantrel::bench::fillHydration(c, clock.now().addDays(-3650), 3650); });
    vantrel::DayClock day(clock);
    vantrel::HydrationStore store(*db, defaults, clock, day, notifier, idleService);
    for (auto _ : state)
        store.refresh();
    state.counters["rows"] = 3650 * 8;
}
BENCHMARK(BM_RefreshTenYears)->Unit(benchmark::kMicrosecond);
