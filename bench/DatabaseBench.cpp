#include "ManualClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

// The start-up path: opening a file that is already up to date.
static void BM_OpenUpToDateFile(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    vantrel::test::ManualClock clock;
    QTemporaryDir dir;
    vantrel::Database::open(dir.path(), clock);
    for (auto _ : state) {
        auto db = vantrel::Database::open(dir.path(), clock);
        benchmark::DoNotOptimize(db.get());
    }
}
BENCHMARK(BM_OpenUpToDateFile)->Unit(benchmark::kMicrosecond);

// First launch: creating the file and applying every migration.
static void BM_MigrateFreshFile(benchmark::State& state)
{
    vantrel::SystemLog::Capture quiet;
    vantrel::test::ManualClock clock;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const QString folder = dir.filePath(QString::number(n++));
        auto db = vantrel::Database::open(folder, clock);
        benchmark::DoNotOptimize(db.get());
        state.PauseTiming();
        db.reset();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MigrateFreshFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
