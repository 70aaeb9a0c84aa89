/*
 * Drives the habits view through a real Qt Quick panel. The fixture builds a habits store on a
 * test clock set to 23:50 on Wednesday 12 March 2025, mounts the habits tab and opens the panel.
 * Each test then changes data either through the store or through simulated mouse and keyboard
 * input. It checks the store and the rendered items, which it finds by object name, and their
 * accessible names and states. Redrawing is asynchronous, so most reads of the view wait through
 * the EVENTUALLY macros or render frames first.
 */
#include "FeatureOver.h"
#include "AccessibleTree.h"
#include "Contrast.h"
#include "Eventually.h"
#include "FakeNotifier.h"
#include "Items.h"
#include "LocalTime.h"
#include "PanelHarness.h"
#include "features/habits/HabitsFeature.h"
#include "features/habits/HabitsStore.h"
#include "panel/NotchTab.h"
#include "panel/RowListModel.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::Habit;
using vantrel::HabitsStore;

namespace {

// The panel, window, database, clock and coordinator come from PanelHarness; this fixture adds the
// habits store and tab on top of them.
class HabitsViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // Ten minutes before midnight, so a test can cross into Thursday 13 March by advancing the
        // clock without touching the date.
        clock.setNow(vantrel::test::local(2025, 3, 12, 23, 50));
        // Construction order follows dependency: the day clock is built on the test clock, the
        // store on the day clock, and the tab on the store.
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<HabitsStore>(*db, clock, *day, notifier, values);
        tab = vantrel::test::featureTab<vantrel::HabitsFeature>(store.get());
        // The panel is shown with this single tab, under the key "habits".
        showPanel({tab.get()}, "habits");
        // Tests begin only once the view has loaded far enough to show its today summary.
        openAndWaitFor("todayText");
    }
    QString text(const QString& name, QQuickItem* from = nullptr)
    {
        // Reads the item's "text" property as a string, so it works for labels and buttons alike.
        return find(name, from)->property("text").toString();
    }
    // A saved habit due every day, created two days ago.
    Habit add(const QString& name, Habit::Kind kind = Habit::Kind::Check, qint64 target = 1)
    {
        Habit h;
        h.name = name;
        h.kind = kind;
        h.target = target;
        // Created two days back, so Monday 10 and Tuesday 11 March are scheduled days; with no
        // progress they read as missed in the heat map.
        h.createdAt = clock.now().addDays(-2);
        EXPECT_TRUE(store->save(h));
        // Returns the store's own copy, which carries the id the store assigned, looked up by
        // name. If two habits share a name, the first one listed is returned.
        return *store->habit(*std::find_if(store->habits().begin(), store->habits().end(), [&](const Habit& s) {
                                   return s.name == name;
                               })->id);
    }
    // Rows are named after their habit, so a row is found again by name after each rebuild; the
    // result is null while the row is absent.
    QQuickItem* row(const QString& name) { return find("habitRow-" + name); }
    static int cellCount(QQuickItem* map)
    {
        const auto* cells = map->property("cells").value<vantrel::RowListModel*>();
        // Returns -1 while the map has no cell model yet, so a wait for 182 (26 weeks × 7 days)
        // keeps retrying instead of matching early.
        return cells ? cells->count() : -1;
    }
    // Where a row's check button is, in the window.
    QPoint checkOf(const QString& name)
    {
        QQuickItem* check = find("check", row(name));
        // QTest takes window coordinates, so the button's centre is mapped into the scene.
        return check->mapToScene(QPointF(check->width() / 2, check->height() / 2)).toPoint();
    }
    void moveTo(QPoint at)
    {
        QTest::mouseMove(panel.get(), at);
        // Two frames let hover state reach the items before the next check reads them.
        renderFrames(2);
    }
    void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(panel.get(), button, {}, at);
        renderFrames(2);
    }
    // Reads today's progress for the habit's id straight from the store, independent of what the
    // view shows.
    bool done(const Habit& h) { return store->todayProgress().value(*h.id).done; }
    void type(const QString& text)
    {
        QQuickItem* field = find("nameField");
        // Key clicks go to the window's focused item, so the field is clicked and its focus
        // awaited before any key is sent.
        click(field);
        ASSERT_EVENTUALLY(field->hasActiveFocus());
        // Characters are appended to whatever the field already holds; typing "ing" after " read "
        // leaves " read ing".
        for (QChar c : text)
            QTest::keyClick(panel.get(), c.toLatin1());
    }

    // The keyboard starts at the top of the panel.
    void takeKeyboard() { panel->contentItem()->forceActiveFocus(); }
    QAccessibleInterface* focused()
    {
        QQuickItem* item = panel->activeFocusItem();
        // Null when nothing in the window has active focus.
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QString focusedName() { return focused() ? focused()->text(QAccessible::Name) : QString(); }
    // Presses Tab until the control with this name has the keyboard; false
    // when no such control comes round.
    bool tabTo(const std::function<bool(const QString&)>& named)
    {
        // The cap turns a control that never takes focus into a false result instead of an endless
        // Tab loop.
        for (int presses = 0; presses < 60; ++presses) {
            QTest::keyClick(panel.get(), Qt::Key_Tab);
            if (named(focusedName()))
                return true;
        }
        return false;
    }
    bool tabTo(const QString& name)
    {
        // Exact-name form of the predicate overload above.
        return tabTo([&](const QString& n) { return n == name; });
    }
    vantrel::test::AccessibleNode node(const QString& objectName, QQuickItem* in = nullptr)
    {
        QQuickItem* item = find(objectName, in);
        QAccessibleInterface* named = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        // An empty node is returned when the item is missing or has no accessible interface, so
        // callers can compare its fields without null checks.
        if (!named)
            return {};
        // Fills in role, name, description, state and object name; the two empty members are left
        // blank.
        return {named->role(), named->text(QAccessible::Name), named->text(QAccessible::Description), {},
                named->state(), objectName, {}};
    }
    QQuickItem* visibleMenuItem(const QString& text)
    {
        return findIf([&](QQuickItem* i) {
            // Requiring visibility stops items of a closed menu from matching.
            return i->inherits("QQuickMenuItem") && i->property("text") == text && i->isVisible();
        });
    }

    vantrel::test::FakeNotifier notifier;
    vantrel::DailyValues values;
    std::unique_ptr<vantrel::DayClock> day;
    // Declared after the notifier, values and day clock it is built from, so it is destroyed
    // before them.
    std::unique_ptr<HabitsStore> store;
    // Declared last, so the tab goes first on teardown, while the store it was given still exists.
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(HabitsViewTest, AHabitAddedInTheFormIsCheckedOffAndSelected)
{
    // With no habits saved, the summary reads 0 of 0 and the empty-state hint shows.
    EXPECT_EQ(text("todayText"), "Today · 0 of 0");
    EXPECT_EQ(text("emptyText"), "No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros.");
    EXPECT_EQ(text("allHabitsTitle"), "All habits");

    click(find("addHabit"));
    ASSERT_EVENTUALLY(find("form")->isVisible());
    EXPECT_EQ(text("formTitle"), "New habit");
    EXPECT_FALSE(find("saveForm")->isEnabled());
    // While disabled, the save button's label says what is missing.
    EXPECT_EQ(text("saveForm"), "Name it to save");
    type("   ");
    EXPECT_FALSE(find("saveForm")->isEnabled()) << "spaces are no name";
    // Appended after the three spaces, so the field now holds "   Stretch".
    type("Stretch");
    EXPECT_EQ(text("saveForm"), "Save");
    // Linked without a source: saved as a check habit.
    click(find("segment-Auto"));
    click(find("saveForm"));
    ASSERT_EQ(store->habits().size(), 1u);
    const Habit saved = store->habits().front();
    EXPECT_EQ(saved.name, "   Stretch") << "saved as typed";
    EXPECT_EQ(saved.kind, Habit::Kind::Check);
    EXPECT_FALSE(find("form")->isVisible());

    // The habit is due every day and already exists, so it counts towards today at once.
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 0 of 1");
    QQuickItem* row = nullptr;
    ASSERT_EVENTUALLY((row = find("habitRow-   Stretch")) != nullptr);
    click(find("check", row));
    // A check habit with the default target of 1 is done after a single click.
    EXPECT_TRUE(store->todayProgress().value(*saved.id).done);
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 1 of 1");

    // A click on the row selects it, a second one goes back to all habits.
    // (The list is rebuilt on every change, so the row is looked up again.)
    click(find("name", find("habitRow-   Stretch")));
    // The first click on the row's name makes it the store's selected habit, and the detail view
    // shows it.
    EXPECT_EQ(store->selectedHabitId(), saved.id);
    EXPECT_EVENTUALLY_EQ(text("selectedName"), "   Stretch");
    EXPECT_EQ(text("scheduleText"), "every day");
    click(find("name", find("habitRow-   Stretch")));
    // The second click clears the selection.
    EXPECT_FALSE(store->selectedHabitId());
    EXPECT_EVENTUALLY(find("allHabitsTitle")->isVisible());
}

TEST_F(HabitsViewTest, MidnightPassesWithTheViewOpen)
{
    Habit h;
    h.name = "Floss";
    h.createdAt = clock.now().addDays(-2);
    ASSERT_TRUE(store->save(h));
    store->toggle(store->habits().front());
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 1 of 1");
    // One cell for each day of 26 weeks: 26 × 7 = 182.
    EXPECT_EQ(cellCount(find("heatmap")), 182);

    // 23:50 plus 15 minutes is 00:05 on 13 March. The new day has no progress, and the view has to
    // notice the change of day by itself.
    clock.advance(15min);
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 0 of 1");
    // Rows are laid out with the next frame.
    ASSERT_EVENTUALLY(find("habitRow-Floss"));
    QQuickItem* row = find("habitRow-Floss");
    EXPECT_TRUE(find("streak", row)->isVisible()) << "yesterday's check-off keeps the streak";
}

} // namespace

namespace {

TEST_F(HabitsViewTest, TheHeatMapTellsTheDayUnderThePointer)
{
    Habit h;
    h.name = "Floss";
    h.createdAt = clock.now().addDays(-2);
    ASSERT_TRUE(store->save(h));
    store->toggle(store->habits().front());
    QQuickItem* map = find("heatmap");
    ASSERT_EVENTUALLY_EQ(cellCount(map), 182);
    // Cells are taken to sit one cell size plus 3 apart, so the n-th column or row starts at n ×
    // step.
    const double step = map->property("size").toDouble() + 3;
    QQuickItem* grid = find("heatmapGrid", map);
    ASSERT_TRUE(grid);
    auto hoverAt = [&](double x, double y) {
        QTest::mouseMove(panel.get(), grid->mapToScene(QPointF(x, y)).toPoint());
        renderFrames(2);
    };

    // Today, Wednesday 12 March, is the third row of the last column.
    hoverAt(25 * step + 2, 2 * step + 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "Wednesday 12 March: done");
    // Row 6 of the same column is Sunday 16 March, after today, so it reads "to come".
    hoverAt(25 * step + 2, 6 * step + 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "Sunday 16 March: to come");
    // There is no column 26, so this point lies right of the grid and the help text is cleared.
    hoverAt(26 * step + 20, 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "") << "right of the last column";
}

} // namespace

namespace {

TEST_F(HabitsViewTest, RowsHoldStillUnderThePointerUntilItLeaves)
{
    const Habit read = add("Read");
    const Habit walk = add("Walk");
    ASSERT_EVENTUALLY(row("Read") && row("Walk"));
    // Before any tick, the rows stand in the order they were added.
    ASSERT_LT(row("Read")->y(), row("Walk")->y());

    // Ticking Read sorts it below Walk, but not while the pointer is there:
    // the second click at the same spot takes Read's tick back.
    const QPoint spot = checkOf("Read");
    moveTo(spot);
    clickAt(spot);
    EXPECT_TRUE(done(read));
    EXPECT_LT(row("Read")->y(), row("Walk")->y()) << "Read stays under the pointer";
    clickAt(spot);
    EXPECT_FALSE(done(read)) << "the same habit, clicked again";
    EXPECT_FALSE(done(walk));

    // Ticked again, it sorts into place once the pointer leaves the list.
    clickAt(spot);
    ASSERT_TRUE(done(read));
    EXPECT_LT(row("Read")->y(), row("Walk")->y());
    // Moving onto the heat map takes the pointer off the list, which releases the held order.
    moveTo(find("heatmap")->mapToScene(QPointF(5, 5)).toPoint());
    EXPECT_EVENTUALLY(row("Read")->y() > row("Walk")->y());

    // Or once the panel closes with the pointer still over it.
    const QPoint walkSpot = checkOf("Walk");
    moveTo(walkSpot);
    clickAt(walkSpot);
    ASSERT_TRUE(done(walk));
    EXPECT_LT(row("Walk")->y(), row("Read")->y());
    // Closing the panel with the pointer still over Walk's row, then reopening it, must also apply
    // the pending reorder.
    coordinator->setOpen(false);
    ASSERT_EVENTUALLY(!coordinator->isOpen());
    renderFrames(2);
    openAndWaitFor("todayText");
    ASSERT_EVENTUALLY(row("Walk") && row("Read"));
    EXPECT_EVENTUALLY(row("Walk")->y() > row("Read")->y()) << "done habits last, each in its order";
}

TEST_F(HabitsViewTest, ChangesThatWipeADayCanBeUndone)
{
    // Count target 2: one toggle raises the count to 1, which is not yet done.
    const Habit pushups = add("Pushups", Habit::Kind::Count, 2);
    store->toggle(pushups);
    ASSERT_EQ(store->todayProgress().value(*pushups.id).count, 1);
    ASSERT_EVENTUALLY(row("Pushups"));
    ASSERT_TRUE(find("undo"));
    EXPECT_FALSE(find("undo")->isVisible());

    // Right-click, "Skip today": the count is gone, and can come back.
    const QPoint spot = row("Pushups")->mapToScene(QPointF(150, row("Pushups")->height() / 2)).toPoint();
    moveTo(spot);
    clickAt(spot, Qt::RightButton);
    QQuickItem* skip = nullptr;
    ASSERT_EVENTUALLY((skip = findIf([](QQuickItem* i) {
                           return i->inherits("QQuickMenuItem") && i->property("text") == "Skip today" && i->isVisible();
                       })) != nullptr);
    click(skip);
    // Skipping also clears today's count, which is what makes the skip worth undoing.
    EXPECT_TRUE(store->todayProgress().value(*pushups.id).skipped);
    EXPECT_EQ(store->todayProgress().value(*pushups.id).count, 0);
    ASSERT_EVENTUALLY(find("undo")->isVisible());
    // The banner names the action and the habit.
    EXPECT_EQ(text("undoText"), "Skipped “Pushups” today");
    click(find("undo"));
    EXPECT_FALSE(store->todayProgress().value(*pushups.id).skipped);
    EXPECT_EQ(store->todayProgress().value(*pushups.id).count, 1) << "the count as it was";
    EXPECT_EVENTUALLY(!find("undo")->isVisible());

    // A count cycled past its target back to nothing.
    store->toggle(*store->habit(*pushups.id));
    store->toggle(*store->habit(*pushups.id));
    ASSERT_EQ(store->todayProgress().value(*pushups.id).count, 0);
    EXPECT_EVENTUALLY_EQ(text("undoText"), "Reset “Pushups”");
    click(find("undo"));
    EXPECT_EQ(store->todayProgress().value(*pushups.id).count, 2);

    // Archived, it comes back with its history; the offer lapses in time.
    store->archive(*store->habit(*pushups.id));
    // Once archived, the habit can no longer be looked up by id.
    EXPECT_FALSE(store->habit(*pushups.id));
    EXPECT_EVENTUALLY_EQ(text("undoText"), "Archived “Pushups”");
    click(find("undo"));
    ASSERT_TRUE(store->habit(*pushups.id));
    // Undo brings back its history too: today's count of 2 meets the target, so it reads as done.
    EXPECT_TRUE(done(pushups));
    store->skip(*store->habit(*pushups.id));
    EXPECT_EVENTUALLY(find("undo")->isVisible());
    // Once the undo window has passed, the offer is withdrawn from view and from the store: undo()
    // no longer reverses the skip.
    clock.advance(HabitsStore::undoWindow);
    EXPECT_EVENTUALLY(!find("undo")->isVisible());
    store->undo();
    EXPECT_TRUE(store->todayProgress().value(*pushups.id).skipped) << "nothing left to undo";
}

TEST_F(HabitsViewTest, ANameAlreadyTakenIsRefusedAtTheField)
{
    add("Read");
    click(find("addHabit"));
    ASSERT_EVENTUALLY(find("form")->isVisible());
    ASSERT_TRUE(find("nameProblem"));
    EXPECT_FALSE(find("nameProblem")->isVisible());
    // " read " clashes with "Read", so the check ignores case and surrounding spaces; the message
    // quotes the existing name.
    type(" read ");
    EXPECT_EVENTUALLY(find("nameProblem")->isVisible());
    EXPECT_EQ(text("nameProblem"), "“Read” is already a habit; give this one another name");
    EXPECT_FALSE(find("saveForm")->isEnabled());
    EXPECT_EQ(text("saveForm"), "Rename it to save");
    // Neither Return nor a click on the disabled button may save the duplicate.
    QTest::keyClick(panel.get(), Qt::Key_Return);
    click(find("saveForm"));
    EXPECT_EQ(store->habits().size(), 1u);

    // The field becomes " read ing", which no longer clashes, and it is saved exactly as typed.
    type("ing");
    EXPECT_FALSE(find("nameProblem")->isVisible());
    click(find("saveForm"));
    ASSERT_EQ(store->habits().size(), 2u);
    EXPECT_EQ(store->habits().back().name, " read ing");
}

TEST_F(HabitsViewTest, TheHeatMapNamesItsMonthsAndWeekdays)
{
    add("Floss");
    QQuickItem* map = find("heatmap");
    ASSERT_EVENTUALLY_EQ(cellCount(map), 182);
    renderFrames(2);
    // The 26 weeks run from Monday 16 September; each month is named over
    // its first Monday, September's too late to have a name.
    QList<QQuickItem*> months =
        vantrel::test::findItems(map, [](QQuickItem* i) { return i->objectName().startsWith("month-"); });
    std::sort(months.begin(), months.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    QStringList names;
    for (QQuickItem* m : months)
        names << m->property("text").toString();
    EXPECT_EQ(names, QStringList({"Oct", "Nov", "Dec", "Jan", "Feb", "Mar"}));
    QQuickItem* grid = find("heatmapGrid", map);
    ASSERT_TRUE(grid);
    ASSERT_FALSE(months.isEmpty());
    const double step = map->property("size").toDouble() + 3;
    // March's first Monday, the 3rd, starts column 24. Its label sits 24 steps from the grid's
    // left edge.
    EXPECT_DOUBLE_EQ(months.last()->x(), grid->x() + 24 * step) << "March over the week of the 3rd";

    QStringList days;
    for (int row = 0; row < 7; ++row) {
        QQuickItem* label = find("weekday-" + QString::number(row), map);
        ASSERT_TRUE(label);
        // Hidden weekday labels count as blank, so the list records which rows are labelled.
        days << (label->isVisible() ? label->property("text").toString() : "");
        EXPECT_LE(label->x() + label->width(), grid->x()) << "left of the grid";
    }
    EXPECT_EQ(days, QStringList({"Mon", "", "Wed", "", "Fri", "", "Sun"}));
    // Leaves at least 12 px above the grid for the month labels.
    EXPECT_GE(grid->y(), 12.0) << "the months fit above";
    EXPECT_LE(grid->y() + grid->height(), map->height());
}

TEST_F(HabitsViewTest, EveryTextIsReadableOnThePanel)
{
    const Habit read = add("Read");
    const Habit pushups = add("Pushups", Habit::Kind::Count, 3);
    const Habit walk = add("Walk");
    store->toggle(read);
    store->toggle(pushups);
    store->skip(walk);
    // The selection call takes the id as a double.
    store->select(double(*read.id));
    EXPECT_EVENTUALLY(text("todayText") == "Today · 1 of 3" && row("Read") != nullptr);
    renderFrames(2);
    // The view: the list's column, its row, the view.
    QQuickItem* view = find("todayList")->parentItem()->parentItem()->parentItem();
    // hardToRead is expected to return an empty list once every kind of row is on screen.
    EXPECT_EQ(vantrel::test::hardToRead(view), QStringList()) << "done, counted, skipped and selected rows";

    click(find("addHabit"));
    ASSERT_EVENTUALLY(find("form")->isVisible());
    renderFrames(2);
    EXPECT_EQ(vantrel::test::hardToRead(find("form")), QStringList()) << "the form, the name's prompt among it";
}

} // namespace

namespace {

TEST_F(HabitsViewTest, EveryControlHasANameInTheListTheHistoryAndTheForm)
{
    const Habit read = add("Read");
    add("Pushups", Habit::Kind::Count, 3);
    // The last habit is Pushups; one toggle leaves it at 1 of 3, counted but not done.
    store->toggle(*store->habit(*store->habits().back().id));
    store->select(double(*read.id));
    ASSERT_EVENTUALLY(row("Read") && row("Pushups"));
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the list and a habit's history";
    EXPECT_EQ(node("addHabit").name, "New habit");
    EXPECT_EQ(node("editHabit").name, "Edit Read");

    // The tick: named for what it does, checked once done.
    struct Case {
        QString habit;
        QString name;
        QString description;
        bool checked;
    };
    auto checkCases = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.habit.toStdString());
            const auto check = node("check", row(c.habit));
            EXPECT_EQ(check.name, c.name);
            EXPECT_EQ(check.description, c.description);
            EXPECT_TRUE(check.state.checkable);
            EXPECT_EQ(bool(check.state.checked), c.checked);
        }
    };
    // The count habit carries its progress as a description and stays unchecked below its target.
    checkCases({{"Read", "Mark Read done", "", false}, {"Pushups", "Mark Pushups done", "1 of 3 today", false}});
    store->toggle(*store->habit(*read.id));
    ASSERT_EVENTUALLY(row("Read") && done(read));
    EXPECT_EVENTUALLY_EQ(node("check", row("Read")).name, QString("Mark Read not done"));
    checkCases({{"Read", "Mark Read not done", "", true}});
    EXPECT_EQ(node("habitRow-Read").name, "Read, done today, streak 1 day");
    EXPECT_EQ(node("currentStreak").name, "Streak 1 day, best 1");
    EXPECT_EQ(node("todayText").name, "Today: 1 of 2 done");
    // Marking yesterday done as well extends both the current streak and the best to 2.
    store->markYesterday(*store->habit(*read.id));
    EXPECT_EVENTUALLY_EQ(node("habitRow-Read").name, QString("Read, done today, streak 2 days"));
    EXPECT_EQ(node("currentStreak").name, "Streak 2 days, best 2");

    click(find("addHabit"));
    ASSERT_EVENTUALLY(find("form")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the form";
    EXPECT_EQ(node("nameField").name, "Habit name");
    // In a new habit's form, Monday is among the days ticked by default.
    EXPECT_EQ(node("day-0").name, "Monday");
    EXPECT_TRUE(node("day-0").state.checked);
    EXPECT_EQ(node("color-#5B8DEF").name, "Colour blue");
    EXPECT_EQ(node("icon-figure.walk").name, "Icon walking");
}

TEST_F(HabitsViewTest, AHabitIsTickedAndItsMenuOpenedFromTheKeyboardAlone)
{
    const Habit read = add("Read");
    const Habit walk = add("Walk");
    ASSERT_EVENTUALLY(row("Read") && row("Walk"));
    // Focus starts at the top of the panel, so Tab walks the controls in their order from there.
    takeKeyboard();
    ASSERT_TRUE(tabTo("Mark Read done"));
    EXPECT_TRUE(find("focusRing", find("check", row("Read")))->isVisible());
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_TRUE(done(read));
    // The row stays where it is while the keyboard is in the list.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Mark Read not done"));
    ASSERT_TRUE(focused());
    EXPECT_TRUE(focused()->state().checked);
    // Read is still first after its tick, so Down from its check lands on Walk's check.
    QTest::keyClick(panel.get(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Mark Walk done");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_TRUE(done(walk));

    // Enter on a row shows its history; the Menu key opens its menu, and
    // Escape closes the menu, not the panel.
    ASSERT_TRUE(tabTo([](const QString& n) { return n.startsWith("Walk, "); }));
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(store->selectedHabitId(), walk.id);
    QTest::keyClick(panel.get(), Qt::Key_Menu);
    ASSERT_EVENTUALLY(visibleMenuItem("Skip today"));
    // Escape goes straight to the coordinator's key handler. It returns true when the open menu
    // took the key, and false when the key is left to the panel.
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    ASSERT_TRUE(coordinator->keyHandler);
    EXPECT_TRUE(coordinator->keyHandler(escape));
    EXPECT_EVENTUALLY(!visibleMenuItem("Skip today"));
    EXPECT_EVENTUALLY(focusedName().startsWith("Walk, ")) << "back on the row";
    EXPECT_FALSE(coordinator->keyHandler(escape)) << "no menu: Escape is the panel's";
    // Shift+F10 opens the same menu as the Menu key.
    QTest::keyClick(panel.get(), Qt::Key_F10, Qt::ShiftModifier);
    QQuickItem* skip = nullptr;
    ASSERT_EVENTUALLY((skip = visibleMenuItem("Skip today")) != nullptr);
    click(skip);
    EXPECT_TRUE(store->todayProgress().value(*walk.id).skipped);

    // "+" opens the form with the name field ready; Cancel gives the
    // keyboard back to "+".
    ASSERT_TRUE(tabTo("New habit"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    ASSERT_EVENTUALLY(find("form")->isVisible());
    EXPECT_EVENTUALLY(find("nameField")->hasActiveFocus());
    ASSERT_TRUE(tabTo("Cancel editing the habit"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EVENTUALLY(!find("form")->isVisible());
    EXPECT_EQ(focusedName(), "New habit");
}

TEST_F(HabitsViewTest, TheHeatMapReadsOutEachDayTheArrowsReach)
{
    add("Floss");
    store->toggle(store->habits().front());
    ASSERT_EVENTUALLY_EQ(cellCount(find("heatmap")), 182);
    store->select(double(*store->habits().front().id));
    // Created on 10 March, the habit has three scheduled days: 10 and 11 March missed, 12 March
    // done.
    EXPECT_EVENTUALLY_EQ(node("heatmap").name,
                         QString("Floss, last 26 weeks: 1 day done, 0 partly, 2 missed, 0 skipped"));
    EXPECT_EQ(node("heatmap").role, QAccessible::Chart);
    const QString days = "Monday 10 March: missed; Tuesday 11 March: missed; Wednesday 12 March: done";
    // The description lists the days in date order, so the last three entries are the most recent.
    EXPECT_EQ(node("heatmap").description.right(days.size()), days);

    // Today first; up and down a day, left and right a week.
    takeKeyboard();
    // The map takes focus on today's cell, so Tab lands there by that day's name.
    ASSERT_TRUE(tabTo("Wednesday 12 March: done"));
    EXPECT_TRUE(find("heatmap")->hasActiveFocus());
    struct Step {
        Qt::Key key;
        QString day;
    };
    // Left from Tuesday 11 March reaches the 4th, before the habit existed, so "not scheduled". A
    // second Right stays on the 11th because the last column has no week after it. Down passes
    // today into days "to come". End returns to today, and Home goes to the first cell, Monday 16
    // September.
    for (const Step& step : {Step{Qt::Key_Up, "Tuesday 11 March: missed"}, Step{Qt::Key_Left, "Tuesday 4 March: not scheduled"},
                             Step{Qt::Key_Right, "Tuesday 11 March: missed"}, Step{Qt::Key_Right, "Tuesday 11 March: missed"},
                             Step{Qt::Key_Down, "Wednesday 12 March: done"}, Step{Qt::Key_Down, "Thursday 13 March: to come"},
                             Step{Qt::Key_End, "Wednesday 12 March: done"}, Step{Qt::Key_Home, "Monday 16 September: not scheduled"}}) {
        QTest::keyClick(panel.get(), step.key);
        EXPECT_EQ(focusedName(), step.day) << step.key;
    }
}

} // namespace
