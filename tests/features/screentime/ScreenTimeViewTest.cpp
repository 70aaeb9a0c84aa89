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

#include <QQuickItem>

using namespace std::chrono_literals;
using vantrel::ScreenTimeStore;

namespace {

// 15:30 in New York on a Wednesday; Terminal is in front and has been for 90 s.
class ScreenTimeViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        clock.setNow(QDateTime(QDate(2025, 3, 12), QTime(15, 30), Qt::LocalTime));
        tracker = std::make_unique<vantrel::UsageTracker>(*db, clock, workspace, idleService, session);
        store = std::make_unique<ScreenTimeStore>(*db, clock, *tracker, workspace);
        qml.addImageProvider("screentime", new vantrel::ScreenTimeIcons(store.get()));
        tab = vantrel::test::featureTab<vantrel::ScreenTimeFeature>(store.get());
    }
    void show()
    {
        showPanel({tab.get()}, "screentime");
        openAndWaitFor("rangePicker");
    }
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
    QString text(const QString& name, QQuickItem* from = nullptr) { return find(name, from)->property("text").toString(); }
    QStringList chartLabels() { return find("usageChart")->property("labels").toStringList(); }

    vantrel::test::FakeWorkspace workspace;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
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
    EXPECT_EQ(chartLabels().size(), 24);
    EXPECT_FALSE(find("showing")->isVisible());
}

TEST_F(ScreenTimeViewTest, RowsShowEachApplicationWithItsIconShareAndTime)
{
    use("org.gnome.gedit", "Text Editor", 9, 3 * 3600);
    use("firefox-esr", "Firefox ESR", 10, 3600);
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
    EXPECT_EQ(text("appDuration", terminal), "1m");
    EXPECT_EQ(text("totalDuration"), "4h 1m");
    // Three of the four hours and a half: its bar is that share of the row.
    EXPECT_NEAR(find("shareBar", gedit)->width() / gedit->width(), 10800.0 / 14490.0, 0.01);
    QQuickItem* icon = find("appIcon", gedit);
    EXPECT_EVENTUALLY_EQ(icon->property("status").toInt(), 1 /* Image.Ready */);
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
    EXPECT_EVENTUALLY(!find("unavailableNote")->isVisible());
    EXPECT_TRUE(find("emptyNote")->isVisible());

    // What was tracked before still shows under the line.
    use("org.gnome.gedit", "Text Editor", 9, 600);
    workspace.setUnavailableReason(reason);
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
    EXPECT_EQ(store->buckets()[9].seconds, 0);
    EXPECT_EQ(store->totals().size(), 2u) << "the list stays whole";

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

    coordinator->setOpen(false);
    clock.advance(1s);
    EXPECT_EVENTUALLY_EQ(store->selectedApp(), QString());
    openAndWaitFor("rangePicker");
    EXPECT_FALSE(find("showing")->isVisible());
    EXPECT_EQ(store->buckets()[9].seconds, 600) << "the chart is every application's again";
}

TEST_F(ScreenTimeViewTest, TheWeekPickerShowsSevenNamedDays)
{
    use("org.gnome.gedit", "Text Editor", 9, 600);
    show();
    click(find("segment-Week"));
    EXPECT_EQ(store->range(), "week");
    EXPECT_EQ(text("rangeTitle"), "This week");
    EXPECT_EQ(chartLabels(), QStringList({"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"}));
    click(find("segment-Today"));
    EXPECT_EQ(chartLabels().first(), "00");
}

TEST_F(ScreenTimeViewTest, TheViewRefreshesOnlyWhileItIsShown)
{
    show();
    use("org.gnome.gedit", "Text Editor", 9, 600);
    clock.advance(15s);
    EXPECT_EVENTUALLY(find("app-org.gnome.gedit") != nullptr);

    const std::size_t timers = clock.pending();
    coordinator->setActiveTabID("none");
    EXPECT_EVENTUALLY_EQ(clock.pending(), timers - 1);
}

} // namespace
