#include "TestDatabase.h"
#include "DatabaseFiles.h"
#include "ManualClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

// The start-up path: opening a file that is already up to date, empty and
// with rows (the check at opening reads every page).
static void BM_OpenUpToDateFile(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    vantrel::test::ManualClock clock;
    QTemporaryDir dir;
    vantrel::test::openDatabase(dir.path(), clock);
    if (state.range(0) > 0)
        vantrel::test::fillPages(dir.filePath("vantrel.sqlite"), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto db = vantrel::test::openDatabase(dir.path(), clock);
        benchmark::DoNotOptimize(db.get());
    }
}
// 50,000 rows make a file of about 12 MB.
BENCHMARK(BM_OpenUpToDateFile)->Arg(0)->Arg(50'000)->Unit(benchmark::kMicrosecond);

// First launch: creating the file and applying every migration.
static void BM_MigrateFreshFile(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    vantrel::test::ManualClock clock;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const QString folder = dir.filePath(QString::number(n++));
        auto db = vantrel::test::openDatabase(folder, clock);
        benchmark::DoNotOptimize(db.get());
        state.PauseTiming();
        db.reset();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MigrateFreshFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
