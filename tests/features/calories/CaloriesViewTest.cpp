/*
 * Drives the calories feature's panel through a test harness on a fixed clock and checks what a
 * person sees, types and hears. SetUp fixes the clock and builds the day clock and the store over
 * it; each test may seed the store, then calls show, which builds the feature's tab over that
 * store, opens the panel and waits for a named item. The helpers type, click and press keys into
 * the panel and read items back by object name. Each check then compares the store's meals,
 * weights and profile with the view's text, focus, layout and accessible names and roles.
 */
#include "FeatureOver.h"
#include "AccessibleTree.h"
#include "CalorieProfiles.h"
#include "Contrast.h"
#include "Eventually.h"
#include "PanelHarness.h"
#include "features/calories/CaloriesFeature.h"
#include "features/calories/CaloriesStore.h"
#include "panel/NotchTab.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::CaloriesStore;

namespace {

// Keeps one clock, day clock, store and tab per test; the store is read by the view and also
// written to directly by tests.
class CaloriesViewTest : public vantrel::test::PanelHarness {
protected:
    // Fixes the moment so day navigation and weigh-in dates are predictable, and creates the day
    // clock before the store because the store is given it.
    void SetUp() override
    {
        // Every date the tests expect, such as the 12 Mar and 18 Mar axis labels, counts from this
        // day.
        clock.setNow(QDateTime(QDate(2025, 3, 12), QTime(15, 0), Qt::LocalTime));
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<CaloriesStore>(*db, clock, *day);
    }
    // Call after seeding the store, since the tab is built over the store as it stands; waitFor is
    // the object name whose appearance marks the view as ready.
    void show(const QString& waitFor)
    {
        // The tab must outlive the panel showing it, so the fixture holds it rather than a local.
        tab = vantrel::test::featureTab<vantrel::CaloriesFeature>(store.get());
        showPanel({tab.get()}, "calories");
        openAndWaitFor(waitFor);
    }
    // A budget of 1855.
    void saveProfile() { store->saveProfile(vantrel::test::exampleProfile(80, 70, -0.5, clock.now().addDays(-30))); }
    // Reads the text property, so the named item must exist; find returning null would crash here.
    QString text(const QString& name) { return find(name)->property("text").toString(); }
    // Replaces what the field holds by typing into it.
    void type(const QString& field, const QString& text)
    {
        QQuickItem* item = find(field);
        if (!item->hasActiveFocus())
            click(item);
        ASSERT_EVENTUALLY(item->hasActiveFocus());
        QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(panel.get(), Qt::Key_Backspace);
        keys(text);
    }
    // Sends one key click per character through toLatin1, so only Latin-1 characters reach the
    // field as typed.
    void keys(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(panel.get(), c.toLatin1());
    }
    // The keyboard starts at the top of the panel.
    void takeKeyboard() { panel->contentItem()->forceActiveFocus(); }
    // When the meal was logged, as its row says it.
    QString at(const QString& meal) { return find("meal-" + meal)->property("time").toString(); }
    // Looks up the accessibility node whose object name matches, for checking name, role,
    // description and state.
    vantrel::test::AccessibleNode node(const QString& objectName)
    {
        return vantrel::test::accessibleNamed(panel.get(), objectName);
    }

    std::unique_ptr<vantrel::DayClock> day;
    std::unique_ptr<CaloriesStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

// A name with no energy only moves on to the energy field; bad numbers keep the button off and
// show a hint; a good one logs the meal, clears both fields, refocuses the name and adds a chip.
TEST_F(CaloriesViewTest, TheEntryRowAddsMealsAndMovesTheFocus)
{
    saveProfile();
    show("mealName");
    EXPECT_EQ(text("ringWord"), "left");
    EXPECT_EQ(text("dayTotal"), "0 of 1855 kcal");
    EXPECT_EQ(text("emptyDay"), "Nothing logged yet.");

    type("mealName", "Soup");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_TRUE(store->dayMeals().empty());
    // Return with a name but no energy value logs nothing; the test expects the focus to move on
    // instead.
    ASSERT_EVENTUALLY(find("mealKcal")->hasActiveFocus()) << "no energy yet: on to its field";

    // Zero, a negative, a fraction, an oversized value and a non-number are each refused in the
    // same three ways.
    for (const QString bad : {"0", "-5", "12.5", "40000", "abc"}) {
        type("mealKcal", bad);
        EXPECT_FALSE(find("addMeal")->isEnabled()) << bad.toStdString();
        EXPECT_TRUE(find("kcalHint")->isVisible()) << bad.toStdString();
        QTest::keyClick(panel.get(), Qt::Key_Return);
        EXPECT_TRUE(store->dayMeals().empty()) << bad.toStdString();
    }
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
    // The chip logged 250 again: 250 + 250 = 500.
    EXPECT_EQ(store->dayKcal(), 500);
    store->logMeal("Feast", 1505);
    EXPECT_EVENTUALLY_EQ(text("ringWord"), "over");
    // 500 + 1505 = 2005 eaten against a budget of 1855, so the ring shows 2005 − 1855 = 150 over.
    EXPECT_EQ(find("ringFigure")->property("text").toString(), "150");
}

// The next-day button is off on today; two steps back reach an empty past day, whose message
// differs from today's; the day label jumps back to today, where the meal is edited in place.
TEST_F(CaloriesViewTest, NavigatingDaysAndEditingAMeal)
{
    saveProfile();
    store->logMeal("Toast", 200);
    show("mealName");
    EXPECT_FALSE(find("nextDay")->isEnabled());
    click(find("previousDay"));
    click(find("previousDay"));
    EXPECT_EVENTUALLY_EQ(text("emptyDay"), "Nothing logged on this day.");
    EXPECT_TRUE(find("nextDay")->isEnabled());
    click(find("dayLabel"));
    EXPECT_TRUE(store->selectedIsToday());

    ASSERT_EVENTUALLY(find("meal-Toast") != nullptr);
    click(find("meal-Toast"));
    ASSERT_EVENTUALLY(find("editName")->isVisible() && find("editName")->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    keys("Jam toast");
    // Return in the name field moves to the energy field rather than saving; Return there saves
    // both edits.
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY(find("editKcal")->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    keys("260");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EQ(store->dayMeals().size(), 1u);
    EXPECT_EQ(store->dayMeals()[0].name, "Jam toast");
    EXPECT_EQ(store->dayMeals()[0].kcal, 260);
    EXPECT_EVENTUALLY(!find("editName")->isVisible());
}

// With no profile the setup form shows first, and its budget already reads 1786 kcal before
// anything is typed.
TEST_F(CaloriesViewTest, SetupRejectsBadInputWithAHint)
{
    show("ageField");
    EXPECT_EQ(text("setupTitle"), "Set up your calorie budget");
    EXPECT_EQ(find("budget")->property("text").toString(), "1786 kcal");
    EXPECT_FALSE(find("hint")->isVisible());

    // An out-of-range weight and an unreadable weight each get their own message; the pace hint
    // stays hidden while the weight is invalid.
    type("weightField", "0");
    ASSERT_EVENTUALLY(find("weightProblem") && find("weightProblem")->isVisible());
    EXPECT_EQ(text("weightProblem"), "Weight must be from 20 to 400 kg.");
    EXPECT_FALSE(find("hint")->isVisible());
    type("weightField", "heavy");
    EXPECT_EQ(text("weightProblem"), "Enter your weight as a number.");
    click(find("saveProfile"));
    EXPECT_FALSE(store->hasProfile());

    type("weightField", "75");
    EXPECT_FALSE(find("weightProblem")->isVisible());
    EXPECT_FALSE(find("hint")->isVisible());
    // Switching to imperial converts what is shown (75 kg reads as 165.3 lb) while the stored
    // weight stays in kilograms.
    click(find("segment-lb · ft"));
    EXPECT_EVENTUALLY_EQ(text("weightField"), "165.3");
    EXPECT_EQ(text("heightFtField"), "5");
    click(find("saveProfile"));
    ASSERT_TRUE(store->hasProfile());
    EXPECT_TRUE(store->profile()->useImperial);
    EXPECT_DOUBLE_EQ(store->profile()->weightKg, 75);
    EXPECT_EVENTUALLY(find("mealName") != nullptr) << "on to the day";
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

// Errors appear under each field without shifting anything on screen, are also given as the
// field's accessible description, and Save sends focus to the first bad field in form order.
TEST_F(CaloriesViewTest, SetupSaysWhatIsWrongWithEachFieldAndGoesToTheFirst)
{
    show("ageField");
    renderFrames(2);
    // Nothing moves while the person types: not the fields, not the button.
    const QStringList still{"ageField", "heightCmField", "weightField", "goalField", "saveProfile"};
    // Records the scene position of every field and the Save button, so the layout before and
    // after the errors can be compared.
    auto places = [&] {
        QList<QPointF> at;
        for (const QString& name : still)
            at << find(name)->mapToScene(QPointF());
        return at;
    };
    const QList<QPointF> before = places();

    type("ageField", "abc");
    // A negative height is a range error, not a parsing error, as its message below shows.
    type("heightCmField", "-165");
    type("weightField", "0");
    ASSERT_EVENTUALLY(find("ageProblem") && find("ageProblem")->isVisible());
    EXPECT_EQ(text("ageProblem"), "Enter your age in whole years.");
    EXPECT_EQ(text("heightProblem"), "Height must be from 100 to 250 cm.");
    EXPECT_EQ(text("weightProblem"), "Weight must be from 20 to 400 kg.");
    EXPECT_FALSE(find("goalProblem")->isVisible());
    EXPECT_FALSE(find("hint")->isVisible()) << "nothing about the pace while the weight is no weight";
    renderFrames(2);
    EXPECT_EQ(places(), before);
    // In the form's order, the first first.
    auto sceneY = [&](const QString& name) { return find(name)->mapToScene(QPointF()).y(); };
    EXPECT_LT(sceneY("ageProblem"), sceneY("heightProblem"));
    EXPECT_LT(sceneY("heightProblem"), sceneY("weightProblem"));
    QAccessibleInterface* age = QAccessible::queryAccessibleInterface(find("ageField"));
    ASSERT_TRUE(age);
    EXPECT_EQ(age->text(QAccessible::Description), "Enter your age in whole years.") << "said to a screen reader too";

    // Pressed as it is, the button takes the person to the first field wrong.
    click(find("saveProfile"));
    EXPECT_FALSE(store->hasProfile());
    ASSERT_EVENTUALLY(find("ageField")->hasActiveFocus());
    // The bad text is selected, so the keys typed next replace it: "abc" becomes "34".
    EXPECT_EQ(find("ageField")->property("selectedText").toString(), "abc") << "ready to be typed over";
    keys("34");
    // Each Save moves focus to the next field still wrong, in form order: age, then height, then
    // weight.
    click(find("saveProfile"));
    EXPECT_EVENTUALLY(find("heightCmField")->hasActiveFocus());
    EXPECT_FALSE(find("ageProblem")->isVisible());
    keys("170");
    click(find("saveProfile"));
    EXPECT_EVENTUALLY(find("weightField")->hasActiveFocus());
    keys("72");
    click(find("saveProfile"));
    ASSERT_TRUE(store->hasProfile());
    EXPECT_EQ(store->profile()->age, 34);
    EXPECT_DOUBLE_EQ(store->profile()->heightCm, 170);
    EXPECT_DOUBLE_EQ(store->profile()->weightKg, 72);
}

// Three chips share one row; the long name is cut short so every chip fits whole, while its
// accessible name, its hover text and what a click logs all use the full name.
TEST_F(CaloriesViewTest, ALongMealNameLeavesRoomForTheOtherChips)
{
    saveProfile();
    const QString longName = "Grilled cheese sandwich with tomato soup and a side of pickles";
    store->logMeal("Soup", 250);
    store->logMeal(longName, 640);
    store->logMeal("Tea", 5);
    show("mealName");
    QQuickItem* row = find("chips");
    ASSERT_EVENTUALLY(find("chip-Tea") && find("chip-Soup") && find("chip-" + longName));
    renderFrames(2);
    for (const QString& name : {QString("Soup"), QString("Tea"), longName}) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* chip = find("chip-" + name);
        // Maps each chip's own rectangle into the row's coordinates, so both edges can be checked
        // against the row's width.
        const QRectF inRow = chip->mapRectToItem(row, QRectF(0, 0, chip->width(), chip->height()));
        EXPECT_GE(inRow.left(), 0);
        EXPECT_LE(inRow.right(), row->width()) << "shown whole, without scrolling";
    }
    QQuickItem* chip = find("chip-" + longName);
    ASSERT_TRUE(find("chipName", chip));
    EXPECT_TRUE(find("chipName", chip)->property("truncated").toBool());
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(chip);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->text(QAccessible::Name), "Log " + longName + ", 640 kcal");

    // The full name under the pointer; a click logs the whole of it.
    QTest::mouseMove(panel.get(), chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    // The hover text is found as any visible text item reading the full name and the energy.
    EXPECT_EVENTUALLY(findIf([&](QQuickItem* i) {
        return i->isVisible() && i->inherits("QQuickText") && i->property("text").toString() == longName + " 640";
    }));
    click(chip);
    EXPECT_EQ(std::count_if(store->dayMeals().begin(), store->dayMeals().end(),
                            [&](const auto& meal) { return meal.name == longName; }),
              2);
}

// Two weigh-ins six days apart, 12 Mar and 18 Mar, give the trend a top and bottom weight label
// and a first and last day label, laid out in that direction.
TEST_F(CaloriesViewTest, TheWeightTrendHasItsAxes)
{
    saveProfile();
    store->logWeight(80);
    // Six days of hours take the clock from 12 Mar to 18 Mar.
    clock.advance(std::chrono::hours(24 * 6));
    store->logWeight(78.5);
    show("weightLine");
    QQuickItem* trend = find("weightLine");
    ASSERT_EVENTUALLY(trend->isVisible());
    renderFrames(2);
    for (const char* part : {"weightTop", "weightBottom", "firstDay", "lastDay"})
        ASSERT_TRUE(find(part, trend)) << part;
    EXPECT_EQ(find("weightTop", trend)->property("text").toString(), "80.0 kg");
    EXPECT_EQ(find("weightBottom", trend)->property("text").toString(), "78.5 kg");
    EXPECT_EQ(find("firstDay", trend)->property("text").toString(), QLocale().toString(QDate(2025, 3, 12), "d MMM"));
    EXPECT_EQ(find("lastDay", trend)->property("text").toString(), QLocale().toString(QDate(2025, 3, 18), "d MMM"));
    EXPECT_GT(find("weightBottom", trend)->y(), find("weightTop", trend)->y());
    EXPECT_GT(find("lastDay", trend)->x(), find("firstDay", trend)->x());
    // The bottom of the trend is mapped into the scene and must not pass the bottom of the panel's
    // content.
    EXPECT_LE(trend->mapToScene(QPointF(0, trend->height())).y(), panel->contentItem()->height())
        << "within the panel";
}

// The contrast check covers the whole day view except the week chart, then the profile form while
// a problem message is showing.
TEST_F(CaloriesViewTest, EveryTextIsReadableOnThePanel)
{
    saveProfile();
    store->logMeal("Soup", 250);
    store->logWeight(80);
    clock.advance(std::chrono::hours(24));
    store->logWeight(79);
    store->logMeal("Toast", 200);
    show("mealName");
    renderFrames(2);
    // The day: the week chart's own labels are the chart's to get right.
    QQuickItem* day = find("mealName");
    // Climbs from the meal field to the nearest ancestor whose class name starts with the day
    // view's name; if none matches, the climb stops at the topmost item.
    while (day->parentItem() && !QString(day->metaObject()->className()).startsWith("CaloriesDayView"))
        day = day->parentItem();
    auto chart = [](QQuickItem* i) { return i->objectName() == "weekChart"; };
    EXPECT_EQ(vantrel::test::hardToRead(day, chart), QStringList());

    click(find("editProfile"));
    ASSERT_EVENTUALLY(find("ageField"));
    type("ageField", "abc");
    renderFrames(2);
    // The form is taken as the age field's grandparent.
    EXPECT_EQ(vantrel::test::hardToRead(find("ageField")->parentItem()->parentItem()), QStringList())
        << "the form with a problem showing";
}

// The setup form is valid untouched, so Save works at once, and the day view that replaces it must
// already have the keyboard in its meal field.
TEST_F(CaloriesViewTest, TheDayThatFollowsTheProfileFormTakesTheTyping)
{
    show("ageField");
    click(find("saveProfile"));
    ASSERT_TRUE(store->hasProfile());
    ASSERT_EVENTUALLY(find("mealName") != nullptr);
    EXPECT_EVENTUALLY(find("mealName")->hasActiveFocus());
    keys("Soup");
    EXPECT_EQ(text("mealName"), "Soup");
}

// No control is left without an accessible name on the day view, while a meal is edited or in the
// profile form, and the key controls carry set names.
TEST_F(CaloriesViewTest, EveryControlOfTheDayAndTheProfileFormHasAName)
{
    saveProfile();
    store->logMeal("Soup", 250);
    store->logWeight(80);
    // Soup is logged on one day and Toast on the next, so today's list holds only Toast, which is
    // why there is one delete button.
    clock.advance(std::chrono::hours(24));
    store->logWeight(79);
    store->logMeal("Toast", 200);
    show("mealName");
    ASSERT_EVENTUALLY(find("meal-Toast") && find("weightLine")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the day";
    EXPECT_EQ(node("mealName").name, "Meal name");
    EXPECT_EQ(node("mealKcal").name, "Calories");
    EXPECT_EQ(node("addMeal").name, "Add");
    QStringList deletes;
    for (const auto& n : vantrel::test::accessibleTree(panel.get()))
        if (n.objectName == "deleteMeal")
            deletes << n.name;
    EXPECT_EQ(deletes, QStringList({"Delete Toast"})) << "today's meals";
    // A meal row's name ends with the time its row shows, read through at().
    EXPECT_EQ(node("meal-Toast").name, "Toast, 200 kcal at " + at("Toast"));
    EXPECT_EQ(node("removeWeight").name, store->lastWeightHelp());

    click(find("meal-Toast"));
    ASSERT_EVENTUALLY(find("editName")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "a meal being edited";
    EXPECT_EQ(node("saveEdit").name, "Save Toast");

    click(find("editProfile"));
    ASSERT_EVENTUALLY(find("ageField"));
    type("ageField", "abc");
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the profile form";
    EXPECT_EQ(node("ageField").name, "Age in years");
    EXPECT_EQ(node("ageProblem").role, QAccessible::AlertMessage);
    EXPECT_EQ(node("ageProblem").name, "Enter your age in whole years.");
}

// A meal is added by keyboard alone; then a row is edited with Return and its focus comes back to
// it, and rows are deleted with Delete until focus returns to the entry.
TEST_F(CaloriesViewTest, AMealIsLoggedEditedAndDeletedFromTheKeyboardAlone)
{
    saveProfile();
    show("mealName");
    takeKeyboard();
    ASSERT_TRUE(pressUntilFocused("Meal name"));
    keys("Soup");
    ASSERT_TRUE(pressUntilFocused("Calories"));
    keys("250");
    ASSERT_TRUE(pressUntilFocused("Add"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    ASSERT_EQ(store->dayMeals().size(), 1u);
    EXPECT_EQ(store->dayMeals()[0].name, "Soup");
    EXPECT_EQ(store->dayMeals()[0].kcal, 250);
    store->logMeal("Tea", 5);

    // A row: Enter edits it, and the keyboard comes back to it when saved.
    ASSERT_EVENTUALLY(find("meal-Tea"));
    // Soup is logged earlier than Tea, so it sits below it; Up from Soup reaches Tea.
    ASSERT_TRUE(pressUntilFocused("Soup, 250 kcal at " + at("Soup")));
    QQuickItem* soup = find("meal-Soup");
    EXPECT_TRUE(find("focusRing", soup)->isVisible());
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY(find("editName", soup)->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY(find("editKcal", soup)->hasActiveFocus());
    QTest::keyClick(panel.get(), Qt::Key_A, Qt::ControlModifier);
    keys("300");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    // Returns -1 when no meal of that name is logged today.
    auto kcalOf = [&](const QString& name) {
        for (const auto& meal : store->dayMeals())
            if (meal.name == name)
                return meal.kcal;
        return qint64(-1);
    };
    EXPECT_EQ(kcalOf("Soup"), 300);
    // After saving, the keyboard is back on the row, now named with the new energy.
    EXPECT_EVENTUALLY_EQ(focusedName(), "Soup, 300 kcal at " + at("Soup"));

    // Up to the newer meal; Delete removes it and the keyboard stays in the list.
    QTest::keyClick(panel.get(), Qt::Key_Up);
    EXPECT_EQ(focusedName(), "Tea, 5 kcal at " + at("Tea"));
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    ASSERT_EQ(store->dayMeals().size(), 1u);
    // Deleting Tea moves focus to the remaining row rather than out of the list.
    EXPECT_EVENTUALLY_EQ(focusedName(), "Soup, 300 kcal at " + at("Soup"));
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    EXPECT_TRUE(store->dayMeals().empty());
    EXPECT_EVENTUALLY(find("mealName")->hasActiveFocus()) << "the last one gone: back to the entry";
}

// The ring is a focusable progress bar whose name and description state eaten, budget and what is
// left or over.
TEST_F(CaloriesViewTest, TheRingReadsTheDayInWords)
{
    saveProfile();
    show("ring");
    struct Case {
        int eaten;
        QString name;
        QString description;
    };
    // The cases run in rising order because each one logs only the difference: nothing, then 1855,
    // then 145, giving 2000 − 1855 = 145 over.
    for (const Case& c : {Case{0, "0 of 1855 kcal, 1855 left", "Eaten 0 kcal of a 1855 kcal budget; 1855 kcal left"},
                          Case{1855, "1855 of 1855 kcal, 0 left", "Eaten 1855 kcal of a 1855 kcal budget; 0 kcal left"},
                          Case{2000, "2000 of 1855 kcal, 145 over", "Eaten 2000 kcal of a 1855 kcal budget; 145 kcal over"}}) {
        SCOPED_TRACE(c.eaten);
        // Meals are never removed here, so a case lower than the current total would log nothing
        // and fail its check.
        if (const int more = c.eaten - store->dayKcal(); more > 0)
            store->logMeal("Snack", more);
        ASSERT_EVENTUALLY_EQ(store->dayKcal(), c.eaten);
        EXPECT_EVENTUALLY_EQ(node("ring").name, c.name);
        const auto ring = node("ring");
        EXPECT_EQ(ring.role, QAccessible::ProgressBar);
        EXPECT_TRUE(ring.state.focusable);
        EXPECT_EQ(ring.description, c.description);
    }
}

// Three weigh-ins three days apart, on 12, 15 and 18 Mar, are read out as a focusable chart: first
// and last in the name, 80.0 − 78.5 = 1.5 kg down, and every point in the description.
TEST_F(CaloriesViewTest, TheWeightLineReadsItsWeighInsInWords)
{
    saveProfile(); // weighs in at 80 kg
    clock.advance(std::chrono::hours(24 * 3));
    store->logWeight(79.2);
    clock.advance(std::chrono::hours(24 * 3));
    store->logWeight(78.5);
    show("weightLine");
    ASSERT_EVENTUALLY(find("weightLine")->isVisible());
    const auto line = node("weightLine");
    const QString first = QLocale().toString(QDate(2025, 3, 12), "d MMM");
    const QString middle = QLocale().toString(QDate(2025, 3, 15), "d MMM");
    const QString last = QLocale().toString(QDate(2025, 3, 18), "d MMM");
    EXPECT_EQ(line.role, QAccessible::Chart);
    EXPECT_EQ(line.name, "Weight from 80.0 kg on " + first + " to 78.5 kg on " + last + ", down 1.5 kg");
    EXPECT_EQ(line.description, first + ": 80.0 kg; " + middle + ": 79.2 kg; " + last + ": 78.5 kg");
    EXPECT_TRUE(line.state.focusable);
}

} // namespace
