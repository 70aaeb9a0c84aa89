/*
 * Drives the screen-time tab through a panel harness: the fixture builds a UsageTracker over the
 * harness database, manual clock, fake workspace, idle service and session state, then a
 * ScreenTimeStore over that tracker, registers the store's icon provider and wraps the store as a
 * tab. Tests write finished stretches straight into appUsage with use(), sometimes start the
 * tracker for a live stretch, then show the panel and read QML items by object name, their
 * properties and their accessible names. Because the clock is manual, periodic refreshes and
 * deferred work happen only when a test advances it.
 */
#include "AccessibleTree.h"
#include "FeatureOver.h"
#include "FakeIdleMonitor.h"
#include "Eventually.h"
#include "FakeWorkspace.h"
#include "PanelHarness.h"
#include "feature/IdleService.h"
#include "features/screentime/ScreenTimeFeature.h"
#include "features/screentime/ScreenTimeIcons.h"
#include "features/screentime/ScreenTimeStore.h"
#include "features/screentime/UsageTracker.h"
#include "panel/NotchTab.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"
#include "shared/DateTimeText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::ScreenTimeStore;

namespace {

// 15:30 in New York on a Wednesday; Terminal is in front and has been for 90 s.
class ScreenTimeViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // Rows from use() are stamped on this same date, so they land in Today and at the end of
        // the week range.
        clock.setNow(QDateTime(QDate(2025, 3, 12), QTime(15, 30), Qt::LocalTime));
        // The tracker must exist before the store, which is built on a reference to it.
        tracker = std::make_unique<vantrel::UsageTracker>(*db, clock, workspace, idleService, session);
        store = std::make_unique<ScreenTimeStore>(*db, clock, *tracker, workspace);
        // Registered under "screentime" before the tab is made and shown; the icon test expects
        // these images to reach Ready and the workspace to be asked for the bundle ID.
        qml.addImageProvider("screentime", new vantrel::ScreenTimeIcons(store.get()));
        tab = vantrel::test::featureTab<vantrel::ScreenTimeFeature>(store.get());
    }
    void show()
    {
        // Shows only this tab, with "screentime" as the one on view, and waits for the range
        // picker as the sign that the tab's view has loaded.
        showPanel({tab.get()}, "screentime");
        openAndWaitFor("rangePicker");
    }
    // Writes a finished stretch directly into appUsage, bypassing the tracker: it starts at
    // hour:00 on the fixture's date and ends seconds later, e.g. use(id, name, 9, 3 * 3600) stores
    // 09:00 to 12:00 with 10800 seconds. A store already on show picks the row up only on an
    // explicit refresh or its periodic one.
    void use(const QString& id, const QString& name, int hour, qint64 seconds)
    {
        SQLite::Statement insert(db->queue(), "INSERT INTO appUsage (bundleID, appName, startedAt, endedAt, seconds) "
                                              "VALUES (?, ?, ?, ?, ?)");
        const QDateTime start(QDate(2025, 3, 12), QTime(hour, 0), Qt::LocalTime);
        insert.bind(1, id.toStdString());
        insert.bind(2, name.toStdString());
        insert.bind(3, vantrel::DateTimeText::format(start).toStdString());
        insert.bind(4, vantrel::DateTimeText::format(start.addSecs(seconds)).toStdString());
        insert.bind(5, static_cast<int64_t>(seconds));
        insert.exec();
    }
    // Reads the text property of the item with that object name, searching under from when it is
    // given.
    QString text(const QString& name, QQuickItem* from = nullptr) { return find(name, from)->property("text").toString(); }
    QStringList chartLabels() { return find("usageChart")->property("labels").toStringList(); }
    void key(Qt::Key key) { QTest::keyClick(panel.get(), key); }
    // Looks the control up in the accessibility tree, where names and descriptions are what a
    // screen reader hears.
    vantrel::test::AccessibleNode node(const QString& name) { return vantrel::test::accessibleNamed(panel.get(), name); }
    vantrel::test::FakeWorkspace workspace;
    vantrel::test::FakeIdleMonitor idle;
    // Declared after idle because members are initialised in declaration order and the service is
    // built on the harness clock and idle.
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    // Made in SetUp, since they need the harness database and the members above.
    std::unique_ptr<vantrel::UsageTracker> tracker;
    std::unique_ptr<ScreenTimeStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(ScreenTimeViewTest, NothingTrackedYetSaysSo)
{
    show();
    EXPECT_TRUE(find("emptyNote")->isVisible());
    EXPECT_EQ(text("rangeTitle"), "Today");
    EXPECT_EQ(text("totalDuration"), "0s");
    // Even with no data the day chart keeps one label per hour.
    EXPECT_EQ(chartLabels().size(), 24);
    // showing names the application filter; with none chosen it stays hidden.
    EXPECT_FALSE(find("showing")->isVisible());
}

TEST_F(ScreenTimeViewTest, RowsShowEachApplicationWithItsIconShareAndTime)
{
    use("org.gnome.gedit", "Text Editor", 9, 3 * 3600);
    use("firefox-esr", "Firefox ESR", 10, 3600);
    // Terminal is made frontmost before start so the tracker times it from now; the 90 s advance
    // leaves a live, unwritten stretch that the view still counts.
    workspace.frontmost = vantrel::RunningApplication{"org.gnome.Terminal", "Terminal", false};
    tracker->start();
    clock.advance(90s);
    show();

    QQuickItem* gedit = find("app-org.gnome.gedit");
    QQuickItem* terminal = find("app-org.gnome.Terminal");
    ASSERT_TRUE(gedit && terminal);
    EXPECT_FALSE(find("emptyNote")->isVisible());
    EXPECT_EQ(text("appName", gedit), "Text Editor");
    EXPECT_EQ(text("appDuration", gedit), "3h 0m");
    // 90 s shows as 1m, so leftover seconds are dropped.
    EXPECT_EQ(text("appDuration", terminal), "1m");
    // 10800 + 3600 + 90 = 14490 s, i.e. 4h 1m 30s, shown as 4h 1m.
    EXPECT_EQ(text("totalDuration"), "4h 1m");
    // Three of the four hours and a half: its bar is that share of the row.
    EXPECT_NEAR(find("shareBar", gedit)->width() / gedit->width(), 10800.0 / 14490.0, 0.01);
    QQuickItem* icon = find("appIcon", gedit);
    EXPECT_EVENTUALLY_EQ(icon->property("status").toInt(), 1 /* Image.Ready */);
    // The image came through the workspace's icon lookup for this bundle ID.
    EXPECT_TRUE(workspace.iconLookups.contains("org.gnome.gedit"));
}

TEST_F(ScreenTimeViewTest, ADesktopThatCannotTellTheFrontmostApplicationSaysWhatToDoInstead)
{
    const QString reason = "Screen time on GNOME needs the Vantrel Frontmost extension: turn it on in Extensions.";
    workspace.setUnavailableReason(reason);
    show();
    EXPECT_TRUE(find("unavailableNote")->isVisible());
    EXPECT_EQ(text("unavailableNote"), reason);
    EXPECT_FALSE(find("emptyNote")->isVisible()) << "an empty report beside the reason";

    // Turned on while the tab is up: the usual empty report.
    workspace.setUnavailableReason("");
    // No refresh call is made here: the view follows the workspace's reason as it changes.
    EXPECT_EVENTUALLY(!find("unavailableNote")->isVisible());
    EXPECT_TRUE(find("emptyNote")->isVisible());

    // What was tracked before still shows under the line.
    use("org.gnome.gedit", "Text Editor", 9, 600);
    workspace.setUnavailableReason(reason);
    // The row was written behind the store's back, so it is reloaded explicitly; the reason is set
    // again first to check that rows and note show together.
    store->refresh();
    EXPECT_EVENTUALLY(find("app-org.gnome.gedit") != nullptr);
    EXPECT_TRUE(find("unavailableNote")->isVisible());
}

TEST_F(ScreenTimeViewTest, ClickingARowRestrictsTheChartAndClickingAgainClearsIt)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    use("firefox-esr", "Firefox ESR", 10, 300);
    show();

    click(find("app-firefox-esr"));
    EXPECT_EQ(store->selectedApp(), "firefox-esr");
    EXPECT_EVENTUALLY(find("showing")->isVisible());
    EXPECT_EQ(text("showing"), "Showing Firefox ESR");
    // gedit's only stretch began at 09:00, so with Firefox chosen hour 9 is empty.
    EXPECT_EQ(store->buckets()[9].seconds, 0);
    EXPECT_EQ(store->totals().size(), 2u) << "the list stays whole";

    // A second click on the chosen row clears the choice.
    click(find("app-firefox-esr"));
    EXPECT_EQ(store->selectedApp(), "");
    EXPECT_EVENTUALLY(!find("showing")->isVisible());
}

// A filter left on would open the tab on one application's chart later.
TEST_F(ScreenTimeViewTest, TheApplicationFilterEndsWhenThePanelCloses)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    use("firefox-esr", "Firefox ESR", 10, 300);
    show();
    click(find("app-firefox-esr"));
    ASSERT_EVENTUALLY(find("showing")->isVisible());

    // After closing, the clock moves on a second so that anything the close schedules on the
    // manual clock can run before the filter is checked.
    coordinator->setOpen(false);
    clock.advance(1s);
    EXPECT_EVENTUALLY_EQ(store->selectedApp(), QString());
    openAndWaitFor("rangePicker");
    EXPECT_FALSE(find("showing")->isVisible());
    // 600 s is gedit's stretch at 09:00, which the Firefox filter had hidden.
    EXPECT_EQ(store->buckets()[9].seconds, 600) << "the chart is every application's again";
}

TEST_F(ScreenTimeViewTest, TheWeekPickerShowsSevenNamedDays)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    show();
    click(find("segment-Week"));
    EXPECT_EQ(store->range(), "week");
    EXPECT_EQ(text("rangeTitle"), "This week");
    // Seven days ending on the fixture's Wednesday, oldest first.
    EXPECT_EQ(chartLabels(), QStringList({"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"}));
    click(find("segment-Today"));
    // Back on Today the labels are hours again, starting at 00.
    EXPECT_EQ(chartLabels().first(), "00");
}

// The period picker is a group of radio buttons: the arrows choose and
// take the focus along, round the end; a screen reader hears which is chosen.
TEST_F(ScreenTimeViewTest, TheArrowsChooseThePeriod)
{
    show();
    auto* today = find("segment-Today");
    // Focus starts on Today so the first Right arrow moves from there.
    today->forceActiveFocus(Qt::TabFocusReason);
    // Right from Today reaches Week, Right from Week wraps to Today, and Left from Today wraps
    // back to Week; each step checks the range, the focus and the checked state together.
    for (const auto& [key, range, focused] : {std::tuple{Qt::Key_Right, "week", "segment-Week"},
                                              std::tuple{Qt::Key_Right, "today", "segment-Today"},
                                              std::tuple{Qt::Key_Left, "week", "segment-Week"}}) {
        QTest::keyClick(panel.get(), key);
        EXPECT_EQ(store->range(), range);
        EXPECT_TRUE(find(focused)->hasActiveFocus()) << focused;
        EXPECT_TRUE(find(focused)->property("checked").toBool()) << focused;
    }
    // Only one segment is checked at a time.
    EXPECT_FALSE(find("segment-Today")->property("checked").toBool());
    EXPECT_EQ(vantrel::test::accessibleNamed(panel.get(), "rangePicker").name, "Period");
}

TEST_F(ScreenTimeViewTest, TheViewRefreshesOnlyWhileItIsShown)
{
    show();
    use("org.gnome.gedit", "Text Editor", 9, 600);
    // Advancing 15 s lets the view's periodic refresh run, which is how the directly written row
    // appears.
    clock.advance(15s);
    EXPECT_EVENTUALLY(find("app-org.gnome.gedit") != nullptr);

    // pending() counts timers waiting on the manual clock; leaving the tab must cancel exactly
    // one, the view's refresh.
    const std::size_t timers = clock.pending();
    coordinator->setActiveTabID("none");
    EXPECT_EVENTUALLY_EQ(clock.pending(), timers - 1);
}

TEST_F(ScreenTimeViewTest, EveryControlHasAName)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    use("firefox-esr", "Firefox ESR", 10, 300);
    show();
    // unnamedControls lists every control without an accessible name; it must be empty with rows
    // present.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());
}

// Keyboard alone: Tab reaches the list, the arrows go along it and Space
// shows one application's use; Space again shows everyone's.
TEST_F(ScreenTimeViewTest, TheKeyboardPicksAnApplicationForTheChart)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    use("firefox-esr", "Firefox ESR", 10, 300);
    show();
    // Row names join the application and its time: 600 s reads 10m.
    ASSERT_TRUE(tabTo("Text Editor, 10m")) << focusedName().toStdString();
    key(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Firefox ESR, 5m");
    key(Qt::Key_Space);
    EXPECT_EQ(store->selectedApp(), "firefox-esr");
    EXPECT_TRUE(node("app-firefox-esr").state.selected);
    EXPECT_EVENTUALLY(find("showing")->isVisible());
    key(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Firefox ESR, 5m") << "the last row stays";
    // Two Ups from the second row: the first reaches Text Editor, the second stays on the top row.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "Text Editor, 10m");
    key(Qt::Key_Down);
    // Return toggles like Space: Firefox was chosen, so this clears it.
    key(Qt::Key_Return);
    EXPECT_EQ(store->selectedApp(), "");

    // Tab leaves the list from the row it is on and comes back to it.
    key(Qt::Key_Tab);
    EXPECT_NE(focusedName(), "Text Editor, 10m");
    // Shift+Tab returns to the row left last, Firefox, not to the top of the list.
    QTest::keyClick(panel.get(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Firefox ESR, 5m");
}

// The rows, the total and the chart in words, for the day and the week.
TEST_F(ScreenTimeViewTest, TheTotalsAndTheChartHaveWords)
{
    use("org.gnome.gedit", "Text Editor", 9, 3 * 3600);
    use("firefox-esr", "Firefox ESR", 10, 3600);
    show();
    // 10800 + 3600 = 14400 s, which reads 4h 0m; gedit's share is 10800 / 14400 = 75%.
    EXPECT_EQ(node("totalDuration").name, "Today: 4h 0m in all");
    EXPECT_EQ(node("app-org.gnome.gedit").name, "Text Editor, 3h 0m");
    EXPECT_EQ(node("app-org.gnome.gedit").description, "75% of the time");
    const auto chart = node("usageChart");
    // 240 min is the same total in minutes.
    EXPECT_EQ(chart.name, "Minutes per hour today, 240 min in all");
    // The description lists every hour, separated by "; ".
    const QStringList hours = chart.description.split("; ");
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours[0], "00:00 0 min");
    EXPECT_EQ(hours[9], "09:00 180 min") << "a stretch counts in the hour it began";
    EXPECT_EQ(hours[10], "10:00 60 min");

    click(find("app-firefox-esr"));
    // With Firefox chosen the chart describes only its 60 minutes.
    EXPECT_EVENTUALLY_EQ(node("usageChart").name, "Minutes per hour today in Firefox ESR, 60 min in all");

    click(find("segment-Week"));
    // The Firefox filter carries over to the week, so only Wednesday, the fixture's day, has
    // minutes.
    EXPECT_EVENTUALLY_EQ(node("usageChart").description,
                         "Thu 0 min; Fri 0 min; Sat 0 min; Sun 0 min; Mon 0 min; Tue 0 min; Wed 60 min");
    // The total is not filtered: it stays at every application's 4h 0m.
    EXPECT_EQ(node("totalDuration").name, "This week: 4h 0m in all");
}

} // namespace
