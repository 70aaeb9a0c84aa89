/*
 * Times ClipboardStore in four situations. The first is an add into a full history of short texts,
 * and the second an add into a full history of texts of about a million characters each, which
 * also reports how much resident memory grows. The third is a poll of an unchanged fake
 * pasteboard. The last is a real copy by an xclip process, timed until the store lists it. The
 * first three share Fixture, which wires the store to a temporary database, a manual clock,
 * in-memory defaults and a fake pasteboard. The last builds the same chain around the
 * application's clipboard.
 */
#include "TestDatabase.h"
#include "FakePasteboard.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "ResidentMemory.h"
#include "features/clipboard/ClipboardStore.h"
#include "platform/x11/QtClipboardPasteboard.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Members are built in declaration order and destroyed in reverse. So the store, declared last,
// goes before the database it was given, and the database goes before its temporary folder.
struct Fixture {
    Fixture()
    {
        db = vantrel::test::openDatabase(dir.path(), clock);
        store = std::make_unique<vantrel::ClipboardStore>(*db, pasteboard, clock, defaults);
    }
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakePasteboard pasteboard;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::ClipboardStore> store;
};

} // namespace

// A copy arriving when the history is full: the write and the reload.
static void BM_AddIntoFullHistory(benchmark::State& state)
{
    Fixture f;
    // Filled before timing, so every timed add meets a history already at maxItems.
    for (int i = 0; i < vantrel::ClipboardStore::maxItems; ++i) {
        f.clock.advance(1ms);
        f.store->add(vantrel::ClipboardItem::Kind::Text, QString("entry %1 ").arg(i).repeated(20));
    }
    // The counter keeps each timed text distinct, so no add can be taken for a repeat of an
    // earlier one.
    int n = 0;
    for (auto _ : state) {
        f.clock.advance(1ms);
        f.store->add(vantrel::ClipboardItem::Kind::Text, QString("new %1").arg(n++));
    }
}
BENCHMARK(BM_AddIntoFullHistory)->Unit(benchmark::kMicrosecond);

// A copy arriving when the history holds 500 entries of 1 MB: the repeat
// check must not read them. Also reports the resident memory the full
// history costs the process, held as the store holds it.
static void BM_AddIntoHistoryOfLargeEntries(benchmark::State& state)
{
    // Read before the fixture is made, so the counter covers the database, the store and every
    // stored entry.
    const qint64 before = vantrel::test::residentBytes();
    auto f = std::make_unique<Fixture>();
    for (int i = 0; i < vantrel::ClipboardStore::maxItems; ++i) {
        f->clock.advance(1ms);
        QString text = QString("entry %1 ").arg(i);
        // Pads each text to 1,000,000 characters: for i = 3, "entry 3 " is 8 characters followed
        // by 999,992 copies of 'd'.
        text += QString(1'000'000 - text.size(), QChar(u'a' + i % 26));
        f->store->add(vantrel::ClipboardItem::Kind::Text, text);
    }
    // 1 << 20 is 1,048,576, so the growth is given in MiB.
    state.counters["resident MiB"] = double(vantrel::test::residentBytes() - before) / (1 << 20);
    int n = 0;
    for (auto _ : state) {
        f->clock.advance(1ms);
        f->store->add(vantrel::ClipboardItem::Kind::Text, QString("new %1").arg(n++));
    }
}
BENCHMARK(BM_AddIntoHistoryOfLargeEntries)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The poll when nothing changed.
static void BM_CheckUnchanged(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        f.store->checkPasteboard();
}
BENCHMARK(BM_CheckUnchanged);

// Another process copies (a new xclip is started: its start-up is included)
// until the entry is stored. Needs an X display.
static void BM_CopyElsewhereToStored(benchmark::State& state)
{
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("needs an X display");
        return;
    }
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    vantrel::QtClipboardPasteboard pasteboard(*QGuiApplication::clipboard());
    vantrel::test::MemoryDefaults defaults;
    vantrel::ClipboardStore store(*db, pasteboard, clock, defaults);
    int n = 0;
    for (auto _ : state) {
        const QString text = QString("latency probe %1").arg(n++);
        QProcess xclip;
        QElapsedTimer timer;
        timer.start();
        // Closing the write channel after the text ends xclip's input, so the text is the whole
        // selection it offers.
        xclip.start("xclip", {"-selection", "clipboard"});
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        // Processes events for up to 5 s until the front entry's preview is the text just copied.
        const bool stored = QTest::qWaitFor(
            [&] { return !store.items().empty() && store.items().front().preview == text; }, 5000);
        // The time is recorded even when the wait ran out; such an iteration is then marked
        // skipped.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!stored)
            state.SkipWithError("not recorded");
        xclip.waitForFinished(1000);
    }
}
BENCHMARK(BM_CopyElsewhereToStored)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
