/*
 * Exercises the habits tab through a real panel. The tests add a habit in the form, check it off,
 * select it, and watch the view across midnight and under the pointer on the heat map. Before each
 * test, SetUp sets the clock to 23:50 on Wednesday 12 March 2025 and opens the panel on the habits
 * tab. The store, fake notifier and daily values are shared by the view and the test. Rows are
 * rebuilt on every change, so tests look items up again instead of keeping pointers.
 */
#include "Eventually.h"
#include "FakeNotifier.h"
#include "PanelHarness.h"
#include "features/habits/HabitsFeature.h"
#include "features/habits/HabitsStore.h"
#include "panel/NotchTab.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::Habit;
using vantrel::HabitsStore;

namespace {

class HabitsViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // Ten minutes before midnight, so the 15-minute advance in the midnight test lands on the
        // next day.
        clock.setNow(QDateTime(QDate(2025, 3, 12), QTime(23, 50), Qt::LocalTime));
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<HabitsStore>(*db, clock, *day, notifier, values);
        tab = std::unique_ptr<vantrel::NotchTab>(vantrel::makeTab(vantrel::habitsFeature(), store.get()));
        showPanel({tab.get()}, "habits");
        openAndWaitFor("todayText");
    }
    QString text(const QString& name, QQuickItem* from = nullptr)
    {
        return find(name, from)->property("text").toString();
    }
    void type(const QString& text)
    {
        QQuickItem* field = find("nameField");
        click(field);
        ASSERT_EVENTUALLY(field->hasActiveFocus());
        for (QChar c : text)
            QTest::keyClick(panel.get(), c.toLatin1());
    }

    vantrel::test::FakeNotifier notifier;
    vantrel::DailyValues values;
    std::unique_ptr<vantrel::DayClock> day;
    std::unique_ptr<HabitsStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(HabitsViewTest, AHabitAddedInTheFormIsCheckedOffAndSelected)
{
    EXPECT_EQ(text("todayText"), "Today · 0 of 0");
    EXPECT_EQ(text("emptyText"), "No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros.");
    EXPECT_EQ(text("allHabitsTitle"), "All habits");

    click(find("addHabit"));
    ASSERT_EVENTUALLY(find("form")->isVisible());
    EXPECT_EQ(text("formTitle"), "New habit");
    EXPECT_FALSE(find("saveForm")->isEnabled());
    EXPECT_EQ(text("saveForm"), "Name it to save");
    type("   ");
    EXPECT_FALSE(find("saveForm")->isEnabled()) << "spaces are no name";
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

    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 0 of 1");
    QQuickItem* row = nullptr;
    ASSERT_EVENTUALLY((row = find("habitRow-   Stretch")) != nullptr);
    // The check is looked up inside this row only, since other rows can hold items with the same
    // name.
    click(find("check", row));
    // Progress is keyed by habit id; value() gives a default entry for a missing id, which would
    // read as not done.
    EXPECT_TRUE(store->todayProgress().value(*saved.id).done);
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 1 of 1");

    // A click on the row selects it, a second one goes back to all habits.
    // (The list is rebuilt on every change, so the row is looked up again.)
    click(find("name", find("habitRow-   Stretch")));
    EXPECT_EQ(store->selectedHabitId(), saved.id);
    EXPECT_EVENTUALLY_EQ(text("selectedName"), "   Stretch");
    EXPECT_EQ(text("scheduleText"), "every day");
    click(find("name", find("habitRow-   Stretch")));
    EXPECT_FALSE(store->selectedHabitId());
    EXPECT_EVENTUALLY(find("allHabitsTitle")->isVisible());
}

TEST_F(HabitsViewTest, MidnightPassesWithTheViewOpen)
{
    Habit h;
    h.name = "Floss";
    // Created two days earlier, so both today and yesterday fall inside the habit's life.
    h.createdAt = clock.now().addDays(-2);
    ASSERT_TRUE(store->save(h));
    store->toggle(store->habits().front());
    EXPECT_EVENTUALLY_EQ(text("todayText"), "Today · 1 of 1");
    // 182 cells is 26 columns of 7 days.
    EXPECT_EQ(find("heatmap")->property("cells").toList().size(), 182);

    // 23:50 plus 15 minutes is 00:05 on 13 March. Today's count resets, and the check-off from the
    // 12th now counts as yesterday.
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
    ASSERT_EVENTUALLY_EQ(map->property("cells").toList().size(), 182);
    // Cells are spaced by their size plus a 3-pixel gap, so the cell at (column, row) starts at
    // (column × step, row × step). Adding 2 lands inside it.
    const double step = map->property("size").toDouble() + 3;
    auto hoverAt = [&](double x, double y) {
        QTest::mouseMove(panel.get(), map->mapToScene(QPointF(x, y)).toPoint());
        renderFrames(2);
    };

    // Today, Wednesday 12 March, is the third row of the last column.
    hoverAt(25 * step + 2, 2 * step + 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "2025-03-12 · done");
    // Row 6 of the same column is four days later, Sunday 16 March, which has not come yet.
    hoverAt(25 * step + 2, 6 * step + 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "2025-03-16 · future");
    // x = 26 × step + 20 is past the last column (columns 0 to 25), so no day is under the pointer
    // and the help text is empty.
    hoverAt(26 * step + 20, 2);
    EXPECT_EVENTUALLY_EQ(map->property("helpText").toString(), "") << "right of the last column";
}

} // namespace
