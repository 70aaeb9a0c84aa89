/*
 * Drives the clipboard tab of the notch panel through its QML view and checks what a user and a
 * screen reader get: rows, search, empty states, copy feedback, undo after remove or clear,
 * relative ages and keyboard focus. Text reaches the store through a fake pasteboard, and time
 * moves only on a manual clock, so the copied feedback, the undo window and the age ticker are
 * stepped exactly rather than waited for. The fixture builds a ClipboardStore on the harness
 * database, wraps it in a feature tab and shows the panel on that tab. Each test then opens the
 * panel, finds visible items by object name and compares them with the store's state and the
 * database rows.
 */
#include "FeatureOver.h"
#include "FakePasteboard.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/NotchPanel.h"
#include "features/clipboard/ClipboardStore.h"
#include "features/clipboard/ClipboardFeature.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include "AccessibleTree.h"
#include "Eventually.h"
#include "PanelHarness.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::ClipboardStore;

namespace {

// Adds the clipboard store and tab on top of the panel harness, which supplies the db, clock,
// defaults, panel, coordinator and log used below.
class ClipboardViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // The store must exist before the tab, because the tab is handed a raw pointer to it.
        store = std::make_unique<vantrel::ClipboardStore>(*db, pasteboard, clock, defaults);
        tab = vantrel::test::featureTab<vantrel::ClipboardFeature>(store.get());
        // Shows the panel with this single tab selected as "clipboard"; opening it is left to each
        // test.
        showPanel({tab.get()}, "clipboard");
    }

    void copyElsewhere(const QString& text)
    {
        pasteboard.copyText(text);
        // Half a second between copies keeps consecutive clips apart on the manual clock, so their
        // order and ages are fixed.
        clock.advance(500ms);
    }
    // The search field appearing is taken as the sign that the clipboard view has loaded.
    void open() { openAndWaitFor("clipboardSearch"); }
    // Gives the first visible item with that object name, or null when none is shown, since
    // value(0) on an empty list returns a null pointer.
    QQuickItem* visible(const QString& name) { return findVisible(name).value(0); }
    // What each row's copy button says, top to bottom.
    QStringList copyLabels()
    {
        QStringList labels;
        for (QQuickItem* label : findVisible("copyLabel"))
            labels << label->property("text").toString();
        return labels;
    }
    QString text(const QString& name)
    {
        QQuickItem* item = visible(name);
        // An item that is not shown reads as an empty string, so a test cannot tell absent from
        // empty here.
        return item ? item->property("text").toString() : QString();
    }
    QString emptyText()
    {
        QQuickItem* empty = visible("clipboardEmpty");
        return empty ? empty->property("text").toString() : QString();
    }
    // What a screen reader says the item is.
    static QString accessibleName(QQuickItem* item)
    {
        // The name lives on the attached Accessible object that QML adds as a child of the item,
        // found by class name; an item without one gives an empty string.
        for (QObject* child : item->children())
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                return child->property("name").toString();
        return {};
    }
    void takeKeyboard()
    {
        panel->takeKeyboardFocus();
        // Fails the test unless the window becomes active, since key clicks sent before that would
        // not reach the focused control.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }
    QStringList previews()
    {
        QStringList list;
        // Previews in store order; the tests below expect newest first.
        for (const auto& entry : store->items())
            list << entry.preview;
        return list;
    }

    vantrel::test::FakePasteboard pasteboard;
    std::unique_ptr<vantrel::ClipboardStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(ClipboardViewTest, AnEmptyHistorySaysHowToFillIt)
{
    open();
    // With no clips the view shows the hint text and offers no Clear button.
    EXPECT_EQ(emptyText(), "Copy something and it will show up here.");
    EXPECT_EQ(visible("clipboardClear"), nullptr) << "nothing to clear";
}

TEST_F(ClipboardViewTest, RowsSearchAndNoMatches)
{
    // A two-line clip and a URL give two rows before the search narrows them.
    copyElsewhere("first line\nsecond line");
    copyElsewhere("https://example.org");
    open();
    EXPECT_NE(visible("clipboardClear"), nullptr);
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 2);

    QQuickItem* search = visible("clipboardSearch");
    ASSERT_NE(search, nullptr);
    // The search needs focus first so the key clicks land in it.
    search->forceActiveFocus();
    for (char c : std::string("zzz"))
        QTest::keyClick(panel.get(), c);
    // Typing goes straight into the store's query; "zzz" matches neither clip, so the empty text
    // turns into "No matches.".
    EXPECT_EQ(store->query(), "zzz");
    ASSERT_EVENTUALLY_EQ(emptyText(), QString("No matches."));
}

TEST_F(ClipboardViewTest, ClickingARowCopiesItShowsCopiedAndClosesThePanel)
{
    copyElsewhere("older");
    copyElsewhere("newest");
    open();
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 2);
    // Rows are listed newest first, so index 1 is "older".
    click(findVisible("clipboardRow").value(1));
    EXPECT_EQ(pasteboard.text, "older");
    EXPECT_EVENTUALLY_EQ(copyLabels(), (QStringList{"Copy", "Copied"})) << "only the copied row says so";

    // One millisecond short of copiedFeedback the panel is still open; the last millisecond closes
    // it and resets copiedID to 0.
    clock.advance(ClipboardStore::copiedFeedback - 1ms);
    EXPECT_TRUE(coordinator->isOpen());
    clock.advance(1ms);
    EXPECT_FALSE(coordinator->isOpen());
    EXPECT_EQ(store->copiedID(), 0);
    EXPECT_EQ(store->items().front().preview, "newest") << "the copied entry keeps its place";

    // The copy button does the same, and a second copy starts the moment again.
    open();
    click(findVisible("copyButton").value(0));
    clock.advance(400ms);
    // The second copy comes 400 ms after the first, and the panel is still open 800 ms after the
    // first copy, so the feedback restarted with the second click; the next 100 ms closes it, so
    // the feedback lasts more than 400 ms and at most 500 ms.
    click(findVisible("copyButton").value(1));
    EXPECT_EQ(pasteboard.text, "older");
    clock.advance(400ms);
    EXPECT_TRUE(coordinator->isOpen());
    EXPECT_EVENTUALLY_EQ(copyLabels(), (QStringList{"Copy", "Copied"}));
    clock.advance(100ms);
    EXPECT_FALSE(coordinator->isOpen());
}

TEST_F(ClipboardViewTest, RemoveAndClearButtons)
{
    copyElsewhere("a");
    copyElsewhere("b");
    open();
    ASSERT_EVENTUALLY_EQ(findVisible("removeButton").size(), 2);
    // Removing one of two rows leaves one in the store; Clear then empties it and the hint comes
    // back.
    click(findVisible("removeButton").value(0));
    EXPECT_EQ(store->items().size(), 1u);
    click(visible("clipboardClear"));
    EXPECT_FALSE(store->hasItems());
    ASSERT_EVENTUALLY_EQ(emptyText(), QString("Copy something and it will show up here."));
}

TEST_F(ClipboardViewTest, AgesMoveOnEveryMinuteWhileTheListIsShown)
{
    // Timers pending before anything is shown form the baseline for checking at the end that the
    // age ticker was stopped.
    const auto idle = clock.pending();
    copyElsewhere("a while ago");
    open();
    ASSERT_EVENTUALLY_EQ(text("clipboardAge"), "0 seconds ago");
    // Each minute of manual time must refresh the relative age text while the list is visible.
    clock.advance(std::chrono::minutes(1));
    EXPECT_EVENTUALLY_EQ(text("clipboardAge"), "1 minute ago");
    clock.advance(std::chrono::minutes(1));
    EXPECT_EVENTUALLY_EQ(text("clipboardAge"), "2 minutes ago");

    // Closed, and shrunk back once the panel's own delay has passed.
    coordinator->setOpen(false);
    clock.advance(std::chrono::seconds(1));
    // Matching the baseline again means the minute ticker no longer runs.
    EXPECT_EVENTUALLY_EQ(clock.pending(), idle) << "no timer while nothing is shown";
}

TEST_F(ClipboardViewTest, ATruncatedTextSaysSo)
{
    // Five million characters is large enough for the store to truncate it, and the note still
    // reports the full size, 5.0 MB.
    copyElsewhere(QString(5'000'000, u'x'));
    open();
    EXPECT_EVENTUALLY_EQ(text("clipboardNote"), "truncated, 5.0 MB in all");
}

TEST_F(ClipboardViewTest, AHistoryThatCannotBeReadIsNotCalledEmpty)
{
    // Renaming the table makes the history unreadable for any store built afterwards.
    db->queue().exec("ALTER TABLE clipboardItem RENAME TO unreadable");
    // The panel goes first, then the coordinator and tab, so nothing still shown refers to the
    // store being replaced.
    panel.reset();
    coordinator.reset();
    tab.reset();
    store = std::make_unique<vantrel::ClipboardStore>(*db, pasteboard, clock, defaults);
    tab = vantrel::test::featureTab<vantrel::ClipboardFeature>(store.get());
    showPanel({tab.get()}, "clipboard");
    open();
    EXPECT_EVENTUALLY_EQ(emptyText(), "The clipboard history could not be read.");
    // The failed load is logged as well as shown.
    EXPECT_TRUE(log.contains("Clipboard load failed: "));
}

// A search for "kube" shows one of three clips; "Clear" sits in the search
// row but empties the whole history, so it says so, and for a while the
// clips can be brought back.
TEST_F(ClipboardViewTest, ClearingTheHistoryCanBeUndoneForAWhile)
{
    copyElsewhere("kubectl get pods");
    copyElsewhere("git status");
    copyElsewhere("make -j2");
    open();
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 3);
    // With one row left by the filter, Clear still removes all three clips.
    typeInto(visible("clipboardSearch"), "kube");
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 1);
    EXPECT_EQ(visible("clipboardUndoBar"), nullptr);

    QQuickItem* clear = visible("clipboardClear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(accessibleName(clear), "Clear the whole history");
    click(clear);
    EXPECT_FALSE(store->hasItems());
    // The database is checked too, so the clear is not held only in memory.
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM main.clipboardItem").getInt(), 0);
    ASSERT_EVENTUALLY(visible("clipboardUndoBar") != nullptr);
    EXPECT_EQ(text("clipboardUndoText"), "Cleared 3 clips");
    EXPECT_EQ(text("clipboardSearch"), "") << "the search ends with what it searched";

    // Ten seconds falls inside the undo window.
    clock.advance(10s);
    ASSERT_NE(visible("clipboardUndo"), nullptr) << "still there ten seconds later";
    click(visible("clipboardUndo"));
    EXPECT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 3);
    // Undo restores all three clips in their original newest-first order.
    EXPECT_EQ(previews(), (QStringList{"make -j2", "git status", "kubectl get pods"}));
    EXPECT_EVENTUALLY(visible("clipboardUndoBar") == nullptr);

    // Left alone, the clear becomes final.
    click(visible("clipboardClear"));
    // The undo bar stays until exactly undoWindow has passed and goes with the final millisecond.
    clock.advance(ClipboardStore::undoWindow - 1ms);
    EXPECT_NE(visible("clipboardUndoBar"), nullptr);
    clock.advance(1ms);
    EXPECT_EVENTUALLY(visible("clipboardUndoBar") == nullptr);
    EXPECT_EQ(emptyText(), "Copy something and it will show up here.");
}

TEST_F(ClipboardViewTest, ARemovedClipCanBeBroughtBack)
{
    copyElsewhere("older");
    copyElsewhere("newer");
    open();
    ASSERT_EVENTUALLY_EQ(findVisible("removeButton").size(), 2);
    // The id of row 1, the older clip, shows that undo restores the same entry rather than adding
    // a new one.
    const qint64 id = store->items()[1].id;
    click(findVisible("removeButton").value(1));
    EXPECT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 1);
    ASSERT_EVENTUALLY(visible("clipboardUndoBar") != nullptr);
    EXPECT_EQ(text("clipboardUndoText"), "Removed a clip");
    EXPECT_EQ(accessibleName(visible("clipboardUndo")), "Undo: Removed a clip");
    click(visible("clipboardUndo"));
    EXPECT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 2);
    EXPECT_EQ(store->items()[1].id, id) << "back in its place, as it was";
}

// Twenty minutes later the tab said "No matches." while new clips existed.
TEST_F(ClipboardViewTest, TheSearchEndsWhenThePanelCloses)
{
    copyElsewhere("kubectl get pods");
    copyElsewhere("git status");
    open();
    typeInto(visible("clipboardSearch"), "kube");
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 1);

    coordinator->setOpen(false);
    // One second covers the close delay, after which the query is empty; a clip copied twenty
    // minutes later then shows with the other two.
    clock.advance(std::chrono::seconds(1));
    EXPECT_EVENTUALLY_EQ(store->query(), QString());
    clock.advance(20min);
    copyElsewhere("npm test");
    open();
    EXPECT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 3);
    EXPECT_EQ(text("clipboardSearch"), "");
}

// Each row and each of its buttons says which clip it is; the empty
// history says so in words.
TEST_F(ClipboardViewTest, EveryControlHasANameThatSaysWhichClip)
{
    open();
    // No control may lack a name, neither before any clip exists nor after two.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "empty";
    copyElsewhere("kubectl get pods --all-namespaces --output wide --sort-by metadata.creationTimestamp");
    copyElsewhere("line one\nline two");
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 2);
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "with clips";

    // The newline in the two-line clip becomes a space, and the long command is cut after
    // "--sort-by" and ends in an ellipsis.
    const struct {
        const char* objectName;
        QStringList names;
    } cases[] = {
        {"clipboardRow", {"Clip: line one line two", "Clip: kubectl get pods --all-namespaces --output wide --sort-by…"}},
        {"copyButton", {"Copy clip: line one line two", "Copy clip: kubectl get pods --all-namespaces --output wide --sort-by…"}},
        {"removeButton",
         {"Delete clip: line one line two", "Delete clip: kubectl get pods --all-namespaces --output wide --sort-by…"}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (QQuickItem* item : findVisible(c.objectName))
            names << accessibleName(item);
        EXPECT_EQ(names, c.names) << c.objectName;
    }
    const auto row = vantrel::test::accessibleNamed(panel.get(), "clipboardRow");
    // The row is exposed as a list item whose description gives the kind of clip and its age.
    EXPECT_EQ(row.role, QAccessible::ListItem);
    EXPECT_EQ(row.description, "Text, 0 seconds ago");
}

TEST_F(ClipboardViewTest, TheEmptyHistorySaysSoToAScreenReader)
{
    open();
    const auto empty = vantrel::test::accessibleNamed(panel.get(), "clipboardEmpty");
    // The empty hint is exposed as static text carrying the same words.
    EXPECT_EQ(empty.role, QAccessible::StaticText);
    EXPECT_EQ(empty.name, "Copy something and it will show up here.");
}

// Tab to the list, arrows to a clip, Enter copies it back; Delete removes
// the clip with the focus and the focus goes on to the next one.
TEST_F(ClipboardViewTest, TheKeyboardCopiesAndDeletesClips)
{
    copyElsewhere("oldest");
    copyElsewhere("older");
    copyElsewhere("newest");
    open();
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 3);
    takeKeyboard();

    // Tab presses move focus until the newest clip has it; the failure message shows where focus
    // ended up.
    ASSERT_TRUE(pressUntilFocused("Clip: newest")) << focusedName().toStdString();
    QTest::keyClick(panel.get(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Clip: older");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(pasteboard.text, "older");
    EXPECT_EVENTUALLY_EQ(copyLabels(), (QStringList{"Copy", "Copied", "Copy"}));

    QTest::keyClick(panel.get(), Qt::Key_Down);
    // Down then Up returns to "older", so focus is known to move and come back.
    QTest::keyClick(panel.get(), Qt::Key_Up);
    ASSERT_EQ(focusedName(), "Clip: older");
    // Deleting the focused clip updates both the store and the database at once, and focus passes
    // to the next clip below, "oldest".
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    EXPECT_EQ(previews(), (QStringList{"newest", "oldest"}));
    EXPECT_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM main.clipboardItem").getInt(), 2);
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Clip: oldest"));

    // Space copies too; with the last clip deleted the search has the keyboard.
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(pasteboard.text, "oldest");
    // "oldest" is now last, so with nothing below, focus moves up to "newest".
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Clip: newest"));
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    EXPECT_FALSE(store->hasItems());
    // With every clip gone, focus falls back to the search field.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Search the clipboard history"));

    // The undo that follows is reached by Tab and taken with Enter.
    ASSERT_TRUE(pressUntilFocused("Undo: Removed a clip"));
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EVENTUALLY_EQ(previews(), QStringList{"newest"});
}

// From the search, Down goes on to the clips it found.
TEST_F(ClipboardViewTest, DownFromTheSearchGoesToTheClipsFound)
{
    copyElsewhere("kubectl get pods");
    copyElsewhere("git status");
    open();
    typeInto(visible("clipboardSearch"), "kube");
    ASSERT_EVENTUALLY_EQ(findVisible("clipboardRow").size(), 1);
    // Down from the search goes to the single matching row, and Enter copies it just as Return
    // does.
    QTest::keyClick(panel.get(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Clip: kubectl get pods");
    QTest::keyClick(panel.get(), Qt::Key_Enter);
    EXPECT_EQ(pasteboard.text, "kubectl get pods");
}

} // namespace
