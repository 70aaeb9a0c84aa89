/*
 * Drives the real panel window through PanelHarness and checks what it shows and how input reaches
 * the app. Closed, it is only the notch shape; open, it shows the header, the tab bar and the
 * active tab's view. The tests also cover accessible names and roles, theming, and keyboard and
 * mouse input reaching the NotchCoordinator and the ScratchpadStore. The fixture builds a store on
 * the harness database and manual clock, wraps it as the scratchpad tab beside two fake tabs,
 * shows the panel, and counts settings requests instead of opening settings. Time moves only when
 * a test advances the clock, so hover delays, closing and saving happen when the test says; QML
 * changes that land later are awaited with the EVENTUALLY checks.
 */
#include "FeatureOver.h"
#include "FakeTab.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/NotchPanel.h"
#include "features/scratchpad/NotePieces.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "features/scratchpad/ScratchpadFeature.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include "AccessibleTree.h"
#include "Desktop.h"
#include "Eventually.h"
#include "PanelHarness.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::NotchCoordinator;

namespace {

class PanelViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // The store must exist before showPanel, because the scratchpad tab is made from it.
        store = std::make_unique<vantrel::ScratchpadStore>(*db, clock);
        scratchpad = vantrel::test::featureTab<vantrel::ScratchpadFeature>(store.get());
        showPanel({scratchpad.get(), &timers, &habits});
        // Replacing openSettings lets a click on the settings button be observed as a counter
        // instead of a window.
        coordinator->openSettings = [this] { ++settingsOpened; };
    }

    QSizeF shapeSize()
    {
        auto* shape = find("notchShape");
        // Gives an empty size when the shape is absent, so a size check fails instead of
        // dereferencing null.
        return shape ? shape->size() : QSizeF();
    }
    void open() { openAndWaitFor("tabView"); }

    std::unique_ptr<vantrel::ScratchpadStore> store;
    std::unique_ptr<vantrel::NotchTab> scratchpad;
    vantrel::test::FakeTab timers{"timers"}, habits{"habits"};
    int settingsOpened = 0;
};

TEST_F(PanelViewTest, ClosedItIsOnlyTheNotchShape)
{
    // Closed, the panel is the same 200 by 32 fallback notch that NotchGeometry gives a plain
    // 1920-wide screen: (1920 - 200) / 2 = 860.
    EXPECT_EQ(panel->geometry(), QRect(860, 0, 200, 32));
    EXPECT_EQ(shapeSize(), QSizeF(200, 32));
    EXPECT_EQ(find("tabView"), nullptr);

    // Black, with rounded lower corners and square upper ones.
    const QImage image = panel->grabWindow();
    ASSERT_EQ(image.size(), QSize(200, 32) * panel->devicePixelRatio());
    EXPECT_EQ(image.pixelColor(100, 16), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 255);
    // The top-left pixel is opaque while both bottom corners are fully transparent, which is how
    // the rounding of only the lower corners shows in the grab.
    EXPECT_EQ(image.pixelColor(0, 31).alpha(), 0);
    EXPECT_EQ(image.pixelColor(199, 31).alpha(), 0);
}

TEST_F(PanelViewTest, OpenItShowsHeaderActiveTabAndTabBar)
{
    open();
    // Open, the panel is 840 by 385 and still centred on the top edge: (1920 - 840) / 2 = 540.
    EXPECT_EQ(panel->geometry(), QRect(540, 0, 840, 385));
    EXPECT_EQ(shapeSize(), QSizeF(840, 385));
    EXPECT_NE(find("scratchpadEditor"), nullptr);
    EXPECT_TRUE(find("headerTitle")->isVisible());
    for (const char* id : {"tab-scratchpad", "tab-timers", "tab-habits"})
        EXPECT_NE(find(id), nullptr) << id;

    const QImage image = panel->grabWindow();
    EXPECT_EQ(image.pixelColor(0, 384).alpha(), 0) << "lower corners are rounded";
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
}

TEST_F(PanelViewTest, TabButtonsSwitchTheViewAndAnUnknownTabLeavesItEmpty)
{
    open();
    click(find("tab-timers"));
    EXPECT_EQ(coordinator->activeTabID(), "timers");
    ASSERT_EVENTUALLY(find("fakeTabView") != nullptr);
    EXPECT_EQ(find("scratchpadEditor"), nullptr);

    // An id that no tab has leaves the tab view empty and hides the header title, but the tab bar
    // stays usable.
    coordinator->setActiveTabID("nothing");
    ASSERT_EVENTUALLY_EQ(find("fakeTabView"), nullptr);
    EXPECT_FALSE(find("headerTitle")->isVisible());
    EXPECT_NE(find("tab-timers"), nullptr) << "the tab bar still shows";
}

TEST_F(PanelViewTest, TheTabBarIsATabListWithTheShownTabSelectedAndArrowsMoveAlongIt)
{
    open();
    // Page tabs with their names; the shown one checked (the state a
    // screen reader reads from the button's own checked).
    auto tabs = [this] {
        QStringList shown;
        for (const auto& node : vantrel::test::accessibleTree(panel.get()))
            if (node.role == QAccessible::PageTab)
                shown << node.name + (find("tab-" + node.name.toLower())->property("checked").toBool() ? "*" : "");
        return shown;
    };
    // The fake tabs report upper-case names, while the scratchpad tab reports its title.
    EXPECT_EQ(tabs(), (QStringList{"Scratchpad*", "TIMERS", "HABITS"}));
    const auto list = vantrel::test::accessibleNamed(panel.get(), "tabBar");
    EXPECT_EQ(list.role, QAccessible::PageTabList);
    EXPECT_EQ(list.name, "Tools");

    // Tab reaches the shown tab only; Right, End and Home move along the
    // list and show the tab the focus lands on, with its ring.
    auto* first = find("tab-scratchpad");
    first->forceActiveFocus(Qt::TabFocusReason);
    // Only the shown tab takes Tab focus, so the whole bar is a single Tab stop; the arrow keys do
    // the moving inside it.
    EXPECT_TRUE(first->property("activeFocusOnTab").toBool());
    EXPECT_FALSE(find("tab-timers")->property("activeFocusOnTab").toBool());
    EXPECT_TRUE(find("focusRing", first)->isVisible());
    struct Step {
        int key;
        QString shown;
    };
    // Right from the last tab wraps to the first, Left from the first wraps to the last, End and
    // Home jump to the ends, and each move also shows the tab that gets focus.
    for (const Step& step : {Step{Qt::Key_Right, "timers"}, Step{Qt::Key_End, "habits"}, Step{Qt::Key_Right, "scratchpad"},
                             Step{Qt::Key_Left, "habits"}, Step{Qt::Key_Home, "scratchpad"}}) {
        QTest::keyClick(panel.get(), Qt::Key(step.key));
        EXPECT_EQ(coordinator->activeTabID(), step.shown) << step.key;
        EXPECT_TRUE(find("tab-" + step.shown)->hasActiveFocus()) << step.key;
    }
    EXPECT_EQ(tabs(), (QStringList{"Scratchpad*", "TIMERS", "HABITS"}));
}

TEST_F(PanelViewTest, HeaderControlsSayWhatTheyDo)
{
    open();
    struct Case {
        const char* item;
        QAccessible::Role role;
        QString name;
    };
    for (const Case& c : {Case{"settingsButton", QAccessible::Button, "Settings"},
                          Case{"closeButton", QAccessible::Button, "Close the panel"},
                          Case{"headerTitleText", QAccessible::Heading, "Scratchpad"}}) {
        const auto node = vantrel::test::accessibleNamed(panel.get(), c.item);
        EXPECT_EQ(node.role, c.role) << c.item;
        EXPECT_EQ(node.name, c.name) << c.item;
    }
    // The update button appears only once an update is set, and its accessible name carries the
    // version.
    coordinator->setAvailableUpdate("2.1.0");
    EXPECT_EVENTUALLY_EQ(vantrel::test::accessibleNamed(panel.get(), "updateButton").name, "Update to 2.1.0");
}

TEST_F(PanelViewTest, AnAnnouncementIsAnAlertShownAnewEachTime)
{
    open();
    EXPECT_EQ(find("announcement"), nullptr) << "made on the first announcement, not at rest";
    QAccessible::setActive(true);
    coordinator->announce("Saved");
    // The item is created by the first announce call, which is why the lookup follows it.
    auto* item = find("announcement");
    ASSERT_NE(item, nullptr);
    int shown = 0;
    // Counted only while the test runs: the panel goes after it returns.
    const QMetaObject::Connection counting =
        QObject::connect(item, &QQuickItem::visibleChanged, item, [&] { shown += item->isVisible(); });
    // Announcing the same text twice must toggle the item's visibility each time, so each visible
    // turn counts once.
    for (const QString text : {"Copied", "Copied"}) {
        coordinator->announce(text);
        const auto node = vantrel::test::accessibleNamed(panel.get(), "announcement");
        EXPECT_EQ(node.role, QAccessible::AlertMessage);
        EXPECT_EQ(node.name, text);
    }
    EXPECT_EQ(shown, 2) << "the same words twice are announced twice";
    QObject::disconnect(counting);
    // With a colour alpha of 0 the alert reaches screen readers but paints nothing on the panel.
    EXPECT_EQ(item->property("color").value<QColor>().alpha(), 0) << "nothing is drawn";
}

TEST_F(PanelViewTest, TheDesktopsHighContrastStrengthensTheThemeLive)
{
    open();
    // A tab not shown draws its symbol in the idle grey.
    auto* symbol = find("tab-timers")->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(symbol, nullptr);
    const auto idle = [&] { return symbol->property("color").value<QColor>(); };
    EXPECT_LT(idle().alphaF(), 0.7);
    // With the second desktop preference on, the idle symbol turns opaque white; with it off, the
    // symbol goes back under 0.7 alpha.
    coordinator->setDesktopPreferences(false, true);
    EXPECT_EVENTUALLY_EQ(idle(), QColor(Qt::white));
    coordinator->setDesktopPreferences(false, false);
    EXPECT_EVENTUALLY(idle().alphaF() < 0.7);
}

TEST_F(PanelViewTest, HeaderButtonsOpenSettingsAndClose)
{
    open();
    click(find("settingsButton"));
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_FALSE(find("updateButton")->isVisible());
    click(find("closeButton"));
    EXPECT_FALSE(coordinator->isOpen());
    // Advancing by zero runs whatever the clock has due now, so the close can proceed; the window
    // then shrinks back to the closed notch.
    clock.advance(0ms);
    ASSERT_EVENTUALLY_EQ(panel->geometry(), QRect(860, 0, 200, 32));
    ASSERT_EVENTUALLY_EQ(shapeSize(), QSizeF(200, 32));
}

TEST_F(PanelViewTest, HoverAndClickReachTheCoordinator)
{
    // Moving over the closed notch's centre leaves a timer pending on the manual clock, and 150 ms
    // lets it fire and open the panel.
    QTest::mouseMove(panel.get(), QPoint(100, 16));
    ASSERT_EVENTUALLY(clock.pending() > 0);
    clock.advance(150ms);
    EXPECT_TRUE(coordinator->isOpen());
    coordinator->setOpen(false);
    clock.advance(0ms);

    // With hover opening turned off, the move alone does nothing, so the open state after the
    // click comes from the click.
    coordinator->setOpenOnHover(false);
    QTest::mouseMove(panel.get(), QPoint(150, 20));
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(100, 16));
    EXPECT_TRUE(coordinator->isOpen()) << "a click opens at once";
}

TEST_F(PanelViewTest, TooltipsTakeThePanelsDarkLook)
{
    open();
    QQuickItem* settings = find("settingsButton");
    // Hovering 4 px below the top of the settings button, centred, stays on the button while its
    // tooltip appears.
    QTest::mouseMove(panel.get(), settings->mapToScene(QPointF(settings->width() / 2, 4)).toPoint());
    QQuickItem* text = nullptr;
    // The tooltip is found by its visible text, and its parent item is the tooltip box that gets
    // sampled.
    ASSERT_EVENTUALLY(text = findIf([](QQuickItem* i) {
        return i->inherits("QQuickText") && i->isVisible() && i->property("text").toString() == "Settings";
    }));
    QQuickItem* tip = text->parentItem();
    // One more frame is rendered so the grab includes the tooltip.
    renderFrames(1);
    const QImage frame = panel->grabWindow();
    // In the padding, clear of the letters.
    const QColor background = frame.pixelColor(tip->mapToScene(QPointF(tip->width() / 2, 3)).toPoint());
    const QColor letters = text->property("color").value<QColor>();
    EXPECT_LT(background.lightness(), 60) << qPrintable(background.name());
    EXPECT_GT(letters.lightness(), 200) << qPrintable(letters.name());
}

TEST_F(PanelViewTest, TypingInTheScratchpadReachesTheStore)
{
    open();
    auto* editor = find("scratchpadEditor");
    ASSERT_NE(editor, nullptr);
    // Opening leaves the window inactive; clicking the non-text header activates it, and only then
    // does the editor click take focus.
    EXPECT_FALSE(panel->isActive()) << "opening does not take the keyboard";
    // A click anywhere on it does, as on any window, text control or not.
    click(find("headerTitle"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    click(editor);
    for (char c : std::string("note"))
        QTest::keyClick(panel.get(), c);
    EXPECT_EQ(store->text(), "note");
    // The store holds the text at once; the database row is read back only after the manual clock
    // has moved 300 ms on.
    clock.advance(300ms);
    EXPECT_EQ(db->queue().execAndGet("SELECT body FROM scratchpad").getString(), "note");
}

TEST_F(PanelViewTest, ReopenedAtOnceAClickStillTakesTheKeyboard)
{
    open();
    click(find("scratchpadEditor"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    // Closed, which gives the keyboard back, and opened again before the
    // application has heard that it no longer has it (a quick hand, a slow
    // machine): the click must still take the keyboard.
    coordinator->setOpen(false);
    coordinator->setOpen(true);
    QQuickItem* editor = find("scratchpadEditor");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, editor->mapToScene(QPointF(20, 5)).toPoint());
    // inputFocus names the window that holds the keyboard on the desktop, compared here with the
    // panel's own window id.
    EXPECT_EVENTUALLY(vantrel::test::inputFocus() == QString::number(panel->winId()) && panel->isActive());
    for (char c : std::string("kept"))
        QTest::keyClick(panel.get(), c);
    EXPECT_EQ(store->text(), "kept");
}

// Notes of a few MB: minified JSON on one line, and many short lines.
QString largeNote(bool oneLine)
{
    // Each record is 69 characters. One line is 20,000 × 69 = 1,380,000 characters; many lines are
    // 40,000 × 70 = 2,800,000 characters, counting the newline.
    const QString record = QStringLiteral(R"({"id":12345,"name":"Ann Example","tags":["a","b","c"],"score":0.875},)");
    return oneLine ? record.repeated(20'000) : (record + "\n").repeated(40'000);
}

class ScratchpadPiecesTest : public PanelViewTest {
protected:
    QQuickItem* list() { return find("scratchpadPieces"); }
    // Reads the list's model and casts it to NotePieces; the result is null if the model is of
    // another type.
    vantrel::NotePieces* pieces() { return qobject_cast<vantrel::NotePieces*>(list()->property("model").value<QObject*>()); }
    // The editor of a piece, brought into view.
    QQuickItem* editorAt(int row)
    {
        QQuickItem* item = nullptr;
        // Calls the list's QML method itemAtIndex, which gives null when no delegate has been made
        // for that row.
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }
    // Into the editor near its top left corner, which is on screen however
    // tall the piece is.
    void clickInto(QQuickItem* editor)
    {
        ASSERT_TRUE(editor);
        // Two frames let the list lay out and place its delegates before scene coordinates are
        // mapped.
        renderFrames(2);
        QTest::mouseClick(panel.get(), Qt::LeftButton, {}, editor->mapToScene(QPointF(20, 5)).toPoint());
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        ASSERT_TRUE(editor->hasActiveFocus());
    }
    int cursorIn(QQuickItem* editor) { return editor->property("cursorPosition").toInt(); }
};

TEST_F(ScratchpadPiecesTest, ANoteOfAFewMBOpensWholeAndTypingAtItsEndReachesTheStore)
{
    for (bool oneLine : {true, false}) {
        SCOPED_TRACE(oneLine ? "one line" : "many lines");
        const QString note = largeNote(oneLine);
        store->setText(note);
        open();
        // Only the pieces on screen have an editor, each holding a few
        // thousand characters at most.
        const auto editors = findVisible("scratchpadEditor");
        ASSERT_FALSE(editors.isEmpty());
        // Fewer than ten editors, each at most twice pieceLength long, shows the note was not
        // loaded into one editor.
        EXPECT_LT(editors.size(), 10);
        for (QQuickItem* editor : editors)
            EXPECT_LE(editor->property("length").toInt(), 2 * vantrel::NotePieces::pieceLength);
        ASSERT_NE(pieces(), nullptr);
        // Joining the pieces back together must give the whole note.
        EXPECT_TRUE(vantrel::NotePieces::join(pieces()->pieces()) == note) << "nothing dropped";

        clickInto(editors.first());
        // Ctrl+End from the first editor must reach the note's end, which is in the last piece.
        QTest::keyClick(panel.get(), Qt::Key_End, Qt::ControlModifier);
        // The last piece's editor is made once the list has moved to it.
        renderFrames(2);
        for (char c : std::string("!?"))
            QTest::keyClick(panel.get(), c);
        renderFrames(2);
        // Typing "!?" and then Backspace must leave note + "!", so both insertion and deletion at
        // the very end reach the store.
        QTest::keyClick(panel.get(), Qt::Key_Backspace);
        EXPECT_TRUE(store->text() == note + "!")
            << store->text().size() << " characters for " << note.size() + 1 << ", ending "
            << store->text().right(20).toStdString();
        clock.advance(300ms);
        EXPECT_TRUE(QString::fromStdString(db->queue().execAndGet("SELECT body FROM scratchpad").getString())
                    == note + "!");
        // Closing and waiting for the editors to go lets the second round open afresh with the new
        // note.
        coordinator->setOpen(false);
        clock.advance(0ms);
        ASSERT_EVENTUALLY_EQ(find("scratchpadEditor"), nullptr);
    }
}

TEST_F(ScratchpadPiecesTest, AChangeFromOutsideKeepsTheCursorAndTheSelectionOnTheirCharacters)
{
    // One short piece, and a note of many pieces with the cursor in the last.
    for (const QString& start : {QStringLiteral("first line\nsecond"), largeNote(false) + "second"}) {
        SCOPED_TRACE(start.size());
        store->setText(start);
        open();
        clickInto(find("scratchpadEditor"));
        // This puts the cursor at the very end of the note, after "second".
        QTest::keyClick(panel.get(), Qt::Key_End, Qt::ControlModifier);
        renderFrames(2);

        // A line added after the cursor (the command line, D-Bus, the
        // clipboard's "to scratchpad"): typing goes on where it was.
        ASSERT_TRUE(store->appendLine("from outside").ok());
        renderFrames(2);
        QTest::keyClick(panel.get(), Qt::Key_1);
        // The appended "\nfrom outside" lies after the cursor, so the typed 1 goes in before it.
        QString expected = start + "1\nfrom outside";
        ASSERT_TRUE(store->text() == expected) << store->text().right(40).toStdString();

        // Text put in before the cursor moves it along with its characters.
        store->setText("zero\n" + store->text());
        renderFrames(2);
        QTest::keyClick(panel.get(), Qt::Key_2);
        expected = "zero\n" + start + "12\nfrom outside";
        ASSERT_TRUE(store->text() == expected) << store->text().right(40).toStdString();

        // A selection stays selected, and typing replaces it.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(panel.get(), Qt::Key_Left, Qt::ShiftModifier);
        // Eight Shift+Left presses from after "12" select "second12". The appended "again" must
        // not disturb that selection, and typing 3 then replaces it, which is why the expected
        // text drops the last six characters of start.
        ASSERT_TRUE(store->appendLine("again").ok());
        renderFrames(2);
        QQuickItem* editor = qobject_cast<QQuickItem*>(panel->activeFocusItem());
        ASSERT_TRUE(editor && editor->objectName() == "scratchpadEditor");
        EXPECT_EQ(editor->property("selectedText").toString(), "second12");
        QTest::keyClick(panel.get(), Qt::Key_3);
        expected = "zero\n" + start.chopped(6) + "3\nfrom outside\nagain";
        EXPECT_TRUE(store->text() == expected) << store->text().right(40).toStdString();

        coordinator->setOpen(false);
        clock.advance(0ms);
        ASSERT_EVENTUALLY_EQ(find("scratchpadEditor"), nullptr);
    }
}

TEST_F(ScratchpadPiecesTest, AMegabytePastedIntoTheScratchpadIsKeptWholeAndCutIntoPieces)
{
    store->setText("before after");
    open();
    auto* editor = find("scratchpadEditor");
    clickInto(editor);
    // Position 7 is just after "before ", which is seven characters long.
    editor->setProperty("cursorPosition", 7);
    // The first 1,000,000 characters of the 1,380,000-character single line.
    const QString pasted = largeNote(true).left(1'000'000);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(panel.get(), Qt::Key_V, Qt::ControlModifier);
    // The x typed after the paste must land right after the pasted text, so the cursor followed
    // the paste across pieces.
    QTest::keyClick(panel.get(), Qt::Key_X);
    EXPECT_TRUE(store->text() == "before " + pasted + "xafter")
        << store->text().left(20).toStdString() << "…" << store->text().right(20).toStdString();
    for (QQuickItem* e : findVisible("scratchpadEditor"))
        EXPECT_LE(e->property("length").toInt(), 2 * vantrel::NotePieces::pieceLength);
}

TEST_F(ScratchpadPiecesTest, TheCursorKeysBackspaceAndDeleteCarryOnAcrossPieces)
{
    // One line, in two pieces.
    const QString note = QString(3'000, u'a') + " " + QString(3'000, u'b');
    store->setText(note);
    open();
    ASSERT_EQ(pieces()->rowCount(), 2);
    const int firstLength = int(pieces()->pieces()[0].text.size());
    QQuickItem* first = editorAt(0);
    clickInto(first);

    // From the end of the first piece on into the second, and back.
    first->setProperty("cursorPosition", firstLength);
    // Right at the end of the first piece moves into the second piece and past its first
    // character, so the cursor ends at 1.
    QTest::keyClick(panel.get(), Qt::Key_Right);
    QQuickItem* second = editorAt(1);
    ASSERT_TRUE(second && second->hasActiveFocus());
    EXPECT_EQ(cursorIn(second), 1);
    QTest::keyClick(panel.get(), Qt::Key_Left);
    QTest::keyClick(panel.get(), Qt::Key_Left);
    first = editorAt(0);
    ASSERT_TRUE(first && first->hasActiveFocus());
    // The two Lefts go from 1 to 0 in the second piece, then across to firstLength - 1 in the
    // first.
    EXPECT_EQ(cursorIn(first), firstLength - 1);
    QTest::keyClick(panel.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cursorIn(first), 0);

    // Delete at the end of the first piece takes the first character of the
    // second; Backspace at the start of the second the last of the first.
    first->setProperty("cursorPosition", firstLength);
    // Delete at the end of the first piece removes the whole note's character at index
    // firstLength, which is the first character of the second piece.
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    QString expected = note;
    expected.remove(firstLength, 1);
    EXPECT_EQ(store->text(), expected);
    // Right then Left leaves the cursor at position 0 of the second piece.
    QTest::keyClick(panel.get(), Qt::Key_Right);
    QTest::keyClick(panel.get(), Qt::Key_Left);
    second = editorAt(1);
    ASSERT_TRUE(second && second->hasActiveFocus());
    ASSERT_EQ(cursorIn(second), 0);
    QTest::keyClick(panel.get(), Qt::Key_Backspace);
    // Backspace there removes the first piece's last character, at index firstLength - 1, and the
    // typed z goes into the same place.
    expected.remove(firstLength - 1, 1);
    EXPECT_EQ(store->text(), expected);
    QTest::keyClick(panel.get(), Qt::Key_Z);
    expected.insert(firstLength - 1, u'z');
    EXPECT_EQ(store->text(), expected) << "typing goes on where the cursor went";
}

} // namespace
