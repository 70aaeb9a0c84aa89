/*
 * Checks ClipboardStore, which watches a pasteboard and records what other applications copy as
 * text, link or file rows in the clipboardItem table. The store learns of changes either by
 * polling on a clock timer or by a notification handled on the event loop. It exposes the newest
 * items and a query-filtered model. Each test opens a fresh database in a temporary directory.
 * Most tests change the FakePasteboard and then call poll() so the store's timer runs, and
 * failures are read back from a SystemLog capture.
 */
#include "FakePasteboard.h"
#include "ManualClock.h"
#include "features/clipboard/ClipboardStore.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::ClipboardItem;
using vantrel::ClipboardStore;
using Kind = vantrel::ClipboardItem::Kind;

namespace {

class ClipboardStoreTest : public testing::Test {
protected:
    // The database uses the manual clock, so stored timestamps such as `createdAt` follow
    // `clock.now()`.
    void SetUp() override { db = vantrel::Database::open(dir.path(), clock); }

    std::unique_ptr<ClipboardStore> make()
    {
        auto store = std::make_unique<ClipboardStore>(*db, pasteboard, clock);
        // With Fatal reporting, any inconsistent signal or index from the filtered model aborts
        // the test while the store is being used.
        tester = std::make_unique<QAbstractItemModelTester>(store->filteredModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return store;
    }
    // Another application copies, then the next poll runs.
    void poll() { clock.advance(500ms); }

    // Lists only the contents, in the order the store returns them (newest first).
    static QStringList contents(const std::vector<ClipboardItem>& items)
    {
        QStringList list;
        for (const auto& i : items)
            list << i.content;
        return list;
    }

    // Members are destroyed in reverse order, so the temporary directory outlives the database
    // opened inside it.
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::SystemLog::Capture log;
    vantrel::test::FakePasteboard pasteboard;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ClipboardStoreTest, WhatIsOnTheClipboardAtLaunchIsNotRecorded)
{
    // Content already on the pasteboard when the store is built counts as seen, so only the later
    // copy is recorded.
    pasteboard.copyText("from before");
    auto store = make();
    poll();
    EXPECT_TRUE(store->items().empty());
    pasteboard.copyText("after");
    poll();
    EXPECT_EQ(contents(store->items()), QStringList{"after"});
}

TEST_F(ClipboardStoreTest, TextLinksAndFilesAreRecordedByKind)
{
    auto store = make();
    // Surrounding spaces do not stop this from counting as a link, and the stored content keeps
    // them.
    pasteboard.copyText("  https://example.org/page  ");
    poll();
    // A web address inside other words is recorded as text.
    pasteboard.copyText("read https://example.org/page later");
    poll();
    // One copy of three files gives three File rows. The last URL becomes the newest row.
    pasteboard.copyFiles({QUrl::fromLocalFile("/home/u/a.txt"), QUrl::fromLocalFile("/home/u/b.txt"),
                          QUrl::fromLocalFile("/home/u/c d.txt")});
    poll();
    // A browser offers a web address as a URL and as text: it is a link.
    pasteboard.set({"text/uri-list", "text/plain"}, {QUrl("https://qt.io")}, "https://qt.io");
    poll();

    // Six rows, newest first: the qt.io link, three files, the sentence as text, and the padded
    // link.
    ASSERT_EQ(store->items().size(), 6u);
    const auto& items = store->items();
    EXPECT_EQ(items[0].kind, Kind::Link);
    EXPECT_EQ(items[0].content, "https://qt.io");
    EXPECT_EQ(contents({items.begin() + 1, items.begin() + 4}),
              (QStringList{"/home/u/c d.txt", "/home/u/b.txt", "/home/u/a.txt"})) << "the last file is newest";
    EXPECT_EQ(items[1].kind, Kind::File);
    EXPECT_EQ(items[4].kind, Kind::Text);
    EXPECT_EQ(items[5].kind, Kind::Link);
    EXPECT_EQ(items[5].content, "  https://example.org/page  ") << "kept exactly as copied";
}

TEST_F(ClipboardStoreTest, SecretsTemporaryContentsAndNonTextAreSkipped)
{
    auto store = make();
    // Text marked with any of these pasteboard types is not recorded.
    for (const char* type : {"org.nspasteboard.ConcealedType", "org.nspasteboard.TransientType",
                             "x-kde-passwordManagerHint"}) {
        pasteboard.copyText("hunter2", {type});
        poll();
    }
    // An image with no text, and then empty text, record nothing either.
    pasteboard.set({"image/png"}, {}, std::nullopt);
    poll();
    pasteboard.copyText("");
    poll();
    EXPECT_TRUE(store->items().empty());
}

TEST_F(ClipboardStoreTest, ARepeatedCopyMovesToTheTopAsANewRowOfTheNewKind)
{
    auto store = make();
    pasteboard.copyText("https://a.example");
    poll();
    pasteboard.copyText("other");
    poll();
    // Index 1 holds the older row for the link, because "other" was copied after it.
    const qint64 firstId = *store->items()[1].id;
    pasteboard.set({"text/uri-list"}, {QUrl::fromLocalFile("/https:/a.example")}, std::nullopt);
    pasteboard.copyText("https://a.example");
    poll();
    // The repeat replaces the old row rather than adding one. The new row has a larger id and the
    // current time.
    ASSERT_EQ(store->items().size(), 2u);
    EXPECT_EQ(store->items()[0].content, "https://a.example");
    EXPECT_GT(*store->items()[0].id, firstId);
    EXPECT_EQ(store->items()[0].createdAt, clock.now());

    // The same content as another kind replaces the old row.
    pasteboard.copyText("/home/u/a.txt");
    poll();
    pasteboard.copyFiles({QUrl::fromLocalFile("/home/u/a.txt")});
    poll();
    ASSERT_EQ(store->items().size(), 3u);
    EXPECT_EQ(store->items()[0].kind, Kind::File);
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM clipboardItem").getInt(), 3);
}

TEST_F(ClipboardStoreTest, TheHistoryKeeps500RowsAndLists200)
{
    auto store = make();
    // After 501 copies the table keeps the newest 500, so "copy 1" is pruned. items() lists the
    // newest 200: copy 501 down to copy 501 − 199 = 302.
    for (int i = 1; i <= 501; ++i) {
        pasteboard.copyText(QString("copy %1").arg(i));
        poll();
    }
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM clipboardItem").getInt(), 500);
    // MIN over no matching rows is NULL, which proves "copy 1" is gone.
    EXPECT_EQ(db->queue().execAndGet("SELECT MIN(content) FROM clipboardItem WHERE content = 'copy 1'").isNull(), true);
    EXPECT_EQ(store->items().size(), 200u);
    EXPECT_EQ(store->items().front().content, "copy 501");
    EXPECT_EQ(store->items().back().content, "copy 302");
}

TEST_F(ClipboardStoreTest, CopyingBackIsNotRecordedAgain)
{
    auto store = make();
    pasteboard.copyText("first");
    poll();
    pasteboard.copyFiles({QUrl::fromLocalFile("/tmp/report.pdf")});
    poll();
    const auto before = store->items();

    // copy() puts the stored text or file URLs back on the pasteboard. The following poll sees the
    // store's own write and leaves ids, order and times untouched.
    store->copy(*before[1].id);
    EXPECT_EQ(pasteboard.text, "first");
    poll();
    store->copy(*before[0].id);
    EXPECT_EQ(pasteboard.urlList, QList<QUrl>{QUrl::fromLocalFile("/tmp/report.pdf")});
    poll();
    EXPECT_EQ(store->items(), before) << "no row moved or changed";
}

TEST_F(ClipboardStoreTest, NotifiedChangesAreCheckedWithoutPolling)
{
    // A notifying pasteboard needs no poll timer. The store is built directly, without the model
    // tester.
    vantrel::test::FakePasteboard notifying(true);
    ClipboardStore store(*db, notifying, clock);
    EXPECT_EQ(clock.pending(), 0u) << "nothing wakes up on a timer";
    notifying.copyText("quick");
    // The notification is handled later on the event loop, not inside copyText().
    EXPECT_TRUE(store.items().empty()) << "checked from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(contents(store.items()), QStringList{"quick"});

    // Our own write notifies too, and is still not recorded.
    store.copy(*store.items()[0].id);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.items().size(), 1u);
}

TEST_F(ClipboardStoreTest, SearchIgnoresCaseAndSurroundingSpacesAndTabs)
{
    auto store = make();
    // Copied in this order, these are listed newest first: the two-line text, "SHOPPING cart",
    // "shopping list", then the German greeting.
    for (const char* text : {"Grüße aus Berlin", "shopping list", "SHOPPING cart", "line one\nline two"}) {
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
        {"GRÜSSE", {}},
        {"grüße", {"Grüße aus Berlin"}},
        {"one\nline", {"line one\nline two"}},
        {"   ", {"line one\nline two", "SHOPPING cart", "shopping list", "Grüße aus Berlin"}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        store->setQuery(c.query);
        EXPECT_EQ(contents(store->filtered()), c.expected) << c.query;
        EXPECT_EQ(store->filteredCount(), c.expected.size()) << c.query;
    }
    // Each of the seven queries differs from the one before, so filteredChanged fires once per
    // setQuery() call.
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
    // Newest first the list is c, b, a, so index 1 removes "b".
    store->remove(*store->items()[1].id);
    EXPECT_EQ(contents(store->items()), (QStringList{"c", "a"}));
    store->clear();
    EXPECT_FALSE(store->hasItems());
    // Five notifications: three adds, one remove and one clear.
    EXPECT_EQ(changed.count(), 5);
    store->reload();
    EXPECT_EQ(changed.count(), 5) << "an unchanged list does not notify";
}

TEST_F(ClipboardStoreTest, AFailedAddIsLoggedAndChangesNothing)
{
    auto store = make();
    pasteboard.copyText("kept");
    poll();
    // Makes every write to the database fail, so the next add fails and is logged.
    db->queue().exec("PRAGMA query_only = ON");
    pasteboard.copyText("lost");
    poll();
    EXPECT_EQ(contents(store->items()), QStringList{"kept"});
    ASSERT_TRUE(log.contains("Clipboard add failed: ")) << log.lines().join('\n').toStdString();
    db->queue().exec("PRAGMA query_only = OFF");
    // The pasteboard has not changed since the failed add, so this poll records nothing.
    poll();
    EXPECT_EQ(store->items().size(), 1u) << "the change is not retried";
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

} // namespace
