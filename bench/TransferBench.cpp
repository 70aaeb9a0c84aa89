/*
 * Times DataTransfer's JSON export, its import into an empty database, and its import into the
 * database the file came from, over one, three or ten years of data. Filled writes every table,
 * checks that none is empty, and exports once to export.json, which the imports read. filled()
 * keeps one Filled per year count for the whole run. PeakGrowth takes its baseline after the data
 * is made, so its counter reports only what the timed loop adds at its peak. The row count and the
 * size of that export file are reported alongside it.
 */
#include "HeavyUse.h"
#include "ManualClock.h"
#include "ResidentMemory.h"
#include "TestDatabase.h"
#include "features/clipboard/ClipboardStore.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/DataTransfer.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/Statement.h>

#include <malloc.h>

#include <map>
#include <memory>

namespace {

// `years` of heavy use in every table, made once per size: the store
// benchmarks' days, plus a full clipboard history, a breathing session a
// day, a long note and a calorie profile.
struct Filled {
    explicit Filled(int years)
    {
        // The source database lives in a subfolder, so export.json, again.json and the fresh
        // databases sit beside it in the same temporary folder.
        db = vantrel::test::openDatabase(dir.filePath("source"), clock);
        const int days = years * 365;
        const QDateTime start = clock.now().addDays(-days);
        db->write([&](SQLite::Database& c) {
            using namespace vantrel::bench;
            fillHydration(c, start, days);
            fillCalories(c, start, days);
            fillProjects(c, start, days);
            // Screen time starts 6 h before the other tables' start.
            fillScreenTime(c, start.addSecs(-6 * 3600), days);
            fillHabits(c, start, days, 50);
            fillWaterAndPomodoros(c, start, days);

            SQLite::Statement clip(c, "INSERT INTO clipboardItem (kind, content, createdAt, contentHash) "
                                      "VALUES ('text', ?, ?, ?)");
            for (int i = 0; i < vantrel::ClipboardStore::maxItems; ++i) {
                const QString text = QStringLiteral("Copied line %1, with \"quotes\"\nand a second line").arg(i);
                clip.reset();
                // One entry a minute, going back from now. The hash column holds qHash of the
                // text, written as decimal digits.
                vantrel::bindAll(clip, {text, clock.now().addSecs(-i * 60), QString::number(qHash(text))});
                clip.exec();
            }
            SQLite::Statement breathe(c, "INSERT INTO breatheSession (pattern, seconds, breaths, startedAt) "
                                         "VALUES ('box', 300, 19, ?)");
            for (int d = 0; d < days; ++d) {
                breathe.reset();
                vantrel::bindAll(breathe, {start.addDays(d).addSecs(7 * 3600)});
                breathe.exec();
            }
            SQLite::Statement note(c, "UPDATE scratchpad SET body = ? WHERE id = 1");
            // 18 characters repeated 2,000 times make a note of 36,000 characters.
            vantrel::bindAll(note, {QString(QStringLiteral("A long note line.\n")).repeated(2000)});
            note.exec();
            c.exec("INSERT INTO calorieProfile (id, sex, age, heightCm, weightKg, goalKg, activity, "
                   "paceKgPerWeek, startedAt) VALUES (1, 'male', 40, 180, 90, 80, 1.55, 0.5, '2015-01-01 00:00:00.000')");
        });
        // Lists the user tables, leaving out SQLite's own tables and vantrel_migration.
        SQLite::Statement tables(db->queue(), "SELECT name FROM sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%' AND name <> 'vantrel_migration'");
        while (tables.executeStep()) {
            // The table name comes from sqlite_master and is put in double quotes to be used as an
            // identifier.
            SQLite::Statement count(db->queue(), "SELECT count(*) FROM \"" + tables.getColumn(0).getString() + "\"");
            count.executeStep();
            rows += count.getColumn(0).getInt64();
            // An empty table would pass through export and import with nothing to measure, so
            // building stops here.
            if (count.getColumn(0).getInt64() == 0)
                throw std::logic_error("no rows in " + tables.getColumn(0).getString());
        }
        file = dir.filePath("export.json");
        // This is the file both import benchmarks read and the file whose size fileMB reports.
        if (!vantrel::DataTransfer::exportJson(*db, file, clock).ok)
            throw std::runtime_error("the export failed");
    }

    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    std::unique_ptr<vantrel::Database> db;
    qint64 rows = 0;
    QString file;
};

Filled& filled(int years)
{
    static std::map<int, std::unique_ptr<Filled>> made;
    // operator[] inserts an empty pointer for a new year count. So the first call for that count
    // builds the data, and later calls reuse it.
    auto& one = made[years];
    if (!one)
        one = std::make_unique<Filled>(years);
    return *one;
}

// What the measured work adds to the resident memory at its peak, above
// what the process held before it.
class PeakGrowth {
public:
    PeakGrowth()
    {
        // First returns freed heap memory to the system, so the baseline is not inflated by memory
        // that is held but unused.
        malloc_trim(0);
        // Without a reset, the peak read afterwards could date from before the measured work.
        if (!vantrel::test::resetPeakResident())
            throw std::runtime_error("the peak resident size cannot be reset here");
        before_ = vantrel::test::residentBytes();
    }
    double megabytes() const { return double(vantrel::test::peakResidentBytes() - before_) / (1024 * 1024); }

private:
    qint64 before_ = 0;
};

void counters(benchmark::State& state, const Filled& f, const PeakGrowth& peak)
{
    state.counters["rows"] = double(f.rows);
    // The size of export.json, not of the file written during an export benchmark.
    state.counters["fileMB"] = double(QFileInfo(f.file).size()) / (1024 * 1024);
    state.counters["peakGrowthMB"] = peak.megabytes();
}

} // namespace

// Every table to one JSON file.
static void BM_Export(benchmark::State& state)
{
    Filled& f = filled(int(state.range(0)));
    // A separate file, so export.json, which the imports read, is not rewritten.
    const QString path = f.dir.filePath("again.json");
    // Made after filled(), so building the data is not counted in the growth.
    PeakGrowth peak;
    for (auto _ : state)
        if (!vantrel::DataTransfer::exportJson(*f.db, path, f.clock).ok)
            state.SkipWithError("the export failed");
    counters(state, f, peak);
}

// The file into a new, empty database.
static void BM_ImportFresh(benchmark::State& state)
{
    Filled& f = filled(int(state.range(0)));
    PeakGrowth peak;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a new folder freshN with a new database, made while timing is paused
        // so that only the import is measured.
        auto target = vantrel::test::openDatabase(f.dir.filePath(QStringLiteral("fresh%1").arg(n++)), f.clock);
        state.ResumeTiming();
        if (!vantrel::DataTransfer::importJson(*target, f.file).ok)
            state.SkipWithError("the import failed");
    }
    counters(state, f, peak);
}

// The file into the database it came from: every row is already there.
static void BM_ImportAllPresent(benchmark::State& state)
{
    Filled& f = filled(int(state.range(0)));
    PeakGrowth peak;
    for (auto _ : state)
        if (!vantrel::DataTransfer::importJson(*f.db, f.file).ok)
            state.SkipWithError("the import failed");
    counters(state, f, peak);
}

BENCHMARK(BM_Export)->ArgName("years")->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportFresh)->ArgName("years")->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);
// One iteration only, and no three-year case.
BENCHMARK(BM_ImportAllPresent)->ArgName("years")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
