/*
 * Runs StoreWrites against a one-table SQLite store and checks four behaviours. First, direct
 * attempts that fail for a full disk, a read-only connection, a lock held by another connection or
 * a CHECK constraint. Second, records kept after a failed write and retried on a ManualClock timer
 * whose wait doubles. Third, records dropped when they can never be written. Fourth, records set
 * aside in a file at quit and brought back at the next start. The fixture's helpers provoke each
 * failure, and logged() keeps only the log lines that start with "Lines", so each test can count
 * exactly what StoreWrites reported.
 */
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "ManualClock.h"
#include "panel/StoreWrites.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::StoreWrites;

namespace {

// A tool with one kind of record: a line of text, in a table of its own.
class StoreWritesTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // The CHECK turns the body "refused" into a failure that no retry can cure, which the
        // tests use to tell a dropped record from a kept one.
        db->queue().exec("CREATE TABLE line (id INTEGER PRIMARY KEY, body TEXT NOT NULL CHECK (body <> 'refused'))");
        // Timers already pending before any StoreWrites exists. Tests compare clock.pending() with
        // this to see whether a retry timer is armed.
        idle = clock.pending();
    }
    std::unique_ptr<StoreWrites> make(QStringList folders = {})
    {
        // "Lines" begins every log line this StoreWrites writes. The folders are where kept
        // records are set aside at quit, tried in list order.
        auto writes = std::make_unique<StoreWrites>(*db, clock, "Lines", std::move(folders));
        // Registers the kind "line": its description appears in log lines and problems, and the
        // lambda writes one record from its JSON values on the connection StoreWrites hands it.
        writes->addKind("line", "save the line", [](SQLite::Database& c, const QJsonObject& v) {
            SQLite::Statement insert(c, "INSERT INTO line (body) VALUES (?)");
            vantrel::bindAll(insert, {v.value("body").toString()});
            insert.exec();
        });
        return writes;
    }
    static QJsonObject line(const QString& body) { return {{"body", body}}; }
    QStringList stored()
    {
        QStringList bodies;
        // Reads through the same connection, ordered by id, so the order in which records landed
        // shows.
        SQLite::Statement select(db->queue(), "SELECT body FROM line ORDER BY id");
        while (select.executeStep())
            bodies << QString::fromStdString(select.getColumn(0).getString());
        return bodies;
    }
    // Filters to this StoreWrites' lines, so other log output in the fixture never changes the
    // counts.
    QStringList logged() const { return log.lines().filter(QRegularExpression("^Lines")); }
    // The file may not grow: a full disk, as SQLite sees it.
    void fillDisk()
    {
        // VACUUM rebuilds the file without free pages, so any insert that needs a new page must
        // grow the file.
        db->queue().exec("VACUUM");
        const auto pages = db->queue().execAndGet("PRAGMA page_count").getInt64();
        // Capping the page count at its current value stops the file from growing, which SQLite
        // reports as a full database or disk.
        db->queue().exec("PRAGMA max_page_count = " + std::to_string(pages));
    }
    // Raises the cap again so the file can grow.
    void freeDisk() { db->queue().exec("PRAGMA max_page_count = 1073741823"); }
    // A line long enough to need a page the full file cannot have.
    static QString big(const QString& name) { return name + QString(5000, u'.'); }

    // Set in SetUp from clock.pending(); the baseline against which StoreWrites' own timers are
    // counted.
    std::size_t idle = 0;
};

TEST_F(StoreWritesTest, AFailureSaysWhatWasNotSavedAndWhyInPlainWords)
{
    // cause sets up the failure, undo removes it, body is the value inserted, and problem is the
    // text the person is expected to see.
    struct Case {
        const char* name;
        std::function<void()> cause;
        std::function<void()> undo;
        QString body;
        const char* problem;
    };
    // Declared outside the cases so the second connection, and the lock it holds, lasts from
    // cause() until undo resets it.
    std::unique_ptr<SQLite::Database> other;
    auto readOnly = [this](bool on) { db->queue().exec(on ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF"); };
    const Case cases[] = {
        {"full disk", [this] { fillDisk(); }, [this] { freeDisk(); }, big("x"),
         "Couldn't change the lines — the disk is full."},
        {"read-only file", [&] { readOnly(true); }, [&] { readOnly(false); }, "x",
         "Couldn't change the lines — the data file is read-only."},
        {"another program's lock",
         [&] {
             // A 50 ms busy timeout makes the blocked insert give up quickly instead of waiting
             // for the lock.
             db->queue().setBusyTimeout(50);
             other = std::make_unique<SQLite::Database>(db->queue().getFilename(), SQLite::OPEN_READWRITE);
             // BEGIN IMMEDIATE takes the write lock at once, so the insert on db's connection
             // finds the file busy.
             other->exec("BEGIN IMMEDIATE");
         },
         [&] { other.reset(); }, "x", "Couldn't change the lines — another program is holding the data file."},
        {"a refused value", [] {}, [] {}, "refused",
         "Couldn't change the lines — CHECK constraint failed: body <> 'refused'."},
    };
    // For each case: the first attempt fails and sets the problem, and a second identical failure
    // adds no log line. After undo, a successful attempt clears the problem. The refused case
    // stays failing, so it skips the last step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh StoreWrites per case, so neither the problem nor the memory of the last failure
        // carries over.
        auto writes = make();
        c.cause();
        auto change = [&](SQLite::Database& conn) {
            SQLite::Statement insert(conn, "INSERT INTO line (body) VALUES (?)");
            vantrel::bindAll(insert, {c.body});
            insert.exec();
        };
        // The log keeps earlier cases' lines, so counts are taken relative to this point.
        const auto before = logged().size();
        EXPECT_FALSE(writes->attempt("change the lines", change));
        EXPECT_EQ(writes->problem(), c.problem);
        EXPECT_FALSE(writes->attempt("change the lines", change));
        ASSERT_EQ(logged().size(), before + 1) << "the same failure again says nothing new";
        EXPECT_TRUE(logged().last().startsWith("Lines: couldn't change the lines: ")) << logged().last().toStdString();
        c.undo();
        if (QString(c.body) != "refused") {
            EXPECT_TRUE(writes->attempt("change the lines", change));
            EXPECT_EQ(writes->problem(), "") << "a write that went through puts the line away";
        }
    }
    // dismiss clears the problem even though query_only is still on and the cause remains.
    auto writes = make();
    db->queue().exec("PRAGMA query_only = ON");
    writes->attempt("change the lines", [](SQLite::Database& c) { c.exec("DELETE FROM line"); });
    writes->dismiss();
    EXPECT_EQ(writes->problem(), "");
}

TEST_F(StoreWritesTest, KeptRecordsLandInOrderOnAGrowingWaitAndNoTimerRunsWithoutThem)
{
    auto writes = make();
    // recordsLanded is expected once for a whole batch landed by one retry, not once per record.
    QSignalSpy landed(writes.get(), &StoreWrites::recordsLanded);
    // A record that is written at once returns true and arms no timer.
    EXPECT_TRUE(writes->record("line", line("before")));
    EXPECT_EQ(clock.pending(), idle);

    fillDisk();
    // Each big line needs a new page, so each record call fails on the full disk, returns false
    // and keeps its record.
    for (const char* name : {"one", "two", "three"})
        EXPECT_FALSE(writes->record("line", line(big(name))));
    EXPECT_EQ(clock.pending(), idle + 1) << "one retry for all of them";
    EXPECT_EQ(writes->problem(), "Couldn't save 3 entries yet — the disk is full. They are kept and tried again.");
    ASSERT_EQ(logged().size(), 3) << "a line for each record";
    // The count in parentheses grows with each kept record: 1 for the first, 3 for the third.
    EXPECT_EQ(logged()[0], "Lines: couldn't save the line; kept it to try again (1 waiting): database or disk is full");
    EXPECT_EQ(logged()[2], "Lines: couldn't save the line; kept it to try again (3 waiting): database or disk is full");

    // Tried after 5, 10 and 20 s, quietly.
    clock.advance(35s);
    // Retries at 5, 15 and 35 s after the failures all fail without logging. The next wait is 40
    // s, so the retry falls at 75 s: after 35 + 39 = 74 s nothing has landed, and one more second
    // lands all three in order.
    EXPECT_EQ(logged().size(), 3);
    freeDisk();
    clock.advance(39s);
    EXPECT_EQ(stored(), QStringList{"before"}) << "the wait has grown to 40 s";
    clock.advance(1s);
    EXPECT_EQ(stored(), (QStringList{"before", big("one"), big("two"), big("three")}));
    EXPECT_EQ(landed.count(), 1);
    EXPECT_EQ(writes->problem(), "");
    EXPECT_EQ(logged().last(), "Lines: saved 3 kept records");
    // With nothing kept, no timer stays armed.
    EXPECT_EQ(clock.pending(), idle);

    // The wait starts short again.
    fillDisk();
    // After a success the wait is back to 5 s, so one retry 5 s later writes the fifth line.
    writes->record("line", line(big("four")));
    freeDisk();
    clock.advance(5s);
    EXPECT_EQ(stored().size(), 5);
}

TEST_F(StoreWritesTest, ARecordThatCanNeverBeWrittenIsDroppedWithItsValuesLoggedAndTheRestGoOn)
{
    auto writes = make();
    // query_only makes both writes fail in a way that keeps them. At the retry the connection is
    // writable again: "refused" breaks the CHECK and is dropped with its JSON values logged, while
    // "fine" is still written.
    db->queue().exec("PRAGMA query_only = ON");
    writes->record("line", line("refused"));
    writes->record("line", line("fine"));
    db->queue().exec("PRAGMA query_only = OFF");
    clock.advance(5s);
    EXPECT_EQ(stored(), QStringList{"fine"});
    // The dropped record is not kept, so nothing is pending.
    EXPECT_FALSE(writes->hasPending());
    EXPECT_TRUE(logged().contains(
        "Lines: couldn't save the line; dropped {\"body\":\"refused\"}: CHECK constraint failed: body <> 'refused'"))
        << logged().join('\n').toStdString();
    EXPECT_EQ(writes->problem(), "Couldn't save the line — CHECK constraint failed: body <> 'refused'.")
        << "the person learns that one was not saved";
    // No timer is left once the only kept record is dropped and the other written.
    EXPECT_EQ(clock.pending(), idle);
}

TEST_F(StoreWritesTest, RecordsStillKeptAtQuitAreSetAsideAndWrittenFirstAtTheNextStart)
{
    // The values 0 and 1 double as indexes into folders, used below as folders[c.keptIn].
    enum Where { Cache, Runtime, Nowhere };
    struct Case {
        const char* name;
        bool cacheUsable, runtimeUsable;
        Where keptIn;
    } cases[] = {
        {"cache", true, true, Cache},
        {"cache unusable", false, true, Runtime},
        {"nowhere", false, false, Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is shared across cases, so it is emptied each time.
        db->queue().exec("DELETE FROM line");
        QTemporaryDir aside;
        // Cache folder first, runtime folder second: the order in which a place to keep records is
        // tried.
        const QStringList folders{aside.filePath("cache/Vantrel"), aside.filePath("runtime/Vantrel")};
        // A file where the folder should be cannot hold anything.
        for (int i : {0, 1}) {
            // A folder is made unusable by creating a plain file at its path.
            if (!(i == 0 ? c.cacheUsable : c.runtimeUsable)) {
                QDir().mkpath(QFileInfo(folders[i]).absolutePath());
                QFile(folders[i]).open(QIODevice::WriteOnly);
            }
        }
        {
            auto writes = make(folders);
            fillDisk();
            writes->record("line", line(big("first")));
            writes->record("line", line(big("second")));
            // Flushing with records still kept writes them to lines-unsaved.json in the first
            // usable folder. When no folder can take them, they go into the log line itself.
            writes->flush(); // quitting
        }
        freeDisk();
        // With no file, the records' kind and values are logged as JSON so they are not lost.
        if (c.keptIn == Nowhere) {
            EXPECT_TRUE(logged().last().startsWith("Lines: 2 records could not be saved or kept in a file: "
                                                   "[{\"kind\":\"line\",\"values\":{\"body\":\"first."))
                << "the log holds them: " << logged().last().left(120).toStdString();
            continue;
        }
        const QString file = folders[c.keptIn] + "/lines-unsaved.json";
        ASSERT_TRUE(QFile::exists(file));
        // The kept file is readable and writable by its owner only.
        EXPECT_EQ(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                                | QFileDevice::WriteUser)
            << "the user's alone";
        EXPECT_EQ(logged().last(), "Lines: 2 records could not be saved; kept them in " + file);
        EXPECT_TRUE(stored().isEmpty());

        // The next start, with the disk still full: nothing is lost, and the
        // file still holds all of them should this run end abruptly.
        fillDisk();
        {
            auto writes = make(folders);
            writes->restore();
            EXPECT_EQ(writes->pending().size(), 2u);
            EXPECT_TRUE(QFile::exists(file));
        }
        freeDisk();
        auto writes = make(folders);
        writes->restore();
        writes->record("line", line("after the start"));
        // Restored records are written before the new record that follows them.
        EXPECT_EQ(stored(), (QStringList{big("first"), big("second"), "after the start"}));
        EXPECT_FALSE(QFile::exists(file)) << "gone once written";
        EXPECT_TRUE(logged().contains("Lines: brought back 2 records kept at the last quit from " + file));
    }
}

} // namespace
