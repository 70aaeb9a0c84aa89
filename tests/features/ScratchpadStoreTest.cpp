/*
 * Checks ScratchpadStore, which keeps one note in row 1 of the scratchpad table. Edits are saved
 * 300 ms after the last change, and failed saves are retried with growing waits. When a flush at
 * quit cannot reach the database, the text goes to a file in the first usable of the given folders
 * and is restored at the next start. The fixture counts changes to the table through an SQLite
 * update hook and fakes a full disk by capping the page count. ManualClock drives all timing.
 */
#include "TestDatabase.h"
#include "ManualClock.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "features/scratchpad/ScratchpadFeature.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace std::chrono_literals;
using vantrel::ScratchpadStore;

namespace {

class ScratchpadStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        db = vantrel::test::openDatabase(dir.path(), clock);
        // Count every statement that changes the note.
        sqlite3_update_hook(db->queue().getHandle(),
                            [](void* count, int, const char*, const char* table, sqlite3_int64) {
                                // The hook fires for changes to any table, so only changes to the
                                // scratchpad table add to `writes`, passed in as the hook's user
                                // data.
                                if (std::string(table) == "scratchpad")
                                    ++*static_cast<int*>(count);
                            },
                            &writes);
    }
    // What the store logged (opening the database logs too).
    QStringList logged() const { return log.lines().filter(QRegularExpression("^Scratchpad")); }
    // The file may not grow: a full disk, as SQLite sees it.
    void fillDisk()
    {
        // After VACUUM every page is in use, so capping max_page_count at the current count makes
        // any growth fail with "database or disk is full".
        db->queue().exec("VACUUM"); // no free pages left to reuse
        const auto pages = db->queue().execAndGet("PRAGMA page_count").getInt64();
        db->queue().exec("PRAGMA max_page_count = " + std::to_string(pages));
    }
    // Lifts the page cap again so writes can grow the file.
    void freeDisk() { db->queue().exec("PRAGMA max_page_count = 1073741823"); }
    static QString read(const QString& path)
    {
        QFile f(path);
        // Returns an empty string when the file cannot be opened, such as after it has been
        // removed.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    std::string stored(const char* column = "body")
    {
        // Reads one column of the note row as text. The default is the note body.
        return db->queue().execAndGet(std::string("SELECT ") + column + " FROM scratchpad WHERE id = 1").getString();
    }

    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::SystemLog::Capture log;
    std::unique_ptr<vantrel::Database> db;
    int writes = 0;
};

TEST_F(ScratchpadStoreTest, ABurstOfTypingIsSavedOnce300msAfterTheLastKey)
{
    ScratchpadStore store(*db, clock);
    EXPECT_EQ(store.text(), "");
    const QDateTime start = clock.now();
    // The last edit lands at 200 ms. After the loop the clock stands at 250 ms, so the save is due
    // at 200 + 300 = 500 ms: not at 499, but at 500.
    for (const char* text : {"h", "he", "hel", "hell", "hello"}) {
        store.setText(text);
        clock.advance(50ms);
    }
    clock.advance(249ms);
    EXPECT_EQ(writes, 0);
    clock.advance(1ms);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored(), "hello");
    EXPECT_EQ(QString::fromStdString(stored("updatedAt")),
              vantrel::DateTimeText::format(start.addMSecs(4 * 50 + 300)));
    clock.advance(5s);
    EXPECT_EQ(writes, 1);
}

TEST_F(ScratchpadStoreTest, TypingAndDeletingAgainWritesNothing)
{
    ScratchpadStore store(*db, clock);
    const auto before = stored("updatedAt");
    store.setText("x");
    clock.advance(100ms);
    // The note returns to the saved empty text before the debounce fires, so nothing is written
    // and updatedAt keeps its value.
    store.setText("");
    clock.advance(1s);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(stored("updatedAt"), before);
}

TEST_F(ScratchpadStoreTest, FlushWritesAtOnceAndTheNoteIsThereNextTime)
{
    {
        ScratchpadStore store(*db, clock);
        // The scratchpad feature's tab is built on this store, and its flush() saves at once.
        std::unique_ptr<vantrel::NotchTab> tab(vantrel::makeTab(vantrel::scratchpadFeature(), &store));
        store.setText("remember the milk");
        clock.advance(100ms);
        tab->flush();
        EXPECT_EQ(stored(), "remember the milk");
        clock.advance(1s); // the debounce finds nothing left to do
        EXPECT_EQ(writes, 1);
    }
    ScratchpadStore again(*db, clock);
    QSignalSpy changed(&again, &ScratchpadStore::textChanged);
    EXPECT_EQ(again.text(), "remember the milk");
    // A freshly loaded note has nothing waiting to be saved.
    EXPECT_FALSE(again.hasPendingSave());
}

TEST_F(ScratchpadStoreTest, AFailedSaveKeepsTheTextAndIsRetriedOnTheNextEditOrFlush)
{
    ScratchpadStore store(*db, clock);
    db->queue().exec("PRAGMA query_only = ON"); // the file can no longer be written
    store.setText("draft");
    clock.advance(300ms);
    // The first failure is logged once, and the typed text stays in memory.
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad: couldn't save the note: ")) << logged()[0].toStdString();
    EXPECT_EQ(store.text(), "draft");
    EXPECT_TRUE(store.hasPendingSave()) << "tried again later";

    db->queue().exec("PRAGMA query_only = OFF");
    store.setText("draft 2");
    clock.advance(300ms);
    EXPECT_EQ(stored(), "draft 2");

    db->queue().exec("PRAGMA query_only = ON");
    store.setText("draft 3");
    clock.advance(300ms);
    db->queue().exec("PRAGMA query_only = OFF");
    store.saveNow(); // the flush at quit
    EXPECT_EQ(stored(), "draft 3");
    // Two logged failures: the first save and the save of "draft 3". The save of "draft 2" and the
    // saveNow() call succeeded.
    EXPECT_EQ(logged().size(), 2);
}

TEST_F(ScratchpadStoreTest, TextTypedWhileTheDiskIsFullIsSavedOnceSpaceReturns)
{
    ScratchpadStore store(*db, clock);
    fillDisk();
    // Twenty thousand characters cannot fit in the pages already allocated, so the save must grow
    // the file.
    const QString note(20000, u'n'); // needs pages the file cannot have
    store.setText(note);
    clock.advance(300ms);
    EXPECT_EQ(logged(), QStringList{"Scratchpad: couldn't save the note: database or disk is full"});
    EXPECT_EQ(store.text(), note);

    // Retries after 5, 10 and 20 s fail again without filling the log.
    clock.advance(35s);
    EXPECT_EQ(logged().size(), 1);
    EXPECT_TRUE(store.hasPendingSave());

    freeDisk();
    // The retries ran at 5, 10 and 20 s after the failure, 35 s in all. The next waits 40 s, so it
    // comes at 75 s: after the space returns at 35 s, 39 s is too soon and 1 s more saves the
    // note.
    clock.advance(39s);
    EXPECT_EQ(stored(), "") << "the wait keeps growing (40 s now)";
    clock.advance(1s);
    EXPECT_EQ(QString::fromStdString(stored()), note);
    EXPECT_FALSE(store.hasPendingSave());
    EXPECT_EQ(logged().size(), 1);
}

TEST_F(ScratchpadStoreTest, TextUnsavedAtQuitIsKeptInAFileAndBroughtBackAtTheNextStart)
{
    enum Where { Cache, Runtime, Nowhere };
    struct Case {
        const char* name;
        bool cacheUsable, runtimeUsable;
        Where keptIn;
    } cases[] = {
        {"cache", true, true, Cache},
        {"cache on the full disk", false, true, Runtime},
        {"nowhere", false, false, Nowhere},
    };
    const QString typed = "typed on a full disk, " + QString(20000, u'x');
    for (const Case& c : cases) {
        QTemporaryDir aside;
        // Indexed by `Where`: 0 is the cache folder, 1 the runtime folder.
        const QStringList folders{aside.filePath("cache/Vantrel"), aside.filePath("runtime/Vantrel")};
        // A file where the folder should be cannot hold anything.
        for (int i : {0, 1}) {
            if (!(i == 0 ? c.cacheUsable : c.runtimeUsable)) {
                // Creates the parent folder and then an empty plain file at the folder's own path,
                // so nothing can be kept there.
                QDir().mkpath(QFileInfo(folders[i]).absolutePath());
                QFile(folders[i]).open(QIODevice::WriteOnly);
            }
        }
        {
            ScratchpadStore store(*db, clock, folders);
            std::unique_ptr<vantrel::NotchTab> tab(vantrel::makeTab(vantrel::scratchpadFeature(), &store));
            // The disk fills after the store has loaded, so only the typed text is affected. The
            // database is shared across cases, and each case frees the disk again.
            fillDisk();
            store.setText(typed);
            clock.advance(100ms);
            tab->flush(); // quitting
        }
        freeDisk();
        if (c.keptIn == Nowhere) {
            EXPECT_EQ(logged().last(), "Scratchpad could not be saved or kept in a file; the unsaved text is lost");
            continue;
        }
        const QString file = folders[c.keptIn] + "/scratchpad-unsaved.txt";
        EXPECT_EQ(logged().last(), "Scratchpad could not be saved; kept the text in " + file) << c.name;
        EXPECT_EQ(read(file), typed) << c.name;
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        // The kept file is readable and writable by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;

        // The next store loads the text from the file, saves it after the usual 300 ms debounce,
        // and then deletes the file.
        ScratchpadStore again(*db, clock, folders);
        EXPECT_EQ(again.text(), typed) << c.name;
        EXPECT_EQ(logged().last(), "Scratchpad restored unsaved text from " + file) << c.name;
        clock.advance(300ms);
        EXPECT_EQ(QString::fromStdString(stored()), typed) << c.name;
        EXPECT_FALSE(QFile::exists(file)) << c.name << ": gone once saved";
        // Empties the note so the next case starts from the same row state.
        db->queue().exec("UPDATE scratchpad SET body = ''");
    }
}

TEST_F(ScratchpadStoreTest, AMissingRowShowsAnEmptyNoteAndSavesQuietly)
{
    // Without row 1 the note loads empty, and the save neither logs nor adds a row.
    db->queue().exec("DELETE FROM scratchpad");
    ScratchpadStore store(*db, clock);
    EXPECT_EQ(store.text(), "");
    store.setText("lost");
    clock.advance(300ms);
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM scratchpad").getInt(), 0);
}

TEST_F(ScratchpadStoreTest, AFailedLoadIsLoggedAndShowsAnEmptyNote)
{
    // With the table gone, loading fails, is logged once, and the note shows empty.
    db->queue().exec("DROP TABLE scratchpad");
    ScratchpadStore store(*db, clock);
    EXPECT_EQ(store.text(), "");
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad load failed: "));
}

} // namespace
