/*
 * Tests ScreenTimeStore, which reads appUsage rows into a list of per-app totals and a chart of
 * hourly or daily buckets, both shown as item models. use() inserts rows straight into the table.
 * A UsageTracker watching a fake workspace supplies the stretch of the app in front, which is not
 * stored yet. The manual clock is set to a fixed local time before the tracker and store are
 * built, and each test refreshes the store before checking it. QAbstractItemModelTester watches
 * both models throughout and reports any break of the model contract as a warning.
 */
#include "DatabaseFixture.h"
#include "FakeIdleMonitor.h"
#include "TestDatabase.h"
#include "FakeWorkspace.h"
#include "LocalTime.h"
#include "ManualClock.h"
#include "feature/IdleService.h"
#include "features/screentime/ScreenTimeStore.h"
#include "features/screentime/UsageTracker.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::ScreenTimeStore;
using vantrel::test::local;

namespace {

class ScreenTimeStoreTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        clock.setNow(local(2025, 3, 12, 15, 30)); // a Wednesday, three days after the clocks changed
        // The tracker needs the workspace, idle service and session, and the store needs the
        // tracker, so the tracker must be built first.
        tracker = std::make_unique<vantrel::UsageTracker>(*db, clock, workspace, idleService, session);
        store = std::make_unique<ScreenTimeStore>(*db, clock, *tracker, workspace);
        for (QAbstractItemModel* model : {store->totalsModel(), store->bucketsModel()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Warning));
    }
    // Inserts one finished stretch: endedAt is start plus seconds, and the name defaults to the
    // id. Values are bound, not pasted into the SQL, so any id is stored as given.
    void use(const QString& id, const QDateTime& start, qint64 seconds, const QString& name = {})
    {
        SQLite::Statement insert(db->queue(), "INSERT INTO appUsage (bundleID, appName, startedAt, endedAt, seconds) "
                                              "VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, id.toStdString());
        insert.bind(2, (name.isEmpty() ? id : name).toStdString());
        insert.bind(3, vantrel::DateTimeText::format(start).toStdString());
        insert.bind(4, vantrel::DateTimeText::format(start.addSecs(seconds)).toStdString());
        insert.bind(5, static_cast<int64_t>(seconds));
        insert.exec();
    }
    std::vector<qint64> bucketSeconds() const
    {
        std::vector<qint64> s;
        for (const auto& b : store->buckets())
            s.push_back(b.seconds);
        return s;
    }

    vantrel::test::FakeWorkspace workspace;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::UsageTracker> tracker;
    std::unique_ptr<ScreenTimeStore> store;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ScreenTimeStoreTest, DurationsReadAsSecondsMinutesOrHours)
{
    // Below a minute the store shows seconds. Below an hour it shows whole minutes rounded down:
    // 754 s is 12 m 34 s and shows as 12m. From an hour up it shows hours and minutes, with no
    // days, so 90061 s shows as 25h 1m.
    const std::vector<std::pair<qint64, QString>> cases{
        {0, "0s"}, {45, "45s"}, {59, "59s"}, {60, "1m"}, {754, "12m"}, {3599, "59m"},
        {3600, "1h 0m"}, {7500, "2h 5m"}, {90061, "25h 1m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ScreenTimeStore::duration(seconds), text) << seconds;
}

TEST_F(ScreenTimeStoreTest, TodayHasTwentyFourHoursInLocalTime)
{
    use("a", local(2025, 3, 12, 0, 10), 120);
    use("a", local(2025, 3, 12, 9, 5), 600);
    use("b", local(2025, 3, 12, 9, 40), 300);
    use("a", local(2025, 3, 12, 23, 59).addDays(-1), 900); // yesterday: not today
    store->refresh();

    ASSERT_EQ(store->buckets().size(), 24u);
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(store->buckets()[hour].id, hour);
        // Labels are the hour as two digits, 00 to 23.
        EXPECT_EQ(store->buckets()[hour].label, QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    }
    // The 9:05 and 9:40 stretches share bucket 9: 600 + 300 = 900. Yesterday's row runs until
    // 00:14 today yet adds nothing, so the total is 120 + 900 = 1020.
    std::vector<qint64> expected(24, 0);
    expected[0] = 120;
    expected[9] = 900;
    EXPECT_EQ(bucketSeconds(), expected);
    EXPECT_EQ(store->totalSeconds(), 1020);
}

TEST_F(ScreenTimeStoreTest, TheWeekIsSevenDaysNamedInTheUsersLanguage)
{
    use("a", local(2025, 3, 5, 23, 59), 3600); // Wednesday a week ago: out
    use("a", local(2025, 3, 6, 0, 0), 60);     // Thursday, the first day of the window
    use("b", local(2025, 3, 9, 1), 120);       // Sunday, the day the clocks changed
    use("a", local(2025, 3, 12, 8), 180);      // today
    // Day names follow the default locale at the moment the range is set. The old locale is put
    // back right after so other tests keep theirs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store->setRange("week");
    QLocale::setDefault(saved);

    QStringList labels;
    for (const auto& b : store->buckets())
        labels << b.label;
    EXPECT_EQ(labels, QStringList({"Do.", "Fr.", "Sa.", "So.", "Mo.", "Di.", "Mi."}));
    ASSERT_EQ(store->bucketsModel()->count(), 7) << "the hours of today gave way to the days";
    EXPECT_EQ(store->bucketsModel()->get(6, "label"), "Mi.");
    // minutes is seconds divided by 60 as a number: 180 s gives 3.0.
    EXPECT_EQ(store->bucketsModel()->get(6, "minutes").toDouble(), 3.0);
    // The 3,600 s that start at 23:59 on the 5th run into Thursday but count nowhere.
    EXPECT_EQ(bucketSeconds(), (std::vector<qint64>{60, 0, 0, 120, 0, 0, 180}));
    EXPECT_EQ(store->totalSeconds(), 360);
}

TEST_F(ScreenTimeStoreTest, TwelveAppsAreListedPlusTheOneInFront)
{
    // Stored stretches of 1 to 14 minutes for app1 to app14, all at 10:00 today.
    for (int i = 1; i <= 14; ++i)
        use(QStringLiteral("app%1").arg(i), local(2025, 3, 12, 10), i * 60);
    workspace.frontmost = vantrel::RunningApplication{"org.new.Editor", "New Editor", false};
    tracker->start();
    // The tracker starts with New Editor in front, which gives it a running stretch of 25 s that
    // is not in the table.
    clock.advance(25s);
    store->refresh();

    const auto& totals = store->totals();
    // Twelve stored apps, largest first, from app14 down to app3, then the running app.
    ASSERT_EQ(totals.size(), 13u);
    EXPECT_EQ(totals.front().id, "app14");
    EXPECT_EQ(totals[11].id, "app3");
    EXPECT_EQ(totals.back().id, "org.new.Editor"); // running only: listed, not charted
    EXPECT_EQ(totals.back().name, "New Editor");
    EXPECT_EQ(totals.back().seconds, 25);
    qint64 listed = 0;
    for (const auto& t : totals)
        listed += t.seconds;
    // The total is the listed sum: 3 to 14 minutes is 102 min, or 6,120 s, plus the running 25 s.
    // app1 and app2 drop out.
    EXPECT_EQ(store->totalSeconds(), listed); // the two smallest are not counted
    qint64 charted = 0;
    for (qint64 s : bucketSeconds())
        charted += s;
    // The chart counts every stored row, 1 + … + 14 = 105 minutes, but not the running 25 s.
    EXPECT_EQ(charted, 105 * 60);

    // The running stretch joins its stored time and moves up.
    workspace.activate("app1", "app1");
    // Twenty-nine running minutes join app1's stored minute to make 30m, which puts app1 first in
    // the list and in the model's first row.
    clock.advance(29min);
    store->refresh();
    EXPECT_EQ(store->totals()[0].id, "app1");
    const vantrel::RowListModel& rows = *store->totalsModel();
    EXPECT_EQ(rows.get(0, "appId"), "app1");
    EXPECT_EQ(rows.get(0, "duration"), "30m");
    EXPECT_EQ(rows.get(0, "icon"), ScreenTimeStore::iconSource("app1"));
}

TEST_F(ScreenTimeStoreTest, TheSelectedAppRestrictsTheChartNotTheList)
{
    // An id with quotes and SQL in it is stored and matched as plain data: selecting it finds its
    // own row, and the table survives.
    const QString quoted = "com.o'reilly.reader'); DROP TABLE appUsage; --";
    use(quoted, local(2025, 3, 12, 10), 600, "O'Reilly");
    use("other", local(2025, 3, 12, 11), 300);
    QSignalSpy selected(store.get(), &ScreenTimeStore::selectedAppChanged);
    // Selecting narrows the chart to that app, 600 s at 10:00 and nothing at 11:00, while the list
    // keeps both apps.
    store->toggleSelected(quoted);

    EXPECT_EQ(selected.size(), 1);
    EXPECT_EQ(store->totals().size(), 2u);
    EXPECT_EQ(store->selectedName(), "O'Reilly");
    EXPECT_EQ(store->buckets()[10].seconds, 600);
    EXPECT_EQ(store->buckets()[11].seconds, 0);

    store->toggleSelected(quoted); // again: cleared
    EXPECT_EQ(store->selectedApp(), "");
    EXPECT_EQ(store->selectedName(), "");
    EXPECT_EQ(store->buckets()[11].seconds, 300);
}

TEST_F(ScreenTimeStoreTest, AssigningTheRangeRefreshesEvenWhenUnchanged)
{
    QSignalSpy refreshed(store.get(), &ScreenTimeStore::refreshed);
    QSignalSpy range(store.get(), &ScreenTimeStore::rangeChanged);
    // Setting the range it already has still refreshes once but emits no change. An unknown name
    // is ignored and the range stays today.
    store->setRange("today");
    EXPECT_EQ(refreshed.size(), 1);
    EXPECT_EQ(range.size(), 0);
    store->setRange("month"); // not a range: ignored
    EXPECT_EQ(store->range(), "today");
}

TEST_F(ScreenTimeStoreTest, AShownViewIsRefreshedEveryFifteenSecondsAndOnlyThen)
{
    // Counts the timers already pending before the view opens. Returning to that count after
    // hiding shows the store's refresh timer is gone.
    const std::size_t idleTimers = clock.pending();
    QSignalSpy refreshed(store.get(), &ScreenTimeStore::refreshed);
    store->viewShown();
    EXPECT_EQ(refreshed.size(), 1);
    clock.advance(45s);
    // Once shown, the store refreshes at once and then every 15 s: 45 / 15 = 3 more, making 4.
    EXPECT_EQ(refreshed.size(), 4);
    store->viewHidden();
    EXPECT_EQ(clock.pending(), idleTimers);
    clock.advance(60s);
    EXPECT_EQ(refreshed.size(), 4);
}

TEST_F(ScreenTimeStoreTest, IconsAreLookedUpOncePerApplication)
{
    // The first lookup for an id goes to the workspace and the second for the same id doesn't, so
    // the workspace sees each id once.
    const QImage first = store->icon("org.gnome.gedit");
    store->icon("org.gnome.gedit");
    store->icon("firefox-esr");
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(workspace.iconLookups, QStringList({"org.gnome.gedit", "firefox-esr"}));
}

TEST_F(ScreenTimeStoreTest, AnUnreadableTableShowsNothing)
{
    use("a", local(2025, 3, 12, 10), 600);
    // With the table gone, refresh shows an empty list, a zero total and the 24 empty hours of
    // today.
    db->queue().exec("DROP TABLE appUsage");
    store->refresh();
    EXPECT_TRUE(store->totals().empty());
    EXPECT_EQ(store->totalSeconds(), 0);
    EXPECT_EQ(bucketSeconds(), std::vector<qint64>(24, 0));
}

} // namespace
