/*
 * Drives the hydration tab's QML view through a panel harness and checks that clicks, typing and
 * keys reach a HydrationStore, and that labels, colours, chart series and accessible names follow
 * the store. Each test starts from a fixture that builds the store on the harness's database,
 * defaults and manual clock, wraps it in a feature tab, shows the panel on that tab and waits for
 * the "glass" item. Time moves only through clock.advance, which is what closes the undo and
 * restore windows, retries writes that failed and carries the view past midnight. Failed writes
 * come from switching the database connection to query_only, and items are found by object name.
 */
#include "AccessibleTree.h"
#include "FeatureOver.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "Eventually.h"
#include "Items.h"
#include "PanelHarness.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/NotchPanel.h"
#include "feature/IdleService.h"
#include "features/hydration/HydrationStore.h"
#include "features/hydration/HydrationFeature.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"
#include "platform/DayClock.h"
#include "storage/Database.h"
#include "panel/NotchTab.h"
#include "panel/StoreWrites.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::HydrationStore;

namespace {

// The clock starts at 9:00 in New York: a little of the reminder day (8 to 22) has gone.
class HydrationViewTest : public vantrel::test::PanelHarness {
protected:
    // The store is built here rather than as a member initialiser because it takes the harness's
    // db and defaults; the tab gets the raw store pointer, and the panel is shown only once both
    // exist.
    void SetUp() override
    {
        store = std::make_unique<HydrationStore>(*db, defaults, clock, day, notifier, idleService);
        tab = vantrel::test::featureTab<vantrel::HydrationFeature>(store.get());
        showPanel({tab.get()}, "hydration");
        // Tests call find("glass") and other lookups at once, so the view must be loaded before
        // any of them run.
        openAndWaitFor("glass");
    }

    // Passing from scopes the lookup under another item, as with the "value" label inside a
    // stepper that would otherwise clash with other steppers' labels.
    QString text(const QString& name, QQuickItem* from = nullptr)
    {
        return find(name, from)->property("text").toString();
    }
    // As 8-bit ARGB, the precision QML colours keep.
    QRgb color(const QString& name) { return find(name)->property("color").value<QColor>().rgba(); }
    // Builds the expected colour in the same 8-bit ARGB form as color(), so equality is exact;
    // rgba(1, 1, 1, 0.8) is white at 80 % alpha.
    static QRgb rgba(double r, double g, double b, double a) { return QColor::fromRgbF(r, g, b, a).rgba(); }
    bool enabled(const QString& name) { return find(name)->isEnabled(); }
    // The series are not items; the chart hands them out by label.
    QObject* barSet(const QString& label)
    {
        // Stays nullptr if the invocation does not set it, so a caller that dereferences the
        // result relies on the label existing.
        QObject* set = nullptr;
        // Calls the chart's QML function barSet by name with the label as its one argument and
        // takes back the returned series object.
        QMetaObject::invokeMethod(find("weekChart"), "barSet", Q_RETURN_ARG(QObject*, set), Q_ARG(QString, label));
        return set;
    }
    // Replaces whatever is in the amount field by typing.
    void type(const QString& text) { typeInto(find("customAmount"), text); }
    // Gives the name and description the item exposes to assistive technology, as the
    // EveryControlHasAName and word tests compare them.
    vantrel::test::AccessibleNode node(const QString& name) { return vantrel::test::accessibleNamed(panel.get(), name); }
    // Members are initialised in declaration order, so day, notifier, idle and idleService all
    // exist before SetUp hands them to the store.
    vantrel::DayClock day{clock};
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    // Declared before tab, so tab is destroyed first and never outlives the store it points at.
    std::unique_ptr<HydrationStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(HydrationViewTest, TheCustomAmountFieldLogsOnlyRealAmounts)
{
    // More than one drink can hold is a typing mistake too.
    for (const QString none : {"", "abc", "0", "-5", "6l", "5001"}) {
        // Each rejected input is named in the failure output. "6l" is 6000 ml, which, like "5001",
        // is more than the field takes.
        SCOPED_TRACE(none.toStdString());
        type(none);
        EXPECT_FALSE(enabled("addCustom"));
        // Return is checked too, because the field submits on Return without going through the
        // disabled button.
        QTest::keyClick(panel.get(), Qt::Key_Return);
        EXPECT_EQ(store->todayML(), 0);
        EXPECT_EQ(text("customAmount"), none) << "kept for correcting";
    }

    // A unit after a space is accepted; once the drink is logged the field empties, and the empty
    // field disables Add again.
    type("330 ml");
    EXPECT_TRUE(enabled("addCustom"));
    click(find("addCustom"));
    EXPECT_EQ(store->todayML(), 330);
    EXPECT_EQ(text("customAmount"), "");
    EXPECT_FALSE(enabled("addCustom"));

    // Litres; Return does what Add does.
    type("0.5l");
    // 0.5 l is 500 ml, so the total goes from 330 to 830.
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(store->todayML(), 830);
    EXPECT_EQ(text("customAmount"), "");
    EXPECT_EQ(text("todayTotal"), "830 ml");
}

TEST_F(HydrationViewTest, QuickButtonsLogAndUndoTakesBackTheLastOne)
{
    EXPECT_EQ(text("logGlass"), "+250 ml");
    EXPECT_FALSE(enabled("undo"));
    // The first glass turns Undo on.
    click(find("logGlass"));
    EXPECT_EQ(store->todayML(), 250);
    EXPECT_TRUE(enabled("undo"));
    click(find("log500"));
    EXPECT_EQ(store->todayML(), 750);
    // Undo takes back only the last drink, the 500 ml, leaving 750 − 500 = 250, and it then turns
    // off even though the 250 ml glass is still there.
    click(find("undo"));
    EXPECT_EQ(store->todayML(), 250);
    EXPECT_EQ(text("todayTotal"), "250 ml");
    EXPECT_FALSE(enabled("undo"));

    click(find("logGlass"));
    // Undo has a time limit, and it runs on the manual clock, so six seconds of it are enough to
    // close it.
    clock.advance(6s);
    EXPECT_FALSE(enabled("undo")) << "the window closes after six seconds";
}

// The +250 ml button with a file that takes no writes: no Undo, and a line
// above the view says what was not saved and why until the glass lands.
TEST_F(HydrationViewTest, AGlassThatCannotBeSavedIsToldAboveTheViewAndOffersNoUndo)
{
    EXPECT_FALSE(find("writeProblem")->isVisible());
    // query_only makes this connection refuse every write, so the glass cannot be stored and the
    // total stays at 0.
    db->queue().exec("PRAGMA query_only = ON");
    click(find("logGlass"));
    EXPECT_FALSE(enabled("undo"));
    EXPECT_EQ(text("todayTotal"), "0 ml");
    EXPECT_TRUE(find("writeProblem")->isVisible());
    EXPECT_EQ(text("writeProblemText"),
              "Couldn't save the water yet — the data file is read-only. It is kept and tried again.");
    // The tab view is laid out below the problem line rather than under it, so its y grows while
    // the line shows.
    EXPECT_GT(find("tabView")->y(), 0) << "the view moves down for the line";

    db->queue().exec("PRAGMA query_only = OFF");
    // Once writes are allowed again, five seconds on the clock are enough for the kept glass to be
    // written and the line to go.
    clock.advance(5s);
    EXPECT_EQ(text("todayTotal"), "250 ml");
    EXPECT_FALSE(find("writeProblem")->isVisible());
    EXPECT_EQ(find("tabView")->y(), 0);

    db->queue().exec("PRAGMA query_only = ON");
    click(find("logGlass"));
    // Dismissing hides the line even though the new glass still cannot be written.
    click(find("writeProblemDismiss"));
    EXPECT_FALSE(find("writeProblem")->isVisible()) << "put away by the person";
}

// With ounces chosen every amount in the tab is in ounces, and a number
// typed into the field is too.
TEST_F(HydrationViewTest, EveryAmountFollowsTheOuncesSwitch)
{
    EXPECT_EQ(find("customAmount")->property("placeholderText"), "ml");
    // The switch writes through to the store; the labels below then show amounts at about 29.57 ml
    // to the ounce, rounded: 250 ml reads 8 oz, 500 ml reads 16 oz and the 2500 ml goal reads 85
    // oz.
    click(find("ouncesSwitch"));
    ASSERT_TRUE(store->useOunces());
    EXPECT_EQ(text("logGlass"), "+8 oz");
    EXPECT_EQ(text("log500"), "+16 oz");
    EXPECT_EQ(find("customAmount")->property("placeholderText"), "oz");
    EXPECT_EQ(text("goalTotal"), "of 85 oz");
    EXPECT_EQ(text("value", find("glassStepper")), "8 oz");

    click(find("log500"));
    // A 16 oz button stores 473 ml, not 500, because it adds the ounces it shows.
    EXPECT_EQ(store->todayML(), 473);
    EXPECT_EQ(text("todayTotal"), "16 oz");
    // A bare number is taken in the chosen unit: 8 oz adds 237 ml, 473 + 237 = 710. A typed "ml"
    // overrides the unit: 710 + 250 = 960 ml, which reads 32 oz.
    type("8");
    click(find("addCustom"));
    EXPECT_EQ(store->todayML(), 710);
    type("250 ml");
    click(find("addCustom"));
    EXPECT_EQ(store->todayML(), 960);
    EXPECT_EQ(text("todayTotal"), "32 oz");

    // The chart counts ounces against the goal in ounces.
    QQuickItem* chart = find("weekChart");
    EXPECT_EQ(chart->property("unit"), "oz");
    // The chart keeps fractions: 2500 ml is 84.5 oz against the rounded 85 in the label, and 960
    // ml is about 32.5 oz.
    EXPECT_NEAR(chart->property("goal").toDouble(), 84.5, 0.1);
    // Index 6 is today, the last of seven bars; today is under the goal, so its value is in the
    // "missed" series.
    EXPECT_NEAR(barSet("missed")->property("values").toList().value(6).toDouble(), 32.5, 0.1);

    // Today's drinks are listed in ounces too.
    click(find("segment-Today (3)"));
    QStringList amounts;
    // Reading order lists the newest drink first: 250 ml (8 oz), then the typed 8 oz, then the
    // first 16 oz.
    for (QQuickItem* drink : vantrel::test::inReadingOrder(findVisible("drinkAmount")))
        amounts << drink->property("text").toString();
    EXPECT_EQ(amounts, (QStringList{"8 oz", "8 oz", "16 oz"}));

    // After a click the switch still follows the store.
    store->setUseOunces(false);
    // The switch must follow a change made in the store after the user clicked it, not keep its
    // clicked state.
    EXPECT_FALSE(find("ouncesSwitch")->property("checked").toBool());
    EXPECT_EQ(text("todayTotal"), "960 ml");
    EXPECT_EQ(text("log500"), "+500 ml");
    EXPECT_EQ(chart->property("unit"), "ml");
}

// Half an hour after a glass the undo button is long gone; the list of
// today's drinks still takes it out, and puts it back on Undo.
TEST_F(HydrationViewTest, AnyOfTodaysDrinksCanBeRemovedFromTheList)
{
    click(find("logGlass"));
    clock.advance(1min);
    // A 250 ml glass, then a minute later 500 ml, then half an hour so that Undo has long closed.
    click(find("log500"));
    clock.advance(30min);
    EXPECT_FALSE(enabled("undo"));
    EXPECT_TRUE(find("weekChart")->isVisible());

    // Choosing Today swaps the chart for the drink list.
    click(find("segment-Today (2)"));
    EXPECT_FALSE(find("weekChart")->isVisible());
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 2);
    // Newest first, so position 1 is the older 250 ml glass.
    QQuickItem* older = vantrel::test::inReadingOrder(findVisible("drink")).value(1);
    EXPECT_EQ(text("drinkAmount", older), "250 ml");
    click(find("removeDrink", older));
    // 750 − 250 = 500.
    EXPECT_EQ(store->todayML(), 500);
    EXPECT_EQ(text("todayTotal"), "500 ml");
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 1);
    EXPECT_TRUE(find("removed")->isVisible());
    EXPECT_TRUE(text("removedText").startsWith("Removed 250 ml from ")) << text("removedText").toStdString();

    // Restoring puts the 250 ml back, bringing the total to 750, and hides the removed line.
    click(find("restore"));
    EXPECT_EQ(store->todayML(), 750);
    EXPECT_FALSE(find("removed")->isVisible());
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 2);

    // Position 0 is the 500 ml drink; once the ten seconds pass it stays removed, leaving 250.
    click(find("removeDrink", vantrel::test::inReadingOrder(findVisible("drink")).value(0)));
    clock.advance(10s);
    EXPECT_FALSE(find("removed")->isVisible()) << "the way back closes after ten seconds";
    EXPECT_EQ(store->todayML(), 250);
}

TEST_F(HydrationViewTest, PercentPaceAndTheWeekFollowTheTotal)
{
    EXPECT_EQ(text("percent"), "0%");
    // At 0 % the figure is white at 80 % alpha; at 9:00 with nothing drunk the day is behind pace.
    EXPECT_EQ(color("percent"), rgba(1, 1, 1, 0.8));
    EXPECT_EQ(text("paceWord"), "behind pace");

    // 3900 ml against the 2500 ml goal is 156 %; the label reads 150 %, it turns to the green
    // colour and the glass level stops at 1.0.
    store->log(3900);
    EXPECT_EQ(text("todayTotal"), "3.9 L");
    EXPECT_EQ(text("goalTotal"), "of 2.5 L");
    EXPECT_EQ(text("percent"), "150%");
    EXPECT_EQ(color("percent"), QColor("#34C759").rgba());
    EXPECT_EQ(text("paceWord"), "on pace");
    EXPECT_DOUBLE_EQ(find("glass")->property("level").toDouble(), 1.0) << "the water stops at the rim";

    // Today is the last bar, and green.
    QObject* met = barSet("met");
    QObject* missed = barSet("missed");
    ASSERT_TRUE(met && missed);
    // Today's 3900 ml is over the goal, so it sits in "met" while "missed" holds 0 for the same
    // day.
    EXPECT_EQ(met->property("values").toList().value(6).toInt(), 3900);
    // Green at 80 % over the black panel, made opaque.
    EXPECT_EQ(met->property("color").value<QColor>().rgba(), QColor::fromRgbF(0x34 / 255. * 0.8, 0xC7 / 255. * 0.8, 0x59 / 255. * 0.8).rgba());
    EXPECT_EQ(missed->property("values").toList().value(6).toInt(), 0);
}

// A day stored before amounts were bounded (99999 ml) keeps the scale near
// the goal, so the other days stay visible; its bar says what it holds.
TEST_F(HydrationViewTest, AnOutsizedOldDayDoesNotFlattenTheChart)
{
    // Writing the row with SQL skips the store's bound on amounts; recordTime gives the stored
    // form of yesterday's time.
    SQLite::Statement old(db->queue(), "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (99999, ?)");
    old.bind(1, vantrel::recordTime(clock.now().addDays(-1)).toStdString());
    old.exec();
    store->log(2000);
    QQuickItem* chart = find("weekChart");
    // With the goal at 2500 ml the scale tops out at no more than 6250 ml, well under the old
    // day's 99999.
    EXPECT_LE(chart->property("yScale").toMap().value("max").toDouble(), 2.5 * store->goalML());
    QList<QQuickItem*> cut = findVisible("cutLabel");
    // Only the old day is above the scale, so exactly one bar gets a cut label, with 99999 ml
    // rounded to one decimal in litres.
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0]->property("text"), "100.0 L");
}

// The chart's axis numbers on the black panel: at least 4.5:1 (they were
// about #3e3e3e, 2:1), and the axis says what it counts.
TEST_F(HydrationViewTest, TheChartsAxisIsLegible)
{
    store->log(2000);
    QQuickItem* chart = find("weekChart");
    EXPECT_EQ(chart->property("unit"), "ml");
    // Two frames are rendered so that the chart has laid out plotArea and drawn its labels before
    // they are read and the window is grabbed.
    renderFrames(2);
    const QRectF plot = chart->property("plotArea").toRectF();
    // The axis labels sit to the right of the plot: the strip starts 2 px past it and reaches 4 px
    // above and below it so label text at the ends is included.
    const QRect axis = chart->mapRectToScene(QRectF(plot.right() + 2, plot.top() - 4, chart->width() - plot.right() - 2,
                                                    plot.height() + 8))
                           .toAlignedRect();
    const QImage shot = panel->grabWindow();
    double brightest = 0;
    // The brightest pixel by lightness stands for the label text, since everything else in the
    // strip is the dark background.
    for (int y = axis.top(); y <= axis.bottom(); ++y)
        for (int x = axis.left(); x <= axis.right(); ++x)
            brightest = std::max(brightest, double(QColor(shot.pixel(x, y)).lightnessF()));
    // Grey on black: the ratio of its luminance (plus 0.05) to black's 0.05.
    const QColor grey = QColor::fromRgbF(brightest, brightest, brightest);
    // sRGB channel linearisation. A grey has equal channels, so the red channel alone gives its
    // luminance; 4.5:1 needs a luminance of at least 0.175, a grey of about 0.46, or 116 of 255.
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    EXPECT_GE((lin(grey.redF()) + 0.05) / 0.05, 4.5) << "brightest axis pixel " << grey.name().toStdString();
}

TEST_F(HydrationViewTest, StreakLine)
{
    EXPECT_EQ(text("streak"), "0 day streak");
    EXPECT_EQ(color("flame"), rgba(1, 1, 1, 0.3));
    // 2500 ml is exactly the goal, which is enough for today to count: the streak and the best
    // both become 1 and the flame turns orange.
    store->log(2500);
    EXPECT_EQ(text("streak"), "1 day streak");
    EXPECT_EQ(text("bestStreak"), "· best 1");
    EXPECT_EQ(color("flame"), QColor("#FF9500").rgba());
}

TEST_F(HydrationViewTest, SettingsControlsChangeTheStore)
{
    QQuickItem* goal = find("goalStepper");
    // One step of the goal stepper is 250 ml, 2500 to 2750, and its label uses the store's own
    // formatting.
    click(find("increment", goal));
    EXPECT_EQ(store->goalML(), 2750);
    EXPECT_EQ(text("value", goal), store->format(2750));
    // At 6000 ml the stepper can only go down.
    store->setGoalML(6000);
    EXPECT_FALSE(find("increment", goal)->isEnabled());
    EXPECT_TRUE(find("decrement", goal)->isEnabled());

    // Quiet hours end in the evening; 24 reads 0:00.
    QQuickItem* quietEnd = find("quietEndPicker");
    EXPECT_EQ(quietEnd->property("displayText").toString(), "22:00");
    click(quietEnd);
    QQuickItem* midnight = nullptr;
    // The picker's popup opens asynchronously, so its delegates are polled for the visible one
    // reading "0:00".
    ASSERT_TRUE(QTest::qWaitFor([&] {
        midnight = findIf([](QQuickItem* i) {
            return i->inherits("QQuickItemDelegate") && i->isVisible() && i->property("text").toString() == "0:00";
        });
        return midnight != nullptr;
    }));
    click(midnight);
    EXPECT_EQ(store->quietEndHour(), 24);
    EXPECT_EQ(quietEnd->property("displayText").toString(), "0:00");
    // After a pick the picker must still follow the store; the store's 20 is the entry at index 2.
    store->setQuietEndHour(20);
    EXPECT_EQ(quietEnd->property("currentIndex").toInt(), 2) << "follows the store after a pick";

    // Flips whatever the saved value is, so the test does not depend on the default, then sets it
    // back through the store to check the switch follows.
    const bool reminders = store->remindersOn();
    click(find("remindersSwitch"));
    EXPECT_EQ(store->remindersOn(), !reminders);
    store->setRemindersOn(reminders);
    EXPECT_EQ(find("remindersSwitch")->property("checked").toBool(), reminders);
}

TEST_F(HydrationViewTest, AFreshViewShowsWhatOthersLogged)
{
    // A second store on the same database stands for another writer; the shown store does not hear
    // of its 400 ml.
    HydrationStore elsewhere(*db, defaults, clock, day, notifier, idleService);
    elsewhere.log(400);
    // Closing waits until the glass item is gone so that reopening builds a fresh view, which
    // reads the 400 ml from the database.
    coordinator->setOpen(false);
    ASSERT_EVENTUALLY(find("glass") == nullptr);
    coordinator->setOpen(true);
    ASSERT_EVENTUALLY(find("glass") != nullptr);
    EXPECT_EQ(text("todayTotal"), "400 ml");
}

TEST_F(HydrationViewTest, AnOpenViewMovesOnAtMidnight)
{
    store->log(3000);
    EXPECT_EQ(text("todayTotal"), "3.0 L");
    // 9:00 plus 15 hours is midnight: the new day starts empty, while yesterday's 3000 ml, over
    // the goal, keeps a one-day streak.
    clock.advance(15h); // 9:00 to midnight
    EXPECT_EQ(text("todayTotal"), "0 ml");
    EXPECT_EQ(text("percent"), "0%");
    EXPECT_EQ(text("streak"), "1 day streak");
}

TEST_F(HydrationViewTest, ThePointerOverTheChartOrAPopupIsStillOverThePanel)
{
    // Both take the hover for themselves, which must not read as leaving.
    auto rest = [&](const QPoint& at) {
        QTest::mouseMove(panel.get(), at);
        renderFrames(2);
        clock.advance(1s);
    };
    QQuickItem* chart = find("weekChart");
    const QPoint onChart = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2)).toPoint();
    rest(onChart);
    // Clicking on the chart, then moving on it, checks that the chart taking the press does not
    // count as leaving.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, onChart);
    rest(onChart + QPoint(5, 5));
    EXPECT_TRUE(coordinator->isOpen()) << "over the chart";

    click(find("remindPicker"));
    QQuickItem* option = nullptr;
    // The menu's "30 min" entry appears asynchronously, so it is polled for before the pointer
    // rests on it.
    ASSERT_EVENTUALLY(option = findIf([](QQuickItem* i) {
        return i->inherits("QQuickItemDelegate") && i->isVisible() && i->property("text").toString() == "30 min";
    }));
    rest(option->mapToScene(QPointF(option->width() / 2, option->height() / 2)).toPoint());
    EXPECT_TRUE(coordinator->isOpen()) << "over the open menu";

    // Leaving the window still closes it.
    QEvent leave(QEvent::Leave);
    // A real Leave event on the window, then a second, closes the panel.
    QCoreApplication::sendEvent(panel.get(), &leave);
    clock.advance(1s);
    EXPECT_FALSE(coordinator->isOpen());
}

TEST_F(HydrationViewTest, TheGlassFillsWithWater)
{
    QQuickItem* glass = find("glass");
    // A point 8 px above the glass's bottom edge is filled first as the level rises.
    const QPoint nearBottom = glass->mapToScene(QPointF(glass->width() / 2, glass->height() - 8)).toPoint();
    const QColor empty = panel->grabWindow().pixelColor(nearBottom);
    EXPECT_LT(empty.blue(), 60) << "black behind an empty glass";

    store->log(store->goalML());
    // The fill animates, so the pixel is polled for up to a second until it is strongly blue; low
    // red then tells water from white.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->grabWindow().pixelColor(nearBottom).blue() > 180; }, 1000));
    const QColor water = panel->grabWindow().pixelColor(nearBottom);
    EXPECT_LT(water.red(), 100);
}

// The week's controls and, with drinks listed, each drink's.
TEST_F(HydrationViewTest, EveryControlHasAName)
{
    // Run twice because the drink rows and their remove buttons exist only once today's list is
    // shown.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());

    click(find("logGlass"));
    click(find("segment-Today (1)"));
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 1);
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());
}

// Keyboard alone: Tab to the glass button and log one; Tab into today's
// drinks and Delete takes the one with the keyboard out.
TEST_F(HydrationViewTest, TheKeyboardLogsAGlassAndRemovesADrink)
{
    // Tabbing moves focus by the keyboard until the focused item has that accessible name; Space
    // then presses it.
    ASSERT_TRUE(tabTo("Log a glass")) << focusedName().toStdString();
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(store->todayML(), 250);

    store->log(250);
    store->log(330);
    click(find("segment-Today (3)"));
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 3);
    // Drinks are named by amount and time, so the newest drink's time is read to build the names
    // searched for.
    const QString newest = vantrel::test::inReadingOrder(findVisible("drink")).value(0)->property("time").toString();
    // A drink's own button takes it out.
    ASSERT_TRUE(tabTo("Remove 330 ml from " + newest)) << focusedName().toStdString();
    QTest::keyClick(panel.get(), Qt::Key_Space);
    // Removing the 330 ml drink leaves 250 + 250 = 500.
    EXPECT_EQ(store->todayML(), 500);
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 2);

    // The arrows go along the drinks, and Delete takes out the one with
    // the keyboard.
    ASSERT_TRUE(tabTo("Remove 250 ml from " + newest)) << "both glasses were logged that minute";
    // Two Ups reach the top of the two drinks whichever one had focus; Down moves to the older
    // one, and another Down at the end keeps it there.
    QTest::keyClick(panel.get(), Qt::Key_Up);
    QTest::keyClick(panel.get(), Qt::Key_Up);
    QQuickItem* top = panel->activeFocusItem();
    QTest::keyClick(panel.get(), Qt::Key_Down);
    QQuickItem* bottom = panel->activeFocusItem();
    EXPECT_NE(bottom, top) << "on to the older drink";
    QTest::keyClick(panel.get(), Qt::Key_Down);
    EXPECT_EQ(panel->activeFocusItem(), bottom) << "the last drink stays";
    // Delete removes the focused older glass, leaving 250; focus passes to the drink that is left.
    QTest::keyClick(panel.get(), Qt::Key_Delete);
    EXPECT_EQ(store->todayML(), 250);
    ASSERT_EVENTUALLY_EQ(findVisible("drink").size(), 1);
    EXPECT_EVENTUALLY(focusedName().startsWith("Remove 250 ml from ")) << "the keyboard goes on to the drink left";
    // The restore control takes the glass back, returning to 500.
    EXPECT_TRUE(tabTo("Put the drink back"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(store->todayML(), 500);
}

// The glass says how far along the day is in the unit chosen; the quick
// buttons say what they add.
TEST_F(HydrationViewTest, TheGlassAndTheButtonsSayTheAmounts)
{
    struct Case {
        int ml;
        bool ounces;
        const char* glass;
        const char* adds;
        const char* addsLarge;
    };
    // The cases run in rising order of ml because the loop only tops the total up and never takes
    // drinks away; 473 ml reads "16 of 85 ounces" with ounces on.
    const Case cases[] = {
        {0, false, "0 of 2.5 litres", "Adds 250 ml", "Adds 500 ml"},
        {250, false, "250 millilitres of 2.5 litres", "Adds 250 ml", "Adds 500 ml"},
        {473, true, "16 of 85 ounces", "Adds 8 oz", "Adds 16 oz"},
        {1200, false, "1.2 of 2.5 litres", "Adds 250 ml", "Adds 500 ml"},
        {3900, false, "3.9 of 2.5 litres", "Adds 250 ml", "Adds 500 ml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glass);
        store->setUseOunces(c.ounces);
        // Logs only the difference, so after the 250 ml case the 473 ml case adds 223.
        if (store->todayML() < c.ml)
            store->log(c.ml - store->todayML());
        const auto glass = node("glass");
        EXPECT_EQ(glass.name, "Water today");
        EXPECT_EQ(glass.description, c.glass);
        EXPECT_EQ(node("logGlass").name, "Log a glass");
        EXPECT_EQ(node("logGlass").description, c.adds);
        EXPECT_EQ(node("log500").name, "Log a large drink");
        EXPECT_EQ(node("log500").description, c.addsLarge);
    }
}

TEST_F(HydrationViewTest, TheWeekChartHasWords)
{
    // A day two days back with 2600 ml, over the 2500 goal, written past the store, so refresh is
    // needed before the store sees it.
    SQLite::Statement old(db->queue(), "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (2600, ?)");
    old.bind(1, vantrel::recordTime(clock.now().addDays(-2)).toStdString());
    old.exec();
    store->refresh();
    store->log(1200);
    const auto chart = node("weekChart");
    // Today is Friday, the last of the seven days, so two days back is Wednesday; today's 1200 ml
    // is under the goal and the streak is 0.
    EXPECT_EQ(chart.name, "Last 7 days: goal met on 1 day");
    EXPECT_EQ(chart.description, "Sat 0 ml; Sun 0 ml; Mon 0 ml; Tue 0 ml; Wed 2.6 L, goal met; Thu 0 ml; Fri 1.2 L");
    EXPECT_EQ(node("streak").name, "0 day streak");
    // 1200 + 1300 = 2500 meets the goal, making two days met.
    store->log(1300);
    EXPECT_EQ(node("weekChart").name, "Last 7 days: goal met on 2 days");
}

} // namespace
