#include "FeatureOver.h"
#include "Availability.h"
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "Eventually.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "PanelHarness.h"
#include "ResidentMemory.h"
#include "features/clipboard/ClipboardStore.h"
#include "features/clipboard/ClipboardFeature.h"
#include "platform/x11/QtClipboardPasteboard.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

using vantrel::ClipboardItem;
using vantrel::ClipboardStore;

// The history against the real X clipboard, owned by other processes.
namespace {

const QString silentLine = "Clipboard owner did not answer within a second; its copy was not recorded.";

// Another application holding the clipboard (tests/support/clipboard_owner).
class Owners {
public:
    ~Owners() { stop(); }
    // Ends them all; given the pasteboard, also waits until it has seen the
    // clipboard lose its owner, so that the next test starts on a still one.
    void stop(const vantrel::Pasteboard* pasteboard = nullptr)
    {
        const int before = pasteboard ? pasteboard->changeCount() : 0;
        for (auto& p : started_) {
            p->kill();
            p->waitForFinished(3000);
        }
        if (pasteboard && !started_.empty() && !QGuiApplication::clipboard()->ownsClipboard())
            static_cast<void>(QTest::qWaitFor([&] { return pasteboard->changeCount() != before; }, 3000));
        started_.clear();
    }
    void start(const QStringList& arguments)
    {
        auto p = std::make_unique<QProcess>();
        p->start(CLIPBOARD_OWNER, arguments);
        ASSERT_TRUE(p->waitForReadyRead(20000)) << "helper did not start";
        started_.push_back(std::move(p));
    }

private:
    std::vector<std::unique_ptr<QProcess>> started_;
};

class QtClipboardPasteboardTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        VANTREL_SKIP_UNLESS(QGuiApplication::platformName() == "xcb") << "needs an X display";
        store = std::make_unique<ClipboardStore>(*db, pasteboard, clock, defaults);
    }
    void TearDown() override { owners.stop(&pasteboard); }

    bool waitForItems(size_t count)
    {
        return QTest::qWaitFor([&] { return store->items().size() == count; }, 5000);
    }
    QString content(size_t row) { return store->item(store->items()[row].id).value_or(ClipboardItem{}).content; }

    vantrel::QtClipboardPasteboard pasteboard{*QGuiApplication::clipboard()};
    std::unique_ptr<ClipboardStore> store;
    Owners owners;
};

TEST_F(QtClipboardPasteboardTest, RecordsWhatOtherApplicationsCopyButNotTheirSecrets)
{
    owners.start({"text/plain;charset=utf-8", "Hello from another app"});
    ASSERT_TRUE(waitForItems(1));
    EXPECT_EQ(content(0), "Hello from another app");
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::Text);

    owners.start({"text/plain", "https://example.org/docs"});
    ASSERT_TRUE(waitForItems(2));
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::Link);

    owners.start({"text/uri-list", "file:///tmp/one.txt\r\nfile:///tmp/two%20words.txt\r\n"});
    ASSERT_TRUE(waitForItems(4));
    EXPECT_EQ(content(0), "/tmp/two words.txt");
    EXPECT_EQ(content(1), "/tmp/one.txt");
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::File);

    // Files elsewhere are not files here: the text is what is recorded.
    owners.start({"text/uri-list", "file://otherhost/x\r\n", "text/plain", "file://otherhost/x"});
    ASSERT_TRUE(waitForItems(5));
    EXPECT_EQ(store->items()[0].kind, ClipboardItem::Kind::Text);

    // A password manager's copy, then an ordinary one to know the first was seen.
    owners.start({"text/plain", "correct horse", "x-kde-passwordManagerHint", "secret"});
    owners.start({"text/plain", "after the password"});
    ASSERT_TRUE(waitForItems(6));
    EXPECT_EQ(content(0), "after the password");
    for (size_t i = 0; i < store->items().size(); ++i)
        EXPECT_NE(content(i), "correct horse");
}

// xclip announces no size for a long copy (the announced size is only a
// lower bound); the stored size is still the copy's real one, read to the
// end but kept only up to the limit.
TEST_F(QtClipboardPasteboardTest, ALongCopyFromAnOwnerThatAnnouncesNoSizeKeepsItsRealSize)
{
    const qint64 size = 52'000'123;
    QFile text(dir.filePath("copy.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'x');
    for (qint64 left = size; left > 0; left -= block.size())
        text.write(block.first(std::min<qint64>(left, block.size())));
    text.close();

    QProcess xclip;
    xclip.start("xclip", {"-quiet", "-selection", "clipboard", "-i", text.fileName()});
    ASSERT_TRUE(xclip.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->items().size() == 1; }, 30000));
    xclip.kill();
    xclip.waitForFinished();
    ASSERT_EQ(store->items().size(), 1u);
    const auto stored = store->item(store->items()[0].id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->content.size(), ClipboardStore::defaultMaxTextBytes);
    EXPECT_EQ(stored->fullSize, size);
}

TEST_F(QtClipboardPasteboardTest, FilesCopiedBackPasteAsFilesElsewhere)
{
    owners.start({"text/uri-list", "file:///tmp/report%20final.pdf\r\n"});
    ASSERT_TRUE(waitForItems(1));
    owners.start({"text/plain", "newer"});
    ASSERT_TRUE(waitForItems(2));
    const auto before = store->items();

    auto read = [](const QString& target) {
        QProcess xclip;
        xclip.start("xclip", {"-o", "-selection", "clipboard", "-t", target});
        xclip.waitForFinished(5000);
        return xclip.readAllStandardOutput();
    };
    // Read from another process while this one serves the clipboard.
    auto readElsewhere = [&](const QStringList& targets) {
        QList<QByteArray> results;
        std::atomic<bool> done{false};
        std::thread reader([&] {
            for (const auto& t : targets)
                results << read(t);
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
        reader.join();
        return results;
    };

    store->copy(before[1].id);
    auto got = readElsewhere({"text/uri-list", "x-special/gnome-copied-files", "TARGETS"});
    EXPECT_EQ(got[0].trimmed(), "file:///tmp/report%20final.pdf");
    EXPECT_EQ(got[1], "copy\nfile:///tmp/report%20final.pdf");
    EXPECT_TRUE(got[2].contains("text/plain")) << got[2].toStdString();

    // A row of many files puts every one of them back. Its copy comes after
    // our own write, so once it is listed our write would have been too.
    QStringList uris;
    for (int i = 1; i <= ClipboardStore::maxFileRows + 1; ++i)
        uris << QString("file:///tmp/f%1").arg(i);
    owners.start({"text/uri-list", uris.join("\r\n").toLatin1()});
    ASSERT_TRUE(waitForItems(3));
    EXPECT_EQ(std::vector(store->items().begin() + 1, store->items().end()), before)
        << "our own write is not recorded again";
    store->copy(store->items()[0].id);
    got = readElsewhere({"text/uri-list"});
    EXPECT_EQ(QString::fromLatin1(got[0]).split("\r\n", Qt::SkipEmptyParts), uris);
}

// One application after another takes the clipboard with the panel on
// screen: whatever the owner does, the program keeps answering.
struct OwnerCase {
    const char* name;
    QStringList arguments;
    // What ends up stored: rows, and the first one's size in UTF-8 bytes.
    int rows = 0;
    qint64 bytes = 0;
    std::optional<qint64> fullSize;
    bool logsSilence = false;
    // Changes to wait for (an owner that takes the clipboard again and again).
    int changes = 1;
};

void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipboardOwnerTest : public vantrel::test::PanelHarness, public testing::WithParamInterface<OwnerCase> {
protected:
    void SetUp() override
    {
        VANTREL_SKIP_UNLESS(QGuiApplication::platformName() == "xcb") << "needs an X display";
        store = std::make_unique<ClipboardStore>(*db, pasteboard, clock, defaults);
        tab = vantrel::test::featureTab<vantrel::ClipboardFeature>(store.get());
        showPanel({tab.get()}, "clipboard");
    }
    void TearDown() override
    {
        owners.stop(&pasteboard);
        PanelHarness::TearDown();
    }

    vantrel::QtClipboardPasteboard pasteboard{*QGuiApplication::clipboard()};
    std::unique_ptr<ClipboardStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
    Owners owners;
};

TEST_P(ClipboardOwnerTest, ThePanelKeepsAnsweringAndStoresABoundedCopy)
{
    const OwnerCase& c = GetParam();
    // The longest the event loop goes without turning.
    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
    ticks.start(20);
    int reads = 0;
    QObject::connect(&pasteboard, &vantrel::Pasteboard::contentsRead, [&] { ++reads; });

    const qint64 before = vantrel::test::residentBytes();
    const int changesBefore = pasteboard.changeCount();
    owners.start(c.arguments);
    // Measured from here: the wait for the helper to start is the test's own.
    sinceTick.restart();
    ASSERT_EVENTUALLY(pasteboard.changeCount() > changesBefore);

    QElapsedTimer opening;
    opening.start();
    openAndWaitFor("clipboardSearch");
    EXPECT_LT(opening.elapsed(), 1000) << "the panel opens at once";

    EXPECT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() >= changesBefore + c.changes && reads >= c.changes; },
                                c.changes * 3000 + 10000))
        << reads << " reads";
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(store->items().size()) == c.rows; }, 10000));
    EXPECT_LT(longestStall, 1000) << "the event loop was held up";
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed memory back on purpose
    const qint64 grown = vantrel::test::residentBytes() - before;
    EXPECT_LT(grown, 64 << 20) << "memory grew by " << grown / 1024 << " KiB";
#else
    (void)before;
#endif

    EXPECT_EQ(log.lines().filter(silentLine).size(), c.logsSilence ? 1 : 0) << log.lines().join('\n').toStdString();
    if (c.rows > 0) {
        const auto stored = store->item(store->items()[0].id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->content.toUtf8().size(), c.bytes);
        EXPECT_EQ(stored->fullSize, c.fullSize);
    }
}

const qint64 fiftyMiB = 50 << 20;
// What clipboard_owner --files 10000 offers: "/tmp/many/file-N.txt", one per line.
const qint64 tenThousandPaths = [] {
    qint64 bytes = 10'000 - 1;
    for (int i = 1; i <= 10'000; ++i)
        bytes += QStringLiteral("/tmp/many/file-%1.txt").arg(i).size();
    return bytes;
}();

INSTANTIATE_TEST_SUITE_P(
    Owners, ClipboardOwnerTest,
    testing::Values(
        OwnerCase{"Normal", {"text/plain", "an ordinary copy"}, 1, 16, {}},
        OwnerCase{"AnswersOnlyTheFormats", {"--formats-only", "UTF8_STRING", "x"}, 0, 0, {}, true},
        OwnerCase{"AnswersNothing", {"--silent", "UTF8_STRING", "x"}, 0, 0, {}, true},
        OwnerCase{"RetakesTheClipboardEveryTwoSeconds", {"--silent", "--retake-ms", "2000", "UTF8_STRING", "x"}, 0, 0,
                  {}, true, 3},
        OwnerCase{"TenThousandFiles", {"--files", "10000"}, 1, tenThousandPaths, {}},
        OwnerCase{"FiftyMegabytesOfText", {"--text-mb", "50"}, 1, ClipboardStore::defaultMaxTextBytes, fiftyMiB}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

} // namespace
