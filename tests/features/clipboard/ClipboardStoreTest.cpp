/*
 * Exercises the clipboard history store against a fake pasteboard, a manual clock, in-memory
 * defaults and a test database. A copy reaches the store when the fake pasteboard changes and the
 * clock moves on, or when the pasteboard notifies; the store reads it, decides what it is, writes
 * a row and updates its item list and filtered model. make() wraps that model in a model tester
 * that fails at once on any inconsistent change. The tests cover what is skipped, duplicates, size
 * and row caps, copying back, search, removal with timed undo, copies held back while the file
 * cannot be written, and failed loads.
 */
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "FakePasteboard.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "features/clipboard/ClipboardStore.h"
#include "platform/Pasteboard.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::ClipboardItem;
using vantrel::ClipboardStore;
using Kind = vantrel::ClipboardItem::Kind;

namespace {

class ClipboardStoreTest : public vantrel::test::DatabaseFixture {
protected:
    // Each call replaces the previous model tester, so only the latest store's model is checked.
    std::unique_ptr<ClipboardStore> make()
    {
        auto store = std::make_unique<ClipboardStore>(*db, pasteboard, clock, defaults);
        tester = std::make_unique<QAbstractItemModelTester>(store->filteredModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return store;
    }
    // Another application copies, then the next poll runs.
    void poll() { clock.advance(500ms); }

    // The whole contents, as stored.
    static QStringList contents(ClipboardStore& store, const std::vector<ClipboardStore::Entry>& entries)
    {
        QStringList list;
        for (const auto& e : entries)
            list << store.item(e.id).value_or(ClipboardItem{}).content;
        return list;
    }
    static QStringList contents(ClipboardStore& store) { return contents(store, store.items()); }
    // Counts rows in the table itself, which can differ from items() because that list is capped.
    int rows() { return db->queue().execAndGet("SELECT COUNT(*) FROM clipboardItem").getInt(); }

    vantrel::test::FakePasteboard pasteboard;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// What was on the pasteboard when the store was created is taken as already seen; only later
// changes are recorded.
TEST_F(ClipboardStoreTest, WhatIsOnTheClipboardAtLaunchIsNotRecorded)
{
    pasteboard.copyText("from before");
    auto store = make();
    poll();
    EXPECT_TRUE(store->items().empty());
    pasteboard.copyText("after");
    poll();
    EXPECT_EQ(contents(*store), QStringList{"after"});
}

TEST_F(ClipboardStoreTest, TextLinksAndFilesAreRecordedByKind)
{
    auto store = make();
    // Surrounding spaces do not stop this from being a link, and the content keeps them as copied.
    pasteboard.copyText("  https://example.org/page  ");
    poll();
    pasteboard.copyText("read https://example.org/page later");
    poll();
    // Three local files give three rows, the last listed being newest; the localhost URL and its
    // escaped space become a plain path.
    pasteboard.copyFiles({QUrl::fromLocalFile("/home/u/a.txt"), QUrl::fromLocalFile("/home/u/b.txt"),
                          QUrl("file://localhost/home/u/c%20d.txt")});
    poll();
    // A browser offers a web address as a URL and as text: it is a link.
    pasteboard.set({"text/uri-list", "text/plain"}, {QUrl("https://qt.io")}, "https://qt.io");
    poll();

    // 2 texts + 3 files + 1 link = 6 rows.
    ASSERT_EQ(store->items().size(), 6u);
    const auto& items = store->items();
    EXPECT_EQ(items[0].kind, Kind::Link);
    EXPECT_EQ(contents(*store),
              (QStringList{"https://qt.io", "/home/u/c d.txt", "/home/u/b.txt", "/home/u/a.txt",
                           "read https://example.org/page later", "  https://example.org/page  "}))
        << "the last file is newest; text is kept exactly as copied";
    EXPECT_EQ(items[1].kind, Kind::File);
    EXPECT_EQ(items[4].kind, Kind::Text);
    EXPECT_EQ(items[5].kind, Kind::Link);
}

TEST_F(ClipboardStoreTest, SecretsTemporaryContentsAndNonTextAreSkipped)
{
    auto store = make();
    // For each marker type, the last read request must list it among the types that skip the read.
    for (const char* type : {"org.nspasteboard.ConcealedType", "org.nspasteboard.TransientType",
                             "x-kde-passwordManagerHint"}) {
        pasteboard.copyText("hunter2", {type});
        poll();
        ASSERT_FALSE(pasteboard.requests.empty());
        EXPECT_TRUE(pasteboard.requests.back().skipWhenOffered.contains(type)) << "the secret is not even read";
    }
    // An image with no text, an empty text and a read the owner never answers each record nothing.
    pasteboard.set({"image/png"}, {}, std::nullopt);
    poll();
    pasteboard.copyText("");
    poll();
    // An owner that never answered.
    pasteboard.answers = false;
    pasteboard.copyText("unanswered");
    poll();
    EXPECT_TRUE(store->items().empty());
}

TEST_F(ClipboardStoreTest, OnlyTheReadForTheLatestChangeCounts)
{
    auto store = make();
    pasteboard.copyText("first");
    poll();
    pasteboard.copyText("second");
    poll();
    // A late answer about the first change arrives after the second was recorded.
    vantrel::PasteboardContents late;
    late.changeCount = 1;
    late.types = {"text/plain"};
    late.text = "first, late";
    store->record(late);
    EXPECT_EQ(contents(*store), (QStringList{"second", "first"}));
}

TEST_F(ClipboardStoreTest, ARepeatedCopyMovesToTheTopAsANewRowOfTheNewKind)
{
    auto store = make();
    pasteboard.copyText("https://a.example");
    poll();
    pasteboard.copyText("other");
    poll();
    const qint64 firstId = store->items()[1].id;
    pasteboard.copyText("https://a.example");
    poll();
    ASSERT_EQ(store->items().size(), 2u);
    EXPECT_EQ(contents(*store)[0], "https://a.example");
    // A repeated content gets a new row with a higher id and the current time rather than keeping
    // its old row.
    EXPECT_GT(store->items()[0].id, firstId);
    EXPECT_EQ(store->items()[0].createdAt, clock.now());

    // The same content as another kind replaces the old row.
    pasteboard.copyText("/home/u/a.txt");
    poll();
    // The same path copied as a file replaces the text row: the rows stay the link, "other" and
    // the file, so there are 3.
    pasteboard.copyFiles({QUrl::fromLocalFile("/home/u/a.txt")});
    poll();
    ASSERT_EQ(store->items().size(), 3u);
    EXPECT_EQ(store->items()[0].kind, Kind::File);
    EXPECT_EQ(rows(), 3);
}

// Rows written before the content hash existed are found by it too.
TEST_F(ClipboardStoreTest, RowsFromBeforeTheHashAreHashedWhenTheFileIsMigrated)
{
    // Takes the table back to before the content hash and size columns and forgets that migration,
    // so reopening the database applies it again to the old rows.
    auto& c = db->queue();
    c.exec("DROP INDEX clipboardItem_contentHash");
    c.exec("ALTER TABLE clipboardItem DROP COLUMN contentHash");
    c.exec("ALTER TABLE clipboardItem DROP COLUMN fullSize");
    c.exec("DELETE FROM vantrel_migration WHERE identifier = 'v012_clipboard_limits'");
    c.exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES "
           "('text', 'old one', '2025-03-01 09:00:00.000'), ('link', 'https://old.example', "
           "'2025-03-01 09:01:00.000')");
    db.reset();
    db = vantrel::test::openDatabase(dir.path(), clock);
    EXPECT_EQ(db->queue().execAndGet("SELECT contentHash FROM clipboardItem WHERE content = 'old one'").getString(),
              ClipboardItem::contentHash("old one").toStdString());

    auto store = make();
    pasteboard.copyText("old one");
    poll();
    EXPECT_EQ(contents(*store), (QStringList{"old one", "https://old.example"}));
    EXPECT_EQ(rows(), 2);
}

// 501 copies keep 500 rows, dropping the oldest, "copy 1"; the list shows the 200 newest, from
// "copy 501" down to 501 − 199 = "copy 302".
TEST_F(ClipboardStoreTest, TheHistoryKeeps500RowsAndLists200)
{
    auto store = make();
    for (int i = 1; i <= 501; ++i) {
        pasteboard.copyText(QString("copy %1").arg(i));
        poll();
    }
    EXPECT_EQ(rows(), 500);
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM clipboardItem WHERE content = 'copy 1'").getInt(), 0);
    EXPECT_EQ(store->items().size(), 200u);
    EXPECT_EQ(store->items().front().preview, "copy 501");
    EXPECT_EQ(store->items().back().preview, "copy 302");
}

TEST_F(ClipboardStoreTest, ALongTextKeepsItsStartUpToTheLimitAndNotesItsFullSize)
{
    defaults.values.insert("clipboard.maxTextBytes", 1000);
    auto store = make();
    // 999 ASCII bytes, then two-byte letters: the limit falls inside one.
    const QString text = "\n" + QString(998, u'a') + QString(1000, u'é');
    pasteboard.copyText(text);
    poll();
    ASSERT_EQ(pasteboard.requests.back().maxBytes, 1000) << "the reader is told the limit";
    ASSERT_EQ(store->items().size(), 1u);
    const auto stored = store->item(store->items()[0].id);
    EXPECT_EQ(stored->content, text.left(999)) << "cut between characters";
    EXPECT_EQ(stored->fullSize, 2999);
    const QModelIndex first = store->filteredModel()->index(0);
    EXPECT_EQ(first.data(vantrel::ClipboardListModel::NoteRole).toString(), "truncated, 3.0 kB in all");

    // What the list holds of it: a one-line preview and the searched start.
    EXPECT_EQ(store->items()[0].preview, " " + QString(ClipboardStore::previewLength - 1, u'a'));

    // The reader already cut a text far over the limit.
    vantrel::PasteboardContents cut;
    cut.changeCount = pasteboard.changeCount();
    cut.text = QString(1000, u'b');
    // 52,428,800 bytes is shown in decimal units as 52.4 MB.
    cut.fullTextBytes = 52'428'800;
    store->record(cut);
    EXPECT_EQ(first.model()->index(0, 0).data(vantrel::ClipboardListModel::NoteRole).toString(),
              "truncated, 52.4 MB in all");
    EXPECT_EQ(store->item(store->items()[0].id)->content, QString(1000, u'b'));

    // Short texts carry no note.
    pasteboard.copyText("short");
    poll();
    EXPECT_EQ(store->filteredModel()->index(0).data(vantrel::ClipboardListModel::NoteRole).toString(), "");
    EXPECT_EQ(store->item(store->items()[0].id)->fullSize, std::nullopt);
}

TEST_F(ClipboardStoreTest, ACopyOfManyFilesIsOneRowThatCopiesBackAsAllOfThem)
{
    auto store = make();
    auto files = [](int n) {
        QList<QUrl> urls;
        for (int i = 1; i <= n; ++i)
            urls << QUrl::fromLocalFile(QString("/data/photo %1.jpg").arg(i));
        return urls;
    };
    // Up to maxFileRows files, each file is its own row.
    pasteboard.copyFiles(files(ClipboardStore::maxFileRows));
    poll();
    EXPECT_EQ(rows(), ClipboardStore::maxFileRows) << "a few files are a row each";
    store->clear();

    // More files than that become one File row whose preview starts with the count and stays
    // within the preview length, and copying it back restores all 10,000 URLs.
    pasteboard.copyFiles(files(10'000));
    poll();
    ASSERT_EQ(store->items().size(), 1u);
    EXPECT_EQ(store->items()[0].kind, Kind::File);
    EXPECT_TRUE(store->items()[0].preview.startsWith("10000 files: /data/photo 1.jpg, /data/photo 2.jpg, "))
        << store->items()[0].preview.toStdString();
    EXPECT_LE(store->items()[0].preview.size(), ClipboardStore::previewLength);

    store->copy(store->items()[0].id);
    EXPECT_EQ(pasteboard.urlList, files(10'000));

    // A list the reader could not take whole is not recorded as a part.
    vantrel::PasteboardContents partial;
    partial.changeCount = pasteboard.changeCount();
    partial.urls = files(20);
    partial.urlsComplete = false;
    store->record(partial);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(log.contains("Clipboard: a list of files longer than 4.2 MB was not recorded."))
        << log.lines().join('\n').toStdString();
}

TEST_F(ClipboardStoreTest, OnlyAbsolutePathsOnThisMachineAreFiles)
{
    struct Case {
        const char* url;
        bool local;
    } cases[] = {
        {"file:///tmp/x", true},          {"file://localhost/tmp/x", true}, {"file:relative/x", false},
        {"file://otherhost/x", false},    {"https://example.org/x", false}, {"file:", false},
    };
    // Only file URLs with an absolute path and no host or localhost are local; a relative path,
    // another host, another scheme or a bare "file:" are not.
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardStore::isLocalFile(QUrl(c.url)), c.local) << c.url;

    auto store = make();
    // No URL here is local, so the copy is recorded from its text as a single Text row.
    pasteboard.set({"text/uri-list", "text/plain"}, {QUrl("file:relative/x"), QUrl("file://otherhost/x")},
                   "relative/x and otherhost");
    poll();
    ASSERT_EQ(store->items().size(), 1u);
    EXPECT_EQ(store->items()[0].kind, Kind::Text);
    EXPECT_EQ(contents(*store), QStringList{"relative/x and otherhost"});
}

TEST_F(ClipboardStoreTest, CopyingBackIsNotRecordedAgain)
{
    auto store = make();
    pasteboard.copyText("first");
    poll();
    pasteboard.copyFiles({QUrl::fromLocalFile("/tmp/report.pdf")});
    poll();
    const auto before = store->items();

    // Writing an entry back to the pasteboard is itself a change, but the next poll must leave the
    // list exactly as it was.
    store->copy(before[1].id);
    EXPECT_EQ(pasteboard.text, "first");
    poll();
    store->copy(before[0].id);
    EXPECT_EQ(pasteboard.urlList, QList<QUrl>{QUrl::fromLocalFile("/tmp/report.pdf")});
    poll();
    EXPECT_EQ(store->items(), before) << "no row moved or changed";
}

TEST_F(ClipboardStoreTest, ACopyIsMarkedCopiedForHalfASecondThenEnds)
{
    auto store = make();
    pasteboard.copyText("first");
    poll();
    const qint64 id = store->items()[0].id;
    QSignalSpy ended(store.get(), &ClipboardStore::copyFeedbackEnded);

    store->copy(id);
    EXPECT_EQ(store->copiedID(), id);
    // The copied marker lasts exactly copiedFeedback: still set 1 ms before, cleared with one end
    // signal at the mark.
    clock.advance(ClipboardStore::copiedFeedback - 1ms);
    EXPECT_EQ(ended.count(), 0);
    clock.advance(1ms);
    EXPECT_EQ(store->copiedID(), 0);
    EXPECT_EQ(ended.count(), 1);

    // An entry removed meanwhile (from another view) copies nothing and says nothing.
    store->remove(id);
    // Copying an id that no longer exists leaves the pasteboard's change count as it was and
    // starts no feedback.
    const int changes = pasteboard.changeCount();
    store->copy(id);
    EXPECT_EQ(store->copiedID(), 0);
    EXPECT_EQ(pasteboard.changeCount(), changes);
    clock.advance(1s);
    EXPECT_EQ(ended.count(), 1);
}

// A pasteboard that notifies needs no poll timer; the check runs from the event loop, so nothing
// is recorded until events are processed.
TEST_F(ClipboardStoreTest, NotifiedChangesAreCheckedWithoutPolling)
{
    vantrel::test::FakePasteboard notifying(true);
    ClipboardStore store(*db, notifying, clock, defaults);
    EXPECT_EQ(clock.pending(), 0u) << "nothing wakes up on a timer";
    notifying.copyText("quick");
    EXPECT_TRUE(store.items().empty()) << "checked from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(contents(store), QStringList{"quick"});

    // Our own write notifies too, and is still not recorded.
    store.copy(store.items()[0].id);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.items().size(), 1u);
}

TEST_F(ClipboardStoreTest, SearchFoldsCaseFullyAndIgnoresSurroundingSpacesAndTabs)
{
    auto store = make();
    // 5000 letters before the match, so the search must look past the start of a long text.
    const QString longText = QString(5000, u'x') + " needle far in";
    for (const QString& text : {QString("Grüße aus Berlin"), QString("shopping list"), QString("SHOPPING cart"),
                                QString("line one\nline two"), QString("Straße"), longText}) {
        pasteboard.copyText(text);
        poll();
    }
    QSignalSpy filtered(store.get(), &ClipboardStore::filteredChanged);
    struct Case {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"shopping", {"SHOPPING cart", "shopping list"}},
        {" \tShopping\t ", {"SHOPPING cart", "shopping list"}},
        {"GRÜSSE", {"Grüße aus Berlin"}},
        {"grüße", {"Grüße aus Berlin"}},
        {"STRASSE", {"Straße"}},
        {"one\nline", {"line one\nline two"}},
        {"NEEDLE", {longText}},
        {"   ", {longText, "Straße", "line one\nline two", "SHOPPING cart", "shopping list", "Grüße aus Berlin"}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        store->setQuery(c.query);
        EXPECT_EQ(contents(*store, store->filtered()), c.expected) << c.query;
        EXPECT_EQ(store->filteredCount(), c.expected.size()) << c.query;
    }
    // Every setQuery call here changes the filter, so the signal fires once per case.
    EXPECT_EQ(filtered.count(), std::size(cases));
    EXPECT_TRUE(store->hasItems());
}

TEST_F(ClipboardStoreTest, RemoveAndClear)
{
    auto store = make();
    QSignalSpy changed(store.get(), &ClipboardStore::itemsChanged);
    for (const char* text : {"a", "b", "c"}) {
        pasteboard.copyText(text);
        poll();
    }
    store->remove(store->items()[1].id);
    EXPECT_EQ(contents(*store), (QStringList{"c", "a"}));
    store->clear();
    EXPECT_FALSE(store->hasItems());
    // Three copies, one remove and one clear make 5 change signals; a reload that finds the same
    // rows adds none.
    EXPECT_EQ(changed.count(), 5);
    store->reload();
    EXPECT_EQ(changed.count(), 5) << "an unchanged list does not notify";
}

namespace {

// An entry's id and creation time, compared to check that undone rows come back unchanged.
struct Stored {
    qint64 id;
    QDateTime createdAt;
    bool operator==(const Stored&) const = default;
};

std::vector<Stored> stored(const ClipboardStore& store)
{
    std::vector<Stored> list;
    for (const auto& e : store.items())
        list.push_back({e.id, e.createdAt});
    return list;
}

} // namespace

// Removed rows leave the history file at once and come back, with their ids
// and times, when undone in time; after that they are gone for good.
TEST_F(ClipboardStoreTest, ClearAndRemoveCanBeUndoneForAWhile)
{
    auto store = make();
    for (const char* text : {"a", "b", "c"}) {
        pasteboard.copyText(text);
        poll();
    }
    // Captured before any removal, to compare with the list once an undo restores it.
    const auto before = stored(*store);
    EXPECT_EQ(store->undoText(), "");

    store->remove(store->items()[1].id);
    EXPECT_EQ(store->undoText(), "Removed a clip");
    EXPECT_EQ(rows(), 2);
    store->undo();
    EXPECT_EQ(contents(*store), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(stored(*store), before);
    EXPECT_EQ(store->undoText(), "");

    // A clear also ends the current search, so the undone list is shown unfiltered: all 3 rows.
    store->setQuery("b");
    store->clear();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(store->undoText(), "Cleared 3 clips");
    EXPECT_EQ(store->query(), "") << "the search ends with the history";
    clock.advance(ClipboardStore::undoWindow - 1ms);
    store->undo();
    EXPECT_EQ(stored(*store), before);
    EXPECT_EQ(store->filteredCount(), 3);

    store->clear();
    // Once the undo window has passed, undo does nothing and the kept rows are dropped from the
    // temporary table.
    clock.advance(ClipboardStore::undoWindow);
    EXPECT_EQ(store->undoText(), "");
    store->undo();
    EXPECT_FALSE(store->hasItems());
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM temp.clipboardRemoved").getInt(), 0)
        << "the rows kept for undo are gone too";
}

// Copies made meanwhile stay the newest; a content copied again is not
// brought back a second time; the history stays within its cap.
TEST_F(ClipboardStoreTest, AnUndoKeepsTheCopiesMadeSince)
{
    auto store = make();
    for (const char* text : {"a", "b"}) {
        pasteboard.copyText(text);
        poll();
    }
    // a and b are cleared, then c and a copied again; undo brings back only b, because a is
    // already present: a, c, b.
    store->clear();
    for (const char* text : {"c", "a"}) {
        pasteboard.copyText(text);
        poll();
    }
    const qint64 newA = store->items()[0].id;
    store->undo();
    EXPECT_EQ(contents(*store), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(store->items()[0].id, newA);

    db->queue().exec("DELETE FROM clipboardItem");
    store->reload();
    for (int i = 0; i < 3; ++i) {
        pasteboard.copyText(QStringLiteral("old %1").arg(i));
        poll();
    }
    store->clear();
    // Three cleared rows and maxItems − 1 new copies leave room for one: undo restores only the
    // newest cleared row.
    for (int i = 0; i < ClipboardStore::maxItems - 1; ++i) {
        pasteboard.copyText(QStringLiteral("new %1").arg(i));
        clock.advance(1ms);
        store->checkPasteboard();
    }
    store->undo();
    EXPECT_EQ(rows(), ClipboardStore::maxItems);
    EXPECT_EQ(db->queue().execAndGet("SELECT content FROM clipboardItem ORDER BY createdAt LIMIT 1").getString(),
              "old 2") << "only the newest of the cleared rows fits";
}

// Each removal keeps its own window; Undo takes back the latest first.
TEST_F(ClipboardStoreTest, RemovalsAreUndoneLatestFirst)
{
    auto store = make();
    for (const char* text : {"a", "b", "c"}) {
        pasteboard.copyText(text);
        poll();
    }
    // Items are newest first, so this removes "a", the oldest.
    store->remove(store->items()[2].id);
    clock.advance(5s);
    store->clear();
    EXPECT_EQ(store->undoText(), "Cleared 2 clips");
    store->undo();
    EXPECT_EQ(contents(*store), (QStringList{"c", "b"}));
    EXPECT_EQ(store->undoText(), "Removed a clip") << "the earlier removal is still offered";
    // The removal started 5 s before the clear, so undoWindow − 5 s more is exactly its window.
    clock.advance(ClipboardStore::undoWindow - 5s);
    EXPECT_EQ(store->undoText(), "") << "its window ends on its own time";
}

// The rows kept for undo live with the connection: after a quit the
// removal is final and nothing comes back.
TEST_F(ClipboardStoreTest, QuittingWhileUndoIsOfferedMakesTheRemovalFinal)
{
    {
        auto store = make();
        pasteboard.copyText("secret-ish");
        poll();
        // Clearing moves the row out of the table at once, so closing the database before an undo
        // leaves nothing to restore.
        store->clear();
        ASSERT_EQ(store->undoText(), "Cleared 1 clip");
    }
    db.reset();
    db = vantrel::test::openDatabase(dir.path(), clock);
    auto store = make();
    EXPECT_FALSE(store->hasItems());
    EXPECT_EQ(store->undoText(), "");
    EXPECT_EQ(rows(), 0);
}

TEST_F(ClipboardStoreTest, AnUndoThatCannotBeSavedSaysSoAndStaysOffered)
{
    auto store = make();
    pasteboard.copyText("a");
    poll();
    store->clear();
    // A read-only connection makes the undo's write fail.
    db->queue().exec("PRAGMA query_only = ON");
    clock.advance(10s);
    store->undo();
    EXPECT_FALSE(store->hasItems());
    EXPECT_EQ(store->writes().problem(), "Couldn't bring the clips back — the data file is read-only.");
    EXPECT_TRUE(log.contains("Clipboard: couldn't bring the clips back: "));
    clock.advance(10s);
    // The failed undo is still offered 10 s after it, so a later try can succeed.
    EXPECT_EQ(store->undoText(), "Cleared 1 clip") << "a new window for another try";
    db->queue().exec("PRAGMA query_only = OFF");
    store->undo();
    EXPECT_EQ(contents(*store), QStringList{"a"});
}

TEST_F(ClipboardStoreTest, TheSearchEndsWhenTheLastListGoes)
{
    auto store = make();
    // Two views are shown, and the query is kept until both have been hidden.
    store->listShown(true);
    store->listShown(true);
    store->setQuery("kube");
    store->listShown(false);
    EXPECT_EQ(store->query(), "kube") << "still shown";
    store->listShown(false);
    EXPECT_EQ(store->query(), "");
}

// Another program holds the file (a backup tool, sqlite3, a sync client)
// while copies arrive: every one of them is kept, in order, and written
// once the file is free; clearing the history drops those still waiting.
TEST_F(ClipboardStoreTest, CopiesMadeWhileTheFileIsHeldAreAllKeptInOrder)
{
    auto store = make();
    pasteboard.copyText("before");
    poll();
    const auto idle = clock.pending();
    // A short busy timeout makes each write give up quickly while the other connection holds the
    // write lock.
    db->queue().setBusyTimeout(50);
    {
        SQLite::Database other(db->queue().getFilename(), SQLite::OPEN_READWRITE);
        // BEGIN IMMEDIATE takes the write lock at once and holds it until this connection is
        // closed at the end of the block.
        other.exec("BEGIN IMMEDIATE");
        for (const char* text : {"one", "two", "three", "four"}) {
            pasteboard.copyText(text);
            poll();
        }
        EXPECT_EQ(contents(*store), QStringList{"before"});
        EXPECT_TRUE(store->hasPending());
        EXPECT_EQ(store->writes().problem(),
                  "Couldn't save 4 entries yet — another program is holding the data file. They are kept and tried "
                  "again.");
        clock.advance(5s);
        EXPECT_EQ(contents(*store), QStringList{"before"}) << "still held";
    }
    clock.advance(10s);
    // Once the lock is released, a retry writes all four in copy order, newest first in the list,
    // and leaves no timer behind.
    EXPECT_EQ(contents(*store), (QStringList{"four", "three", "two", "one", "before"}));
    EXPECT_FALSE(store->hasPending());
    EXPECT_EQ(store->writes().problem(), "");
    EXPECT_EQ(clock.pending(), idle) << "no retry once written";
    EXPECT_EQ(log.lines().filter("Clipboard: couldn't save the copy").size(), 4) << "one line per copy";

    db->queue().exec("PRAGMA query_only = ON");
    pasteboard.copyText("waiting");
    poll();
    db->queue().exec("PRAGMA query_only = OFF");
    store->clear();
    // Before, one to four and waiting make 6; the waiting copy is counted though it was never
    // written.
    EXPECT_EQ(store->undoText(), "Cleared 6 clips") << "the waiting copy among them";
    store->undo();
    EXPECT_EQ(contents(*store), (QStringList{"waiting", "four", "three", "two", "one", "before"}))
        << "undone, the waiting copy comes back with the rest";
    store->clear();
    clock.advance(60s);
    // After a clear, the retry does not write the waiting copy that was dropped.
    EXPECT_FALSE(store->hasItems()) << "a cleared history does not get the waiting copy back";
}

// At quit, copies still waiting are set aside and recorded at the next start.
TEST_F(ClipboardStoreTest, CopiesStillWaitingAtQuitAreRecordedAtTheNextStart)
{
    QTemporaryDir aside;
    const QStringList folders{aside.path()};
    {
        // The extra argument gives the store folders for copies still unwritten at quit; flush is
        // called before the store is destroyed.
        ClipboardStore store(*db, pasteboard, clock, defaults, folders);
        db->queue().exec("PRAGMA query_only = ON");
        for (const char* text : {"first", "second"}) {
            pasteboard.copyText(text);
            poll();
        }
        pasteboard.copyText(QString(40, u'x'));
        poll();
        store.writes().flush();
    }
    db->queue().exec("PRAGMA query_only = OFF");
    ClipboardStore next(*db, pasteboard, clock, defaults, folders);
    EXPECT_EQ(contents(next), (QStringList{QString(40, u'x'), "second", "first"}));
    // The next store records the three in order and leaves no clipboard-unsaved.json file in the
    // folder.
    EXPECT_FALSE(QFile::exists(aside.filePath("clipboard-unsaved.json")));
}

TEST_F(ClipboardStoreTest, AFailedLoadIsLoggedAndKeepsWhatIsListed)
{
    auto store = make();
    pasteboard.copyText("listed");
    poll();
    QSignalSpy failed(store.get(), &ClipboardStore::loadFailedChanged);
    // Renaming the table makes the next load fail without changing what is already listed.
    db->queue().exec("ALTER TABLE clipboardItem RENAME TO hidden");
    store->reload();
    EXPECT_TRUE(log.contains("Clipboard load failed: ")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(store->loadFailed());
    EXPECT_EQ(store->items().size(), 1u);

    // Created over a table it cannot read, it has nothing to list and says so.
    ClipboardStore fresh(*db, pasteboard, clock, defaults);
    EXPECT_TRUE(fresh.loadFailed());
    EXPECT_FALSE(fresh.hasItems());

    db->queue().exec("ALTER TABLE hidden RENAME TO clipboardItem");
    store->reload();
    EXPECT_FALSE(store->loadFailed());
    // The flag went on and then off for the first store, so its signal fired twice.
    EXPECT_EQ(failed.count(), 2);
}

TEST_F(ClipboardStoreTest, AgesAreRefreshedEveryMinuteOnlyWhileAListIsShown)
{
    auto store = make();
    pasteboard.copyText("a");
    poll();
    QSignalSpy refreshed(store->filteredModel(), &QAbstractItemModel::dataChanged);
    const auto idle = clock.pending();

    store->listShown(true);
    // A second view adds no second timer: one pending timer for any number of views.
    store->listShown(true); // a second view
    EXPECT_EQ(clock.pending(), idle + 1);
    // Two intervals give two refreshes, each changing only the age role, and the age then reads
    // two minutes.
    clock.advance(ClipboardStore::ageRefreshInterval * 2);
    ASSERT_EQ(refreshed.count(), 2);
    EXPECT_EQ(refreshed[0][2].value<QList<int>>(), QList<int>{vantrel::ClipboardListModel::AgeRole});
    EXPECT_EQ(store->filteredModel()->index(0).data(vantrel::ClipboardListModel::AgeRole).toString(),
              "2 minutes ago");

    store->listShown(false);
    EXPECT_EQ(clock.pending(), idle + 1) << "the other view still shows it";
    store->listShown(false);
    EXPECT_EQ(clock.pending(), idle);
}

TEST(Utf8Prefix, EndsBetweenCharacters)
{
    // Characters end at bytes 1, 3, 6 and 10, so a limit keeps the longest run of whole
    // characters: a limit of 2 keeps 1 and a limit of 9 keeps 6.
    const QByteArray text = "a\u00e9\u20ac\U0001F600"; // 1 + 2 + 3 + 4 bytes
    struct Case {
        qsizetype maxBytes;
        qsizetype kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {9, 6}, {10, 10}, {99, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(vantrel::utf8Prefix(text, c.maxBytes).size(), c.kept) << c.maxBytes;
    // Cut short before it reached us.
    EXPECT_EQ(vantrel::utf8Prefix(text.first(8), 99).size(), 6);
}

TEST(ClipboardLinks, LooksLikeLink)
{
    struct Case {
        const char* text;
        bool link;
    } cases[] = {
        {"https://example.org", true}, {"http://example.org/a?b=c", true}, {"\n https://example.org \t", true},
        {"https://example.org and more", false}, {"ftp://example.org", false}, {"example.org", false},
        {"HTTPS://EXAMPLE.ORG", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardStore::looksLikeLink(c.text), c.link) << c.text;
}

// A copy made while the list is open, a search and a removal change the rows
// they touch: the row being looked at keeps its place in the view.
TEST_F(ClipboardStoreTest, TheListChangesRowByRow)
{
    auto store = make();
    for (const char* text : {"alpha", "beta", "gamma"}) {
        pasteboard.copyText(text);
        poll();
    }
    auto* model = store->filteredModel();
    // A persistent index follows the "beta" row as rows are inserted, filtered out and removed,
    // with no reset.
    const QPersistentModelIndex beta(model->index(1));
    ASSERT_EQ(beta.data(vantrel::ClipboardListModel::PreviewRole).toString(), "beta");
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    pasteboard.copyText("delta");
    poll();
    EXPECT_EQ(inserted.count(), 1) << "one row, on top";
    EXPECT_EQ(beta.row(), 2);
    // "ta" matches delta and beta only, so beta moves up to row 1.
    store->setQuery("ta");
    EXPECT_EQ(store->filteredCount(), 2);
    EXPECT_EQ(beta.row(), 1) << "delta, beta";
    store->setQuery({});
    store->remove(store->items()[0].id);
    EXPECT_EQ(beta.row(), 1);
    EXPECT_EQ(beta.data(vantrel::ClipboardListModel::PreviewRole).toString(), "beta");
    EXPECT_EQ(resets.count(), 0);
}

TEST(ClipboardTextTest, WhatACopyRecords)
{
    using namespace vantrel::clipboard;
    vantrel::PasteboardContents secret;
    secret.types = {"text/plain", "x-kde-passwordManagerHint"};
    secret.text = "hunter2";
    // The password manager marker makes the copy record nothing, even with text present.
    EXPECT_TRUE(copiesOf(secret, 100, 10).copies.empty());

    vantrel::PasteboardContents files;
    files.urls = {QUrl::fromLocalFile("/a"), QUrl::fromLocalFile("/b"), QUrl::fromLocalFile("/c")};
    // With the third argument at 3 the three files are three copies; at 2 they become one File
    // copy with the paths joined by newlines.
    EXPECT_EQ(copiesOf(files, 100, 3).copies.size(), 3u);
    EXPECT_EQ(copiesOf(files, 100, 2).copies, (std::vector<Copy>{{Kind::File, "/a\n/b\n/c", std::nullopt}}));
    files.urlsComplete = false;
    EXPECT_FALSE(copiesOf(files, 100, 3).refusal.isEmpty());

    vantrel::PasteboardContents remote;
    remote.urls = {QUrl("https://qt.io")};
    remote.text = " https://qt.io ";
    EXPECT_EQ(copiesOf(remote, 100, 10).copies.at(0).kind, Kind::Link);

    // Cut on a character, never inside one: "é" is two bytes.
    const Copy cut = cutToSize({Kind::Text, QString(60, u'é'), std::nullopt}, 101);
    EXPECT_EQ(cut.content, QString(50, u'é'));
    EXPECT_EQ(cut.fullSize, 120);
    EXPECT_EQ(cutToSize({Kind::File, QString(60, u'é'), std::nullopt}, 101).content.size(), 60) << "paths stay whole";
}

} // namespace
