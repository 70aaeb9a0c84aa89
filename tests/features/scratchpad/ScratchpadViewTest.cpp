/*
 * Drives the scratchpad tab in a shown panel. The store is loaded and wrapped in the feature's
 * tab, the panel opens on it, and the tests reach the note editor through keyboard focus and the
 * accessibility tree. Keys go to the panel window, and advancing the manual clock by saveDelay
 * lets the store's delayed save land before the database is read.
 */
#include "FeatureOver.h"
#include "features/scratchpad/ScratchpadFeature.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "storage/Database.h"

#include "AccessibleTree.h"
#include "Eventually.h"
#include "PanelHarness.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::ScratchpadStore;

namespace {

class ScratchpadViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        store = std::make_unique<ScratchpadStore>(*db, clock);
        store->load();
        tab = vantrel::test::featureTab<vantrel::ScratchpadFeature>(store.get());
        showPanel({tab.get()}, "scratchpad");
        // Waits for the editor named scratchpadEditor, so every test starts with the note on
        // screen.
        openAndWaitFor("scratchpadEditor");
    }

    void takeKeyboard()
    {
        // Key clicks reach the note only once the panel is the active window; the test stops here
        // if it never becomes one.
        panel->takeKeyboardFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }
    std::string stored() { return db->queue().execAndGet("SELECT body FROM scratchpad").getString(); }

    std::unique_ptr<ScratchpadStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(ScratchpadViewTest, EveryControlHasAName)
{
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());
    bool noteFound = false;
    for (const auto& node : vantrel::test::accessibleTree(panel.get()))
        noteFound |= node.role == QAccessible::EditableText && node.name == "Scratchpad note";
    EXPECT_TRUE(noteFound);
}

// The note fills the tab; Tab comes into it at its end, and leaves it again
// (in both directions) instead of typing a tab into it.
TEST_F(ScratchpadViewTest, TheKeyboardComesInAtTheEndAndGoesOutWithTab)
{
    store->setText("buy milk\n");
    // Saves the starting text before any key is typed.
    clock.advance(ScratchpadStore::saveDelay);
    takeKeyboard();
    // Tabbing starts from a visible control outside the note, so reaching the note proves the Tab
    // order leads into it.
    QQuickItem* elsewhere = findIf([](QQuickItem* item) {
        return item->activeFocusOnTab() && item->isVisible() && !item->objectName().startsWith("scratchpad");
    });
    ASSERT_NE(elsewhere, nullptr) << "no other control in the panel to leave the note for";
    elsewhere->forceActiveFocus(Qt::TabFocusReason);

    // Keys typed right after focus must land after the trailing line break, which shows that the
    // cursor came in at the end.
    ASSERT_TRUE(pressUntilFocused("Scratchpad note")) << focusedName().toStdString();
    for (char c : std::string("eggs"))
        QTest::keyClick(panel.get(), c);
    clock.advance(ScratchpadStore::saveDelay);
    EXPECT_EQ(stored(), "buy milk\neggs");

    QTest::keyClick(panel.get(), Qt::Key_Tab);
    EXPECT_NE(focusedName(), "Scratchpad note");
    EXPECT_EQ(store->text(), "buy milk\neggs") << "Tab typed into the note";

    // Shift+Tab from after the note comes back to it, again at its end.
    ASSERT_TRUE(pressUntilFocused("Scratchpad note", Qt::Key_Backtab));
    QTest::keyClick(panel.get(), '!');
    EXPECT_EQ(store->text(), "buy milk\neggs!");
    QTest::keyClick(panel.get(), Qt::Key_Backtab);
    EXPECT_NE(focusedName(), "Scratchpad note");
    EXPECT_EQ(store->text(), "buy milk\neggs!");
}

} // namespace
