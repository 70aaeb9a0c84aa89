/*
 * Runs ClipboardStore over QtClipboardPasteboard on the real X clipboard; for each copy a
 * CLIPBOARD_OWNER helper process is started to own the clipboard. Each test copies formats in a
 * helper, waits for the store to hold a given number of items, and then checks the items, newest
 * first. The second test copies an item back and reads it with xclip from another thread. Tests
 * are skipped outside the xcb platform.
 */
#include "ManualClock.h"
#include "features/clipboard/ClipboardStore.h"
#include "platform/QtClipboardPasteboard.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using vantrel::ClipboardItem;

// The history against the real X clipboard, owned by another process.
namespace {

class QtClipboardPasteboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        // The database lives in the temporary directory and uses the manual clock.
        db = vantrel::Database::open(dir.path(), clock);
        store = std::make_unique<vantrel::ClipboardStore>(*db, pasteboard, clock);
    }
    void TearDown() override
    {
        // Helpers stay running, holding the clipboard, until they are killed here.
        for (auto& p : owners) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

    // Another application copies these formats.
    void copyElsewhere(const QStringList& formatsAndValues)
    {
        auto p = std::make_unique<QProcess>();
        p->start(CLIPBOARD_OWNER, formatsAndValues);
        // The helper's first output shows that it has started, before the clipboard is checked.
        ASSERT_TRUE(p->waitForReadyRead(10000)) << "helper did not start";
        owners.push_back(std::move(p));
    }
    bool waitForItems(size_t count)
    {
        // Polls the store for up to 5 seconds until it holds exactly count items.
        return QTest::qWaitFor([&] { return store->items().size() == count; }, 5000);
    }

    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::SystemLog::Capture log;
    std::unique_ptr<vantrel::Database> db;
    vantrel::QtClipboardPasteboard pasteboard{*QGuiApplication::clipboard()};
    std::unique_ptr<vantrel::ClipboardStore> store;
    std::vector<std::unique_ptr<QProcess>> owners;
};

TEST_F(QtClipboardPasteboardTest, RecordsWhatOtherApplicationsCopyButNotTheirSecrets)
{
    copyElsewhere({"text/plain;charset=utf-8", "Hello from another app"});
    ASSERT_TRUE(waitForItems(1));
    EXPECT_EQ(store->items()[0].content, "Hello from another app");
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::Text);

    copyElsewhere({"text/plain", "https://example.org/docs"});
    ASSERT_TRUE(waitForItems(2));
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::Link);

    copyElsewhere({"text/uri-list", "file:///tmp/one.txt\r\nfile:///tmp/two%20words.txt\r\n"});
    // One uri-list with two files gives two items. The last file listed is newest, and its
    // percent-encoded space is decoded in the path.
    ASSERT_TRUE(waitForItems(4));
    EXPECT_EQ(store->items()[0].content, "/tmp/two words.txt");
    EXPECT_EQ(store->items()[1].content, "/tmp/one.txt");
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::File);

    // A password manager's copy, then an ordinary one to know the first was seen.
    copyElsewhere({"text/plain", "correct horse", "x-kde-passwordManagerHint", "secret"});
    copyElsewhere({"text/plain", "after the password"});
    // The count is 5, not 6, because the copy with the password manager hint added nothing.
    ASSERT_TRUE(waitForItems(5));
    EXPECT_EQ(store->items()[0].content, "after the password");
    for (const auto& item : store->items())
        EXPECT_NE(item.content, "correct horse");
}

TEST_F(QtClipboardPasteboardTest, AFileCopiedBackPastesAsAFileElsewhere)
{
    copyElsewhere({"text/uri-list", "file:///tmp/report%20final.pdf\r\n"});
    ASSERT_TRUE(waitForItems(1));
    copyElsewhere({"text/plain", "newer"});
    ASSERT_TRUE(waitForItems(2));
    const auto before = store->items();

    // before[1] is the file item, the second newest.
    store->copy(*before[1].id);
    auto read = [](const QString& target) {
        QProcess xclip;
        xclip.start("xclip", {"-o", "-selection", "clipboard", "-t", target});
        xclip.waitForFinished(5000);
        return xclip.readAllStandardOutput();
    };
    // Read from another process while this one serves the clipboard.
    QByteArray uris, gnome, targets;
    std::atomic<bool> done{false};
    // xclip runs on another thread because this thread's event loop must keep turning inside
    // qWaitFor to answer its clipboard requests.
    std::thread reader([&] {
        uris = read("text/uri-list");
        gnome = read("x-special/gnome-copied-files");
        targets = read("TARGETS");
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
    reader.join();
    EXPECT_EQ(uris.trimmed(), "file:///tmp/report%20final.pdf");
    // The GNOME format is "copy", a newline, then the URI.
    EXPECT_EQ(gnome, "copy\nfile:///tmp/report%20final.pdf");
    EXPECT_TRUE(targets.contains("text/plain")) << targets.toStdString();

    QTest::qWait(200);
    // The item list is unchanged after the store's own clipboard write.
    EXPECT_EQ(store->items(), before) << "our own write is not recorded again";
}

} // namespace
