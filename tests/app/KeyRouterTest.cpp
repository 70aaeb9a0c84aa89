/*
 * Tests how KeyRouter::route decides whether it takes a key press, returning true when it does and
 * false when the key should pass on. With the panel open, the coordinator's keyHandler sees a key
 * first, then the Escape rule that closes the panel. Ctrl editing shortcuts go to whatever field
 * the router's lambda returns, and Ctrl+Comma and Ctrl+Q call the openSettings and quit callbacks.
 * In a panel with tabs, tab-switching keys change the active tab and call focusTab.
 */
#include "FakeTab.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/KeyRouter.h"
#include "panel/NotchCoordinator.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>

using vantrel::KeyRouter;

namespace {

class KeyRouterTest : public testing::Test {
protected:
    QKeyEvent key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        return QKeyEvent(QEvent::KeyPress, k, mods);
    }

    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    // A fixed area on screen "s", and an empty tab list, so no tab changes here.
    vantrel::NotchCoordinator coordinator{{"s", QRectF(860, 0, 200, 32), false}, {}, defaults, clock};
    QLineEdit field;
    // Declared after coordinator and field so both exist first; the lambda is asked for the field
    // on every route call.
    KeyRouter router{coordinator, [this] { return &field; }};
};

TEST_F(KeyRouterTest, EscapeClosesTheOpenPanelAndPassesWhenClosed)
{
    // Closed, Escape is not taken and goes on to whatever else handles it.
    EXPECT_FALSE(router.route(key(Qt::Key_Escape)));
    coordinator.setOpen(true);
    EXPECT_TRUE(router.route(key(Qt::Key_Escape)));
    EXPECT_FALSE(coordinator.isOpen());
    // After the close, Escape is back to passing through.
    EXPECT_FALSE(router.route(key(Qt::Key_Escape)));
}

TEST_F(KeyRouterTest, TheShowingTabsKeyHandlerComesBeforeEscape)
{
    QList<int> seen;
    // seen records every key the handler receives; it takes only Escape and Space.
    coordinator.keyHandler = [&](const QKeyEvent& e) {
        seen << e.key();
        return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Space;
    };
    EXPECT_FALSE(router.route(key(Qt::Key_Space))) << "handlers only run while the panel is open";
    coordinator.setOpen(true);
    // The handler takes Escape, so the Escape rule never runs and the panel stays open.
    EXPECT_TRUE(router.route(key(Qt::Key_Escape)));
    EXPECT_TRUE(coordinator.isOpen());
    // The handler sees A but declines it, and nothing else takes a plain A.
    EXPECT_FALSE(router.route(key(Qt::Key_A)));
    EXPECT_EQ(seen, (QList<int>{Qt::Key_Escape, Qt::Key_A}));
}

TEST_F(KeyRouterTest, EditingShortcutsReachTheFocusedField)
{
    field.setText("hello");
    // Ctrl+A selects all of the field's text.
    EXPECT_TRUE(router.route(key(Qt::Key_A, Qt::ControlModifier)));
    EXPECT_EQ(field.selectedText(), "hello");
    EXPECT_TRUE(router.route(key(Qt::Key_X, Qt::ControlModifier)));
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(router.route(key(Qt::Key_Z, Qt::ControlModifier)));
    EXPECT_EQ(field.text(), "hello");
    // Ctrl+Shift+Z redoes the cut that Ctrl+Z undid.
    EXPECT_TRUE(router.route(key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)));
    EXPECT_EQ(field.text(), "");
    // Ctrl+V pastes back the text Ctrl+X cut.
    EXPECT_TRUE(router.route(key(Qt::Key_V, Qt::ControlModifier)));
    EXPECT_EQ(field.text(), "hello");

    // Not editing shortcuts: no Ctrl, or Ctrl with Meta.
    EXPECT_FALSE(router.route(key(Qt::Key_A)));
    EXPECT_FALSE(router.route(key(Qt::Key_A, Qt::ControlModifier | Qt::MetaModifier)));
    EXPECT_FALSE(router.route(key(Qt::Key_B, Qt::ControlModifier)));
}

TEST_F(KeyRouterTest, WithoutAFocusedFieldShortcutsFallThroughToTheEscapeRule)
{
    // With no field, Ctrl+C is not an editing shortcut for anyone, and the Escape rule ignores it,
    // so route returns false.
    KeyRouter unfocused(coordinator, [] { return nullptr; });
    EXPECT_FALSE(unfocused.route(key(Qt::Key_C, Qt::ControlModifier)));
}

TEST_F(KeyRouterTest, MenuShortcutsWorkFromOurWindows)
{
    int settings = 0, quits = 0;
    router.openSettings = [&] { ++settings; };
    router.quit = [&] { ++quits; };
    EXPECT_TRUE(router.route(key(Qt::Key_Comma, Qt::ControlModifier)));
    EXPECT_TRUE(router.route(key(Qt::Key_Q, Qt::ControlModifier)));
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(quits, 1);
}

class KeyRouterTabsTest : public testing::Test {
protected:
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakeTab a{"a"}, b{"b"}, c{"c"};
    // Three tabs in the order a, b, c; Alt+digit picks by this 1-based position.
    vantrel::NotchCoordinator coordinator{{"s", QRectF(860, 0, 200, 32), false}, {&a, &b, &c}, defaults, clock};
    KeyRouter router{coordinator, [] { return nullptr; }};
};

TEST_F(KeyRouterTabsTest, KeysChangeTabsInTheOpenPanelAndPutTheKeyboardInTheTab)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString from;
        QString shown;
    };
    // Each case makes `from` active, presses the key and expects `shown`: Ctrl+Tab goes forward,
    // Ctrl+Shift+Tab or Backtab goes back, and both wrap at the ends.
    const Case cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "a", "b"},
        {Qt::Key_Tab, Qt::ControlModifier, "c", "a"}, // round the end
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "a", "c"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "b", "a"},
        {Qt::Key_PageDown, Qt::ControlModifier, "b", "c"},
        {Qt::Key_PageUp, Qt::ControlModifier, "b", "a"},
        {Qt::Key_3, Qt::AltModifier, "a", "c"},
        {Qt::Key_1, Qt::AltModifier, "c", "a"},
        {Qt::Key_9, Qt::AltModifier, "b", "b"}, // no ninth tab: taken, nothing changes
    };
    int focused = 0;
    router.focusTab = [&] { ++focused; };
    coordinator.setOpen(true);
    for (const auto& c : cases) {
        coordinator.setActiveTabID(c.from);
        EXPECT_TRUE(router.route(QKeyEvent(QEvent::KeyPress, c.key, c.mods))) << c.key;
        EXPECT_EQ(coordinator.activeTabID(), c.shown) << c.key << " from " << c.from.toStdString();
    }
    // focusTab runs once per taken key, the Alt+9 case included.
    EXPECT_EQ(focused, int(std::size(cases)));

    // Plain Tab moves the focus inside the tab; closed, nothing changes tabs.
    EXPECT_FALSE(router.route(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier)));
    coordinator.setOpen(false);
    EXPECT_FALSE(router.route(QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::AltModifier)));
    // Still "b", from the last case.
    EXPECT_EQ(coordinator.activeTabID(), "b");
}

} // namespace
