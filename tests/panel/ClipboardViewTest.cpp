/*
 * Runs the clipboard tab end to end on a real NotchPanel. A fake pasteboard supplies copies, a
 * manual clock moves time, and a database in a temporary folder holds the history. SetUp builds
 * the store, tab, coordinator and panel in that order and shows the window with reduced motion
 * turned on. Each test copies text, opens the panel, clicks or types into items found by object
 * name, and then checks both the visible text and the store.
 */
#include "FakePasteboard.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/NotchPanel.h"
#include "features/clipboard/ClipboardStore.h"
#include "features/clipboard/ClipboardTab.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include "Eventually.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

class ClipboardViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The database lives in a fresh temporary folder, so each test starts with an empty
        // history.
        db = vantrel::Database::open(dir.path(), clock);
        store = std::make_unique<vantrel::ClipboardStore>(*db, pasteboard, clock);
        tab = std::make_unique<vantrel::ClipboardTab>(*store);
        defaults.values = {{"reduceMotion", true}};
        coordinator = std::make_unique<vantrel::NotchCoordinator>(
            vantrel::NotchGeometry{"s", QRectF(860, 0, 200, 32), false}, QList<vantrel::NotchTab*>{tab.get()},
            defaults, clock);
        coordinator->setActiveTabID("clipboard");
        panel = std::make_unique<vantrel::NotchPanel>(*coordinator, engine);
        // Routes the coordinator's frame requests to the panel window; it reads panel when called,
        // so it is set only after the panel exists.
        coordinator->applyFrame = [this](const QRect& r) { panel->applyFrame(r); };
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    void copyElsewhere(const QString& text)
    {
        pasteboard.copyText(text);
        // Moves the clock half a second on after each copy; the tests then expect one row per
        // copy.
        clock.advance(500ms);
    }
    void open()
    {
        coordinator->setOpen(true);
        ASSERT_EVENTUALLY(find("clipboardSearch") != nullptr);
    }
    // Returns the first match in depth-first order, or nullptr when no visible item has the name.
    QQuickItem* find(const QString& name, QQuickItem* from = nullptr) { return findAll(name, from).value(0); }
    QList<QQuickItem*> findAll(const QString& name, QQuickItem* from = nullptr)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* child : (from ? from : panel->contentItem())->childItems()) {
            // Only visible items match, but the walk still descends through every child. Matches
            // come in tree order, so index 1 is the second match.
            if (child->objectName() == name && child->isVisible())
                found << child;
            found << findAll(name, child);
        }
        return found;
    }
    void click(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        // Clicks at the item's centre mapped into scene coordinates, which is where the window
        // receives the click.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(panel.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    QString emptyText()
    {
        QQuickItem* empty = find("clipboardEmpty");
        // Gives an empty string when no visible empty-state label exists.
        return empty ? empty->property("text").toString() : QString();
    }

    // Members are destroyed in reverse order: the panel goes before the engine and coordinator it
    // uses, and the database goes before its temporary folder.
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::SystemLog::Capture log;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::ClipboardStore> store;
    std::unique_ptr<vantrel::ClipboardTab> tab;
    std::unique_ptr<vantrel::NotchCoordinator> coordinator;
    QQmlEngine engine;
    std::unique_ptr<vantrel::NotchPanel> panel;
};

TEST_F(ClipboardViewTest, AnEmptyHistorySaysHowToFillIt)
{
    open();
    EXPECT_EQ(emptyText(), "Copy something and it will show up here.");
    EXPECT_EQ(find("clipboardClear"), nullptr) << "nothing to clear";
}

TEST_F(ClipboardViewTest, RowsSearchAndNoMatches)
{
    copyElsewhere("first line\nsecond line");
    copyElsewhere("https://example.org");
    open();
    EXPECT_NE(find("clipboardClear"), nullptr);
    ASSERT_EVENTUALLY((findAll("clipboardRow").size()) == (2));

    QQuickItem* search = find("clipboardSearch");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus();
    for (char c : std::string("zzz"))
        QTest::keyClick(panel.get(), c);
    // Typing in the search field updates the store's query at once.
    EXPECT_EQ(store->query(), "zzz");
    // A query with no hits shows "No matches." instead of the empty-history text.
    ASSERT_EVENTUALLY((emptyText()) == (QString("No matches.")));
}

TEST_F(ClipboardViewTest, ClickingARowCopiesItShowsCopiedAndClosesThePanel)
{
    copyElsewhere("older");
    copyElsewhere("newest");
    open();
    ASSERT_EVENTUALLY((findAll("clipboardRow").size()) == (2));
    // Rows list the newest copy first, so index 1 is the earlier copy.
    click(findAll("clipboardRow").value(1));
    EXPECT_EQ(pasteboard.text, "older");
    ASSERT_EVENTUALLY(findAll("copyButton").size() == 2);
    EXPECT_TRUE(coordinator->isOpen());
    // The panel stays open long enough to show the copied state, then closes by itself.
    ASSERT_EVENTUALLY(!coordinator->isOpen());
    clock.advance(500ms);
    // Copying an older entry back onto the pasteboard does not move it to the top.
    EXPECT_EQ(store->items().front().content, "newest") << "the copied entry keeps its place";
}

TEST_F(ClipboardViewTest, RemoveAndClearButtons)
{
    copyElsewhere("a");
    copyElsewhere("b");
    open();
    ASSERT_EVENTUALLY((findAll("removeButton").size()) == (2));
    click(findAll("removeButton").value(0));
    EXPECT_EQ(store->items().size(), 1u);
    click(find("clipboardClear"));
    EXPECT_FALSE(store->hasItems());
    ASSERT_EVENTUALLY((emptyText()) == (QString("Copy something and it will show up here.")));
}

} // namespace
