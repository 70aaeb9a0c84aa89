/*
 * Exercises ScratchpadStore and NotePieces against a real test database, with a manual clock that
 * fires the store's save and retry timers only when a test advances it. The fixture installs an
 * SQLite update hook that counts changes to the scratchpad table, so a test can tell a debounced
 * save from no save at all, and it reads the stored row back directly. Failures are forced from
 * outside the store: query_only makes writes fail, and capping the page count stops the file from
 * growing, as on a full disk. NotePiecesTest reuses the fixture to check that the note is cut into
 * bounded pieces that join back into the store's text, and that edits made through the pieces
 * reach the store.
 */
#include "FeatureOver.h"
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "ManualClock.h"
#include "features/scratchpad/NotePieces.h"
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

// Each test builds its own ScratchpadStore on the fixture's db and clock; the fixture only adds
// ways to watch and disturb the database underneath it.
class ScratchpadStoreTest : public vantrel::test::DatabaseFixture {
protected:
    // sqlite3_update_hook calls back once for each row inserted, updated or deleted on this
    // connection, passing the table name and the pointer given last. Here that pointer is &writes,
    // so the capture-free lambda, which converts to the C callback, increments the fixture's
    // counter. Installing the hook replaces any hook already on the connection.
    void SetUp() override
    {
        // Count every statement that changes the note.
        sqlite3_update_hook(db->queue().getHandle(),
                            [](void* count, int, const char*, const char* table, sqlite3_int64) {
                                // Only the scratchpad table counts; a change to any other table
                                // leaves writes as it is.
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
        db->queue().exec("VACUUM"); // no free pages left to reuse
        // After VACUUM every page is in use, so page_count is the file's whole size. Making that
        // the cap leaves SQLite no page to add, and a write that needs one fails with "database or
        // disk is full".
        const auto pages = db->queue().execAndGet("PRAGMA page_count").getInt64();
        db->queue().exec("PRAGMA max_page_count = " + std::to_string(pages));
    }
    // Lifts the cap far above any size these tests reach, so the next write can grow the file
    // again.
    void freeDisk() { db->queue().exec("PRAGMA max_page_count = 1073741823"); }
    // Returns an empty string when the file can't be opened, so a missing file reads as empty
    // instead of failing the test here.
    static QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Reads one column of the note row, id 1, as text. The column name is pasted into the SQL, so
    // callers pass only literal names such as body or updatedAt.
    std::string stored(const char* column = "body")
    {
        return db->queue().execAndGet(std::string("SELECT ") + column + " FROM scratchpad WHERE id = 1").getString();
    }

    // Rows of scratchpad changed since SetUp. Tests compare it before and after an action instead
    // of resetting it.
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
    // Keys land at 0, 50, 100, 150 and 200 ms, and the loop ends at 250 ms. The extra 249 ms
    // reaches 499 ms with nothing written; the last 1 ms reaches 500 ms, 300 ms after the last
    // key, and exactly one write stores the final text.
    clock.advance(249ms);
    EXPECT_EQ(writes, 0);
    clock.advance(1ms);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored(), "hello");
    // updatedAt holds the clock time of the save, not of the first key: start plus 4 × 50 + 300 =
    // 500 ms, in DateTimeText's format.
    EXPECT_EQ(QString::fromStdString(stored("updatedAt")),
              vantrel::DateTimeText::format(start.addMSecs(4 * 50 + 300)));
    // Five more seconds bring no second write: one burst of typing gives one save.
    clock.advance(5s);
    EXPECT_EQ(writes, 1);
}

TEST_F(ScratchpadStoreTest, TypingAndDeletingAgainWritesNothing)
{
    ScratchpadStore store(*db, clock);
    const auto before = stored("updatedAt");
    store.setText("x");
    clock.advance(100ms);
    // Going back to the text already stored before the delay ends leaves nothing to save. The row
    // isn't written and updatedAt keeps its old value.
    store.setText("");
    clock.advance(1s);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(stored("updatedAt"), before);
}

TEST_F(ScratchpadStoreTest, FlushWritesAtOnceAndTheNoteIsThereNextTime)
{
    {
        ScratchpadStore store(*db, clock);
        auto tab = vantrel::test::featureTab<vantrel::ScratchpadFeature>(&store);
        store.setText("remember the milk");
        clock.advance(100ms);
        // The tab's flush writes the pending text at once, 200 ms before the debounce would have.
        tab->flush();
        EXPECT_EQ(stored(), "remember the milk");
        clock.advance(1s); // the debounce finds nothing left to do
        EXPECT_EQ(writes, 1);
    }
    // A second store on the same database starts from the saved row, so the note outlives the
    // first store, and it has nothing of its own to save yet.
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
    // Exactly one log line, whose text goes on with the database's own error message.
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad: couldn't save the note: ")) << logged()[0].toStdString();
    EXPECT_EQ(store.text(), "draft");
    EXPECT_TRUE(store.hasPendingSave()) << "tried again later";

    // With writes allowed again, the next edit saves after the usual 300 ms.
    db->queue().exec("PRAGMA query_only = OFF");
    store.setText("draft 2");
    clock.advance(300ms);
    EXPECT_EQ(stored(), "draft 2");

    // A new failure after a successful save is logged again; it is the second of the two lines
    // counted below. saveNow then writes the kept text without waiting for a retry.
    db->queue().exec("PRAGMA query_only = ON");
    store.setText("draft 3");
    clock.advance(300ms);
    db->queue().exec("PRAGMA query_only = OFF");
    store.saveNow(); // the flush at quit
    EXPECT_EQ(stored(), "draft 3");
    EXPECT_EQ(logged().size(), 2);
}

TEST_F(ScratchpadStoreTest, TextTypedWhileTheDiskIsFullIsSavedOnceSpaceReturns)
{
    ScratchpadStore store(*db, clock);
    // The disk fills only after the store is built, so loading the note still works and only the
    // save fails.
    fillDisk();
    const QString note(20000, u'n'); // needs pages the file cannot have
    store.setText(note);
    clock.advance(300ms);
    EXPECT_EQ(logged(), QStringList{"Scratchpad: couldn't save the note: database or disk is full"});
    EXPECT_EQ(store.text(), note);

    // Retries after 5, 10 and 20 s fail again without filling the log.
    clock.advance(35s);
    // The failure at 0.3 s is followed by retries at 5.3, 15.3 and 35.3 s, so advancing 35 s lands
    // on the third. None of them adds a log line.
    EXPECT_EQ(logged().size(), 1);
    EXPECT_TRUE(store.hasPendingSave());

    freeDisk();
    // The next wait doubles to 40 s, so the retry falls at 75.3 s. 39 s more reaches 74.3 s with
    // the row still empty, though space came back before; the final second brings the save.
    clock.advance(39s);
    EXPECT_EQ(stored(), "") << "the wait keeps growing (40 s now)";
    clock.advance(1s);
    EXPECT_EQ(QString::fromStdString(stored()), note);
    // Success ends the pending save and, like the retries, logs nothing.
    EXPECT_FALSE(store.hasPendingSave());
    EXPECT_EQ(logged().size(), 1);
}

TEST_F(ScratchpadStoreTest, TextUnsavedAtQuitIsKeptInAFileAndBroughtBackAtTheNextStart)
{
    // Cache and Runtime double as indexes into folders when the path of the kept file is built.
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
    // Twenty thousand characters need more pages than the capped file can have, so the save at
    // quit fails.
    const QString typed = "typed on a full disk, " + QString(20000, u'x');
    for (const Case& c : cases) {
        // A fresh temporary directory for each case, removed at the end of the iteration, so no
        // file from one case reaches the next.
        QTemporaryDir aside;
        // Passed to the store in this order, which is the order it tries when keeping the text:
        // cache first, runtime when cache can't be used.
        const QStringList folders{aside.filePath("cache/Vantrel"), aside.filePath("runtime/Vantrel")};
        // A file where the folder should be cannot hold anything.
        for (int i : {0, 1}) {
            if (!(i == 0 ? c.cacheUsable : c.runtimeUsable)) {
                QDir().mkpath(QFileInfo(folders[i]).absolutePath());
                // Opening for writing creates an empty file at the folder's path, after its parent
                // was made, so the store cannot make a folder there.
                QFile(folders[i]).open(QIODevice::WriteOnly);
            }
        }
        {
            // The inner block destroys the store and its tab right after the flush, so the file
            // must already hold the text when the block ends.
            ScratchpadStore store(*db, clock, folders);
            auto tab = vantrel::test::featureTab<vantrel::ScratchpadFeature>(&store);
            // The disk fills only after the store has loaded, as in the disk-full test.
            fillDisk();
            store.setText(typed);
            clock.advance(100ms);
            tab->flush(); // quitting
        }
        // Space comes back before anything is checked, so the restore and the save below can
        // succeed.
        freeDisk();
        if (c.keptIn == Nowhere) {
            // When neither folder can take the file, the store logs that the text is lost, and
            // there is nothing to restore.
            EXPECT_EQ(logged().last(), "Scratchpad could not be saved or kept in a file; the unsaved text is lost");
            continue;
        }
        const QString file = folders[c.keptIn] + "/scratchpad-unsaved.txt";
        EXPECT_EQ(logged().last(), "Scratchpad could not be saved; kept the text in " + file) << c.name;
        EXPECT_EQ(read(file), typed) << c.name;
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        // Only the owner's read and write bits may be set: the mode must be exactly 0600.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;

        // A new store takes the kept file over the empty row and logs where the text came from. It
        // saves the text after the usual 300 ms, and once saved the file is gone.
        ScratchpadStore again(*db, clock, folders);
        EXPECT_EQ(again.text(), typed) << c.name;
        EXPECT_EQ(logged().last(), "Scratchpad restored unsaved text from " + file) << c.name;
        clock.advance(300ms);
        EXPECT_EQ(QString::fromStdString(stored()), typed) << c.name;
        EXPECT_FALSE(QFile::exists(file)) << c.name << ": gone once saved";
        // Clears the saved note so the next case starts from an empty body.
        db->queue().exec("UPDATE scratchpad SET body = ''");
    }
}

TEST_F(ScratchpadStoreTest, AMissingRowShowsAnEmptyNoteAndSavesQuietly)
{
    // With no row to write into, the note starts empty. The save after 300 ms neither logs nor
    // adds a row, so the table stays empty.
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
    // Dropping the table makes the store's read fail. The store logs once and shows an empty note.
    db->queue().exec("DROP TABLE scratchpad");
    ScratchpadStore store(*db, clock);
    EXPECT_EQ(store.text(), "");
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged()[0].startsWith("Scratchpad load failed: "));
}

TEST_F(ScratchpadStoreTest, LinesAddedFromOutsideAreBoundedAndARefusalChangesNothing)
{
    using Error = vantrel::CommandReply::Error;
    const qsizetype line = ScratchpadStore::maxAddedLine;
    // The bounds, as the messages show, are 1,000,000 characters for one added line and 8,000,000
    // for the note with the line added. A 7,000,000-character note plus the one character
    // appendLine puts between them plus 1,000,000 comes to 8,000,001 and is refused. One character
    // less, 6,999,999 + 1 + 1,000,000, is exactly 8,000,000 and is taken.
    struct Case {
        const char* name;
        qsizetype noteBefore, added;
        Error error;
        const char* message;
    } cases[] = {
        {"a line just too long", 10, line + 1, Error::InvalidArgument,
         "The line to add has 1000001 characters; at most 1000000 are added at once"},
        {"ten million characters", 0, 10'000'000, Error::InvalidArgument,
         "The line to add has 10000000 characters; at most 1000000 are added at once"},
        {"a note that would pass its bound", ScratchpadStore::maxNoteForAdding - line, line, Error::Failed,
         "The scratchpad holds 7000000 characters; lines are added only while it stays within 8000000"},
        {"the longest line into a note that just takes it", ScratchpadStore::maxNoteForAdding - line - 1, line,
         Error::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchpadStore store(*db, clock);
        const QString before(c.noteBefore, u'n');
        store.setText(before);
        // Saving the starting note first puts its write before writesBefore, so the later count
        // shows only what appendLine wrote.
        store.saveNow();
        const int writesBefore = writes;
        const auto reply = store.appendLine(QString(c.added, u'a'));
        EXPECT_EQ(reply.error, c.error);
        EXPECT_EQ(reply.message, c.message);
        // A refused line changes neither the text in memory nor the row.
        if (c.error != Error::None) {
            EXPECT_EQ(store.text(), before);
            EXPECT_EQ(writes, writesBefore);
        } else {
            // An accepted line is written straight away, with no clock advance. The stored note
            // grows by the line plus one character between them.
            EXPECT_EQ(stored().size(), size_t(c.noteBefore + 1 + c.added));
        }
    }
}

// The note as the scratchpad view shows it: cut into pieces so that an
// editor only ever holds a few thousand characters.
class NotePiecesTest : public ScratchpadStoreTest {
protected:
    // Builds a line of exactly length characters with no line break, from a repeated JSON-like
    // record, so the cutter has to split inside a line.
    static QString longLine(qsizetype length)
    {
        QString text;
        while (text.size() < length)
            text += QStringLiteral(R"({"id":12345,"name":"Ann","tags":["a","b"]},)");
        return text.left(length);
    }
    // Every piece within its bounds, none starting inside a character.
    static void expectWithinBounds(const QList<vantrel::NotePieces::Piece>& pieces)
    {
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.text.size(), 2 * vantrel::NotePieces::pieceLength);
            for (const QString& line : piece.text.split(u'\n'))
                EXPECT_LE(line.size(), 2 * vantrel::NotePieces::lineLength);
            if (!piece.text.isEmpty()) {
                // Checking the first unit is enough: a low surrogate there would be the second
                // half of a pair whose first half ended the previous piece.
                EXPECT_FALSE(piece.text.front().isLowSurrogate());
            }
        }
    }
};

TEST_F(NotePiecesTest, AnyTextIsCutIntoBoundedPiecesThatJoinBackIntoIt)
{
    using vantrel::NotePieces;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
    const QString accent = QString::fromUtf8("e\xCC\x81");          // e and a combining mark
    struct Case {
        const char* name;
        QString text;
        qsizetype maxPieces;
    } cases[] = {
        {"empty", "", 1},
        {"a short note", "buy milk\ncall Ann\n", 1},
        {"only a line break", "\n", 1},
        {"minified JSON, 1.3 MB", longLine(1'300'000), 343},
        {"many short lines", QString("a line of some forty characters, or so\n").repeated(50'000), 123},
        {"a long line among short ones", "first\n" + longLine(10'000) + "\nlast\n", 4},
        {"no break anywhere", QString(9'000, u'x'), 3},
        {"pairs at every cut", emoji.repeated(10'000), 6},
        {"combining marks at every cut", accent.repeated(10'000), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For each case, join must give back the text exactly, and the piece count must stay under
        // the bound, which fails if cut makes many small pieces.
        const auto pieces = NotePieces::cut(c.text);
        EXPECT_EQ(NotePieces::join(pieces), c.text);
        EXPECT_LE(pieces.size(), c.maxPieces) << "pieces are about as long as they may be";
        expectWithinBounds(pieces);
    }
    // Combining marks stay with their letter.
    for (const auto& piece : NotePieces::cut(accent.repeated(10'000)))
        EXPECT_TRUE(piece.text.startsWith(u'e'));
}

TEST_F(NotePiecesTest, EditsInAPieceReachTheStoreAndAPastedMegabyteIsCutAtOnce)
{
    ScratchpadStore store(*db, clock);
    store.setText("first line\nsecond line");
    vantrel::NotePieces pieces;
    // setStore cuts the store's current text; this short two-line note fits in one piece.
    pieces.setStore(&store);
    ASSERT_EQ(pieces.rowCount(), 1);

    // Replacing a piece's whole text passes straight through to the store.
    pieces.setPieceText(0, "first line\nsecond line, edited");
    EXPECT_EQ(store.text(), "first line\nsecond line, edited");

    const QString pasted = longLine(1'000'000);
    // Replacing the empty range 5 to 5 in piece 0 inserts the paste after "first". The return
    // value is the cursor just past the paste: 5 + 1,000,000.
    const int end = pieces.replace(0, 5, 5, pasted);
    EXPECT_EQ(end, 5 + pasted.size());
    EXPECT_EQ(store.text(), "first" + pasted + " line\nsecond line, edited");
    EXPECT_EQ(vantrel::NotePieces::join(pieces.pieces()), store.text());
    // The million-character line is cut again at once into more than 200 bounded pieces, instead
    // of staying in one editor.
    EXPECT_GT(pieces.rowCount(), 200);
    expectWithinBounds(pieces.pieces());
    // The store saves the edited text after the usual delay.
    clock.advance(300ms);
    EXPECT_EQ(QString::fromStdString(stored()), store.text());
}

TEST_F(NotePiecesTest, ALineAddedFromOutsideRecutsOnlyTheLastPiece)
{
    ScratchpadStore store(*db, clock);
    store.setText(longLine(100'000));
    vantrel::NotePieces pieces;
    pieces.setStore(&store);
    // Copies the pieces so that every piece but the last can be compared after the append.
    const auto before = pieces.pieces();
    QSignalSpy reset(&pieces, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&pieces, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&pieces, &QAbstractItemModel::rowsInserted);

    ASSERT_TRUE(store.appendLine("added from outside").ok());
    EXPECT_EQ(vantrel::NotePieces::join(pieces.pieces()), store.text());
    EXPECT_EQ(reset.count(), 0);
    // The append reaches the pieces without a model reset, through one signal only: the last piece
    // changed, or one new row was added. Every earlier piece stays as it was.
    EXPECT_EQ(changed.count() + inserted.count(), 1) << "one piece changed or one added";
    for (qsizetype i = 0; i + 1 < before.size(); ++i)
        EXPECT_EQ(pieces.pieces()[i], before[i]);

    // Replaced as a whole (a restore): the pieces follow.
    store.setText("short again");
    EXPECT_EQ(pieces.rowCount(), 1);
    EXPECT_EQ(vantrel::NotePieces::join(pieces.pieces()), "short again");
}

TEST_F(NotePiecesTest, BackspaceAndDeleteAtAJoinTakeTheCharacterOrLineBreakBetween)
{
    const QString lines = (QString(3'000, u'x') + "\n").repeated(6); // pieces joined by a line break
    const QString line = longLine(5'000);                             // pieces joined inside the line
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* name;
        QString note;
        bool backspace;
        bool atLineBreak;
        qsizetype removed; // UTF-16 units of the character that goes
    } cases[] = {
        {"backspace after a line break", lines, true, true, 1},
        {"delete before a line break", lines, false, true, 1},
        {"backspace inside a long line", line, true, false, 1},
        {"delete inside a long line", line, false, false, 1},
        {"backspace after a pair", QString(3'998, u'x') + emoji + QString(3'000, u'y'), true, false, 2},
        {"delete before a pair", QString(4'000, u'x') + emoji + QString(3'000, u'y'), false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchpadStore store(*db, clock);
        store.setText(c.note);
        vantrel::NotePieces pieces;
        pieces.setStore(&store);
        ASSERT_GE(pieces.rowCount(), 2);
        // join is the length of piece 0. With no line break between the pieces, that is where
        // piece 1 starts in the note.
        const qsizetype join = pieces.pieces()[0].text.size();
        // breakAfter tells whether a line break sits between the pieces, outside both texts. Each
        // case first checks that its note was cut the way it means.
        ASSERT_EQ(pieces.pieces()[0].breakAfter, c.atLineBreak);
        // Backspace inside a line takes the units just before the join; across a line break it
        // takes the break itself, at join. Delete always takes what starts at join. For the pair,
        // backspace removes 2 units from join - 2.
        const qsizetype from = c.backspace && !c.atLineBreak ? join - c.removed : join;
        // removeBefore(1) acts as Backspace at the start of piece 1, and removeAfter(0) as Delete
        // at the end of piece 0.
        const int cursor = c.backspace ? pieces.removeBefore(1) : pieces.removeAfter(0);
        EXPECT_EQ(store.text(), c.note.left(from) + c.note.mid(from + c.removed));
        EXPECT_EQ(vantrel::NotePieces::join(pieces.pieces()), store.text());
        EXPECT_EQ(cursor, from) << "the cursor stays where the removed character was";
    }
    // Nothing before the first piece or after the last.
    ScratchpadStore store(*db, clock);
    store.setText(line);
    vantrel::NotePieces pieces;
    pieces.setStore(&store);
    // -1 means there is no neighbouring piece to take from, and the note stays unchanged.
    EXPECT_EQ(pieces.removeBefore(0), -1);
    EXPECT_EQ(pieces.removeAfter(pieces.rowCount() - 1), -1);
    EXPECT_EQ(store.text(), line);
}

} // namespace
