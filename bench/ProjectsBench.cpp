/*
 * Times ProjectsStore::refresh() over ten years of time entries, for each range, with all projects
 * and with one. TenYears builds the database, the day clock and the store once, on the first call
 * of data(). Every argument case reuses that store and sets its range and selection before timing
 * starts.
 */
#include "TestDatabase.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "HeavyUse.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "feature/IdleService.h"
#include "features/projects/ProjectsStore.h"
#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Ten years of ten 30-minute entries a day, over eight projects.
struct TenYears {
    TenYears()
    {
        db = vantrel::test::openDatabase(dir.path(), clock);
        // The rows are written before the store is made, so the store is built over a database
        // that already holds them.
        db->write([&](SQLite::Database& c) { vantrel::bench::fillProjects(c, clock.now().addDays(-3650), 3650); });
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<vantrel::ProjectsStore>(*db, clock, *day, defaults, notifier, idleService, session);
    }

    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    // Declared after clock and idle, which it is built from, because members initialise in
    // declaration order.
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::DayClock> day;
    std::unique_ptr<vantrel::ProjectsStore> store;
};

TenYears& data()
{
    // A function-local static, so it is built on first use and shared by every case for the rest
    // of the run.
    static TenYears years;
    return years;
}

} // namespace

// refresh() for one range; argument 1 restricts the days to one project.
static void BM_Refresh(benchmark::State& state)
{
    auto& store = *data().store;
    store.setRange(static_cast<vantrel::ProjectsStore::Range>(state.range(0)));
    store.setSelectedProject(state.range(1) ? std::optional<qint64>(3) : std::nullopt);
    for (auto _ : state)
        store.refresh();
    // 3,650 days × 10 entries a day.
    state.counters["rows"] = 36500;
}
BENCHMARK(BM_Refresh)
    ->ArgNames({"range", "project"})
    ->ArgsProduct({{vantrel::ProjectsStore::Today, vantrel::ProjectsStore::Week, vantrel::ProjectsStore::Month}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
