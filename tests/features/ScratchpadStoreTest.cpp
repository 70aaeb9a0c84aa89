#include "ManualClock.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "features/scratchpad/ScratchpadTab.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace std::chrono_literals;
using vantrel::ScratchpadStore;

namespace {

class ScratchpadStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        db = vantrel::Database::open(dir.path(), clock);
        // Count every statement that changes the note.
        sqlite3_update_hook(db->queue().getHandle(),
                            [](void* count, int, const char*, const char* table, sqlite3_int64) {
                                if (std::string(table) == "scratchpad")
                                    ++*static_cast<int*>(count);
                            },
                            &writes);
    }
    // What the store logged (opening the database logs too).
    QStringList logged() const { return log.lines().filter(QRegularExpression("^Scratchpad")); }
    std::string stored(const char* column = "body")
    {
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
    store.setText("");
    clock.advance(1s);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(stored("updatedAt"), before);
}

TEST_F(ScratchpadStoreTest, FlushWritesAtOnceAndTheNoteIsThereNextTime)
{
    {
        ScratchpadStore store(*db, clock);
        vantrel::ScratchpadTab tab(store);
        store.setText("remember the milk");
        clock.advance(100ms);
        tab.flush();
        EXPECT_EQ(stored(), "remember the milk");
        clock.advance(1s); // the debounce finds nothing left to do
        EXPECT_EQ(writes, 1);
    }
    ScratchpadStore again(*db, clock);
    QSignalSpy changed(&again, &ScratchpadStore::textChanged);
    EXPECT_EQ(again.text(), "remember the milk");
    EXPECT_FALSE(again.hasPendingSave());
}

TEST_F(ScratchpadStoreTest, AFailedSaveKeepsTheTextAndIsRetriedOnTheNextEditOrFlush)
{
    ScratchpadStore store(*db, clock);
    db->queue().exec("PRAGMA query_only = ON"); // the file can no longer be written
    store.setText("draft");
    clock.advance(300ms);
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad save failed: ")) << logged()[0].toStdString();
    EXPECT_EQ(store.text(), "draft");
    EXPECT_FALSE(store.hasPendingSave()) << "no retry on a timer";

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
    EXPECT_EQ(logged().size(), 2);
}

TEST_F(ScratchpadStoreTest, AMissingRowShowsAnEmptyNoteAndSavesQuietly)
{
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
    db->queue().exec("DROP TABLE scratchpad");
    ScratchpadStore store(*db, clock);
    EXPECT_EQ(store.text(), "");
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad load failed: "));
}

} // namespace
