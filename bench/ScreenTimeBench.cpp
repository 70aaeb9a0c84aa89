/*
 * Times ScreenTimeStore::refresh() over a year of application use for three cases: today, the
 * week, and the week with one application selected. Year builds the database once, on the first
 * call of year(), and starts a UsageTracker with App3 in front. Each case makes its own store over
 * that shared database, clock, tracker and workspace, then sets the range and selection before
 * timing.
 */
#include "FakeIdleMonitor.h"
#include "TestDatabase.h"
#include "FakeWorkspace.h"
#include "HeavyUse.h"
#include "ManualClock.h"
#include "feature/IdleService.h"
#include "features/screentime/ScreenTimeStore.h"
#include "features/screentime/UsageTracker.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int days = 365;

// A year of use of 25 applications, made once for every case, with a
// stretch running now.
struct Year {
    Year()
    {
        db = vantrel::test::openDatabase(dir.path(), clock);
        db->write([&](SQLite::Database& c) {
            // The first morning is 364 days and 6 h before now. With the clock at 18:00 UTC, each
            // filled day starts at 12:00 UTC, and the last filled day is the clock's current day.
            vantrel::bench::fillScreenTime(c, clock.now().addDays(-days + 1).addSecs(-6 * 3600), days);
        });
        // App3 is also the application that the weekOneApp case selects.
        workspace.frontmost = vantrel::RunningApplication{"org.example.App3", "App 3", false};
        tracker = std::make_unique<vantrel::UsageTracker>(*db, clock, workspace, idleService, session);
        tracker->start();
        // Moves the clock 20 s past the tracker's start.
        clock.advance(std::chrono::seconds(20));
    }

    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock{QDateTime(QDate(2025, 3, 12), QTime(18, 0), Qt::UTC)};
    vantrel::test::FakeWorkspace workspace;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::UsageTracker> tracker;
};

Year& year()
{
    static Year y;
    return y;
}

// refresh() over the year for today or the week, for every application or
// one selected.
void BM_Refresh(benchmark::State& state, const char* range, const char* selected)
{
    Year& y = year();
    vantrel::ScreenTimeStore store(*y.db, y.clock, *y.tracker, y.workspace);
    store.setRange(QString::fromLatin1(range));
    store.setSelectedApp(QString::fromLatin1(selected));
    for (auto _ : state)
        store.refresh();
    state.counters["rows"] = days * vantrel::bench::usageRowsPerDay;
    // The number of totals the last refresh listed.
    state.counters["listed"] = double(store.totals().size());
}

} // namespace

BENCHMARK_CAPTURE(BM_Refresh, today, "today", "")->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Refresh, week, "week", "")->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Refresh, weekOneApp, "week", "org.example.App3")
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
