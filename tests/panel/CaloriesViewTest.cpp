/*
 * Drives the calories tab through a shown panel with simulated clicks and keystrokes, and checks
 * both the visible text of named items and what CaloriesStore holds afterwards. SetUp fixes the
 * clock at 15:00 on 12 March 2025 and builds a DayClock and store on it. show() then wraps the
 * store in a tab and opens the panel, so a test can save a profile or log meals before calling it.
 * Tests that save a profile see the day view, and the others see the setup form.
 */
#include "CalorieProfiles.h"
#include "Eventually.h"
#include "PanelHarness.h"
#include "features/calories/CaloriesFeature.h"
#include "features/calories/CaloriesStore.h"
#include "panel/NotchTab.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::CaloriesStore;

namespace {

class CaloriesViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // Fixing the time makes "today" a known day for the store and for the day-navigation
        // steps.
        clock.setNow(QDateTime(QDate(2025, 3, 12), QTime(15, 0), Qt::LocalTime));
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<CaloriesStore>(*db, clock, *day);
    }
    void show(const QString& waitFor)
    {
        // makeTab hands back a raw pointer; wrapping it at once gives the tab to the fixture,
        // which keeps it alive while the panel shows it.
        tab = std::unique_ptr<vantrel::NotchTab>(vantrel::makeTab(vantrel::caloriesFeature(), store.get()));
        showPanel({tab.get()}, "calories");
        // The item waited for marks which screen should open: "mealName" for the day view,
        // "ageField" for setup.
        openAndWaitFor(waitFor);
    }
    // A budget of 1855.
    void saveProfile() { store->saveProfile(vantrel::test::exampleProfile(80, 70, -0.5, clock.now().addDays(-30))); }
    QString text(const QString& name) { return find(name)->property("text").toString(); }
    // Replaces what the field holds by typing into it.
    void type(const QString& field, const QString& text)
    {
        QQuickItem* item = find(field);
        if (!item->hasActiveFocus())
            click(item);
        ASSERT_EVENTUALLY(item->hasActiveFocus());
        // Ctrl+A then Backspace empties the field, so the typed text replaces what was there
        // instead of extending it.
        QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(panel.get(), Qt::Key_Backspace);
        keys(text);
    }
    void keys(const QString& text)
    {
        // Each character goes through toLatin1, so only Latin-1 text types correctly; every string
        // these tests type is plain ASCII.
        for (QChar c : text)
            QTest::keyClick(panel.get(), c.toLatin1());
    }

    std::unique_ptr<vantrel::DayClock> day;
    std::unique_ptr<CaloriesStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(CaloriesViewTest, TheEntryRowAddsMealsAndMovesTheFocus)
{
    saveProfile();
    show("mealName");
    EXPECT_EQ(text("ringWord"), "left");
    EXPECT_EQ(text("dayTotal"), "0 of 1855 kcal");
    EXPECT_EQ(text("emptyDay"), "Nothing logged yet.");

    type("mealName", "Soup");
    // Enter with a name but no energy must not log anything.
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_TRUE(store->dayMeals().empty());
    ASSERT_EVENTUALLY(find("mealKcal")->hasActiveFocus()) << "no energy yet: on to its field";

    // Each value is rejected: zero, negative, fractional, a very large number and a non-number.
    // For each one the add button stays disabled, the hint shows, and Enter logs nothing.
    for (const QString bad : {"0", "-5", "12.5", "40000", "abc"}) {
        type("mealKcal", bad);
        EXPECT_FALSE(find("addMeal")->isEnabled()) << bad.toStdString();
        EXPECT_TRUE(find("kcalHint")->isVisible()) << bad.toStdString();
        QTest::keyClick(panel.get(), Qt::Key_Return);
        EXPECT_TRUE(store->dayMeals().empty()) << bad.toStdString();
    }
    // A valid energy hides the hint. Enter then logs the meal, clears both fields and puts focus
    // back on the name for the next entry.
    type("mealKcal", "250");
    EXPECT_FALSE(find("kcalHint")->isVisible());
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EQ(store->dayMeals().size(), 1u);
    EXPECT_EQ(store->dayMeals()[0].name, "Soup");
    EXPECT_EQ(store->dayMeals()[0].kcal, 250);
    EXPECT_EQ(text("mealName"), "");
    EXPECT_EQ(text("mealKcal"), "");
    EXPECT_EVENTUALLY(find("mealName")->hasActiveFocus());
    EXPECT_EVENTUALLY_EQ(text("dayTotal"), "250 of 1855 kcal");
    EXPECT_EVENTUALLY(find("chip-Soup") != nullptr);

    // A chip logs the same again; going over turns the ring orange.
    click(find("chip-Soup"));
    // The chip logged a second 250 kcal Soup, so the day holds 500.
    EXPECT_EQ(store->dayKcal(), 500);
    store->logMeal("Feast", 1505);
    // 500 + 1505 = 2005 against the 1855 budget is 150 over, which the ring shows as its figure
    // beside the word "over".
    EXPECT_EVENTUALLY_EQ(text("ringWord"), "over");
    EXPECT_EQ(find("ringFigure")->property("text").toString(), "150");
}

TEST_F(CaloriesViewTest, NavigatingDaysAndEditingAMeal)
{
    saveProfile();
    // Logged before show(), so the meal is already on today when the view first opens.
    store->logMeal("Toast", 200);
    show("mealName");
    // Today is the latest day, so there is no next day to step to.
    EXPECT_FALSE(find("nextDay")->isEnabled());
    click(find("previousDay"));
    click(find("previousDay"));
    // Two days back has no meals, and the empty text names the day instead of saying "yet".
    EXPECT_EVENTUALLY_EQ(text("emptyDay"), "Nothing logged on this day.");
    EXPECT_TRUE(find("nextDay")->isEnabled());
    click(find("dayLabel"));
    EXPECT_TRUE(store->selectedIsToday());

    ASSERT_EVENTUALLY(find("meal-Toast") != nullptr);
    click(find("meal-Toast"));
    // Clicking a meal opens its editor with focus already in the name. Ctrl+A makes the typed name
    // replace the old one.
    ASSERT_EVENTUALLY(find("editName")->isVisible() && find("editName")->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    keys("Jam toast");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    // Enter in the name moves on to the energy; Enter there saves both fields and closes the
    // editor.
    ASSERT_EVENTUALLY(find("editKcal")->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    keys("260");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EQ(store->dayMeals().size(), 1u);
    EXPECT_EQ(store->dayMeals()[0].name, "Jam toast");
    EXPECT_EQ(store->dayMeals()[0].kcal, 260);
    EXPECT_EVENTUALLY(!find("editName")->isVisible());
}

TEST_F(CaloriesViewTest, SetupRejectsBadInputWithAHint)
{
    show("ageField");
    EXPECT_EQ(text("setupTitle"), "Set up your calorie budget");
    // The form starts filled, with a budget shown before anything is typed.
    EXPECT_EQ(find("budget")->property("text").toString(), "1786 kcal");
    EXPECT_FALSE(find("hint")->isVisible());

    type("weightField", "0");
    EXPECT_EVENTUALLY(find("hint")->isVisible());
    EXPECT_EQ(text("hint"), "Check the numbers: age 10–100, height 100–250 cm, weight and goal 20–400 kg.");
    EXPECT_FALSE(find("saveProfile")->isEnabled());
    // A weight that is not a number gets its own hint, different from the range hint. Saving stays
    // disabled, so the click stores nothing.
    type("weightField", "heavy");
    EXPECT_EQ(text("hint"), "Enter your weight and goal as numbers.");
    click(find("saveProfile"));
    EXPECT_FALSE(store->hasProfile());

    type("weightField", "75");
    EXPECT_FALSE(find("hint")->isVisible());
    // Switching to pounds and feet rewrites the fields in the new units, so 75 kg shows as 165.3
    // lb, while the store keeps the weight in kilograms.
    click(find("segment-lb · ft"));
    EXPECT_EVENTUALLY_EQ(text("weightField"), "165.3");
    EXPECT_EQ(text("heightFtField"), "5");
    click(find("saveProfile"));
    ASSERT_TRUE(store->hasProfile());
    EXPECT_TRUE(store->profile()->useImperial);
    EXPECT_DOUBLE_EQ(store->profile()->weightKg, 75);
    EXPECT_EVENTUALLY(find("mealName") != nullptr) << "on to the day";
    // The goal shows in pounds because the saved profile uses imperial units.
    EXPECT_EQ(text("goalWeight"), "goal 154.3 lb");

    // Start over asks twice.
    click(find("editProfile"));
    ASSERT_EVENTUALLY(find("startOver") != nullptr);
    click(find("startOver"));
    EXPECT_TRUE(store->hasProfile());
    EXPECT_EVENTUALLY(find("confirmNote")->isVisible());
    click(find("startOver"));
    EXPECT_FALSE(store->hasProfile());
    EXPECT_EVENTUALLY_EQ(text("setupTitle"), "Set up your calorie budget");
}

TEST_F(CaloriesViewTest, TheDayThatFollowsTheProfileFormTakesTheTyping)
{
    show("ageField");
    // Saving the untouched form is enough to make a profile. The day view that replaces it must
    // take focus, so typing lands in the meal name without a click.
    click(find("saveProfile"));
    ASSERT_TRUE(store->hasProfile());
    ASSERT_EVENTUALLY(find("mealName") != nullptr);
    EXPECT_EVENTUALLY(find("mealName")->hasActiveFocus());
    keys("Soup");
    EXPECT_EQ(text("mealName"), "Soup");
}

} // namespace
