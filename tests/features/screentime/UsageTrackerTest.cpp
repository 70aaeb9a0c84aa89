/*
 * Checks how UsageTracker turns the frontmost application into appUsage rows: one row per stretch,
 * long stretches cut at checks a minute apart, idle time and lock or sleep ending a stretch, some
 * windows never timed, and failed writes logged and dropped. The fixture makes Terminal frontmost
 * and starts the tracker, so every test begins with a Terminal stretch running from the manual
 * clock's start. LastInput stands in for the idle monitor and reports time since stop() on the
 * same clock, so idle spans follow clock.advance exactly. rows() reads the table back in write
 * order.
 */
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "FakeWorkspace.h"
#include "ManualClock.h"
#include "feature/IdleService.h"
#include "features/screentime/UsageTracker.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::UsageTracker;

namespace {

// Input stops when the test says so; until then the person is busy.
class LastInput : public vantrel::IdleMonitor {
public:
    explicit LastInput(const vantrel::Clock& clock) : clock_(clock) {}
    // Zero while input continues; after stop() the milliseconds since then in seconds, e.g.
    // stopped at 100 s and read at 700 s gives 600.0.
    double secondsSinceLastInput() override { return stoppedAt ? stoppedAt->msecsTo(clock_.now()) / 1000.0 : 0.0; }
    void stop() { stoppedAt = clock_.now(); }
    void resume() { stoppedAt.reset(); }
    std::optional<QDateTime> stoppedAt;

private:
    const vantrel::Clock& clock_;
};

// One appUsage row with its time columns parsed back into QDateTime.
struct UsageRow {
    QString bundleID;
    QString appName;
    QDateTime startedAt;
    QDateTime endedAt;
    qint64 seconds = 0;
};

class UsageTrackerTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // Set before start() so the tracker begins timing Terminal at once.
        workspace.frontmost = vantrel::RunningApplication{"org.gnome.Terminal", "Terminal", false};
        tracker = std::make_unique<UsageTracker>(*db, clock, workspace, idleService, session);
        tracker->start();
    }

    std::vector<UsageRow> rows() const
    {
        std::vector<UsageRow> result;
        // ORDER BY id returns rows in the order the tracker wrote them.
        SQLite::Statement q(db->queue(),
                            "SELECT bundleID, appName, startedAt, endedAt, seconds FROM appUsage ORDER BY id");
        while (q.executeStep())
            result.push_back({QString::fromStdString(q.getColumn(0).getString()),
                              QString::fromStdString(q.getColumn(1).getString()),
                              *vantrel::DateTimeText::parse(QString::fromStdString(q.getColumn(2).getString())),
                              *vantrel::DateTimeText::parse(QString::fromStdString(q.getColumn(3).getString())),
                              q.getColumn(4).getInt64()});
        return result;
    }
    qint64 totalSeconds() const
    {
        qint64 sum = 0;
        for (const UsageRow& r : rows())
            sum += r.seconds;
        return sum;
    }

    vantrel::test::FakeWorkspace workspace;
    // idle is declared before idleService, which is built on it, so member initialisation order
    // hands the service a constructed monitor.
    LastInput idle{clock};
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<UsageTracker> tracker;
};

TEST_F(UsageTrackerTest, EachStretchIsOneRowAndSwitchesWithinASecondWriteNothing)
{
    const QDateTime t0 = clock.now();
    clock.advance(4s);
    workspace.activate("firefox-esr", "Firefox ESR");
    clock.advance(900ms); // under a second: no row for Firefox
    workspace.activate("org.gnome.gedit", "Text Editor");
    // gedit runs from 4.9 s to 12.4 s, 7.5 s in all.
    clock.advance(7500ms);
    workspace.activate("org.gnome.Terminal", "Terminal");

    const auto written = rows();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].bundleID, "org.gnome.Terminal");
    EXPECT_EQ(written[0].appName, "Terminal");
    EXPECT_EQ(written[0].startedAt, t0);
    EXPECT_EQ(written[0].seconds, 4);
    EXPECT_EQ(written[1].bundleID, "org.gnome.gedit");
    EXPECT_EQ(written[1].seconds, 7); // whole seconds, truncated
    // endedAt keeps the exact moment even though seconds are truncated.
    EXPECT_EQ(written[1].endedAt, t0.addMSecs(12400));
    ASSERT_TRUE(tracker->current());
    EXPECT_EQ(tracker->current()->bundleID, "org.gnome.Terminal");
}

TEST_F(UsageTrackerTest, FiveMinutesOfUseAreCutIntoMinuteRowsThatAddUp)
{
    clock.advance(7s); // not on a check, like a real activation
    workspace.activate("org.gnome.gedit", "Text Editor");
    clock.advance(300s);
    tracker->end(clock.now());

    std::vector<UsageRow> gedit;
    for (const UsageRow& r : rows())
        if (r.bundleID == "org.gnome.gedit")
            gedit.push_back(r);
    // 300 s from 7 s to 307 s: the piece count depends on where the checks fall, so only a range
    // is asserted, with every piece but the last between 60 and 90 s.
    ASSERT_GE(gedit.size(), 4u);
    ASSERT_LE(gedit.size(), 5u);
    qint64 sum = 0;
    for (std::size_t i = 0; i < gedit.size(); ++i) {
        sum += gedit[i].seconds;
        if (i + 1 < gedit.size()) {
            EXPECT_GE(gedit[i].seconds, 60);
            EXPECT_LE(gedit[i].seconds, 90);
            EXPECT_EQ(gedit[i].endedAt, gedit[i + 1].startedAt); // no gap, no overlap
        }
    }
    EXPECT_EQ(sum, 300);
}

TEST_F(UsageTrackerTest, LiveStartsAgainNearZeroAfterACheckpoint)
{
    clock.advance(45s);
    ASSERT_TRUE(tracker->live());
    EXPECT_EQ(tracker->live()->seconds, 45);
    EXPECT_EQ(tracker->live()->name, "Terminal");
    clock.advance(15s); // the check at 60 s writes the minute
    EXPECT_EQ(totalSeconds(), 60);
    // The check begins a new stretch, so live counts from zero again.
    EXPECT_EQ(tracker->live()->seconds, 0);
}

TEST_F(UsageTrackerTest, TenIdleMinutesEndTheStretchAtTheLastInputAndCountNothing)
{
    const QDateTime t0 = clock.now();
    clock.advance(100s);
    idle.stop(); // last input at 100 s
    // At 700 s, 600 s have passed without input.
    clock.advance(600s);

    const auto written = rows();
    EXPECT_EQ(totalSeconds(), 100);
    ASSERT_FALSE(written.empty());
    // The stretch is cut at the last input, so the idle ten minutes are not counted.
    EXPECT_EQ(written.back().endedAt, t0.addSecs(100));
    EXPECT_FALSE(tracker->current());
    EXPECT_TRUE(tracker->pausedForIdle());

    // Input returns between checks: timing restarts at the next check.
    clock.advance(10s);
    // Input comes back at 710 s, between checks.
    idle.resume();
    EXPECT_FALSE(tracker->current());
    // The check at 720 s, 12 minutes in, starts the new stretch; the 10 s before it are not
    // counted.
    clock.advance(20s);
    ASSERT_TRUE(tracker->current());
    EXPECT_EQ(tracker->current()->start, t0.addSecs(720));
    EXPECT_EQ(totalSeconds(), 100);
}

TEST_F(UsageTrackerTest, AShortPauseAtACheckpointIsCutAtTheLastInput)
{
    const QDateTime t0 = clock.now();
    clock.advance(50s);
    idle.stop();
    clock.advance(40s); // the check at 60 s sees 10 s without input, at 90 s 40 s
    const auto written = rows();
    ASSERT_EQ(written.size(), 1u);
    // The row written at the check ends at the last input, 50 s, and the next stretch starts from
    // there.
    EXPECT_EQ(written[0].endedAt, t0.addSecs(50));
    EXPECT_EQ(tracker->current()->start, t0.addSecs(50));
}

TEST_F(UsageTrackerTest, LockingEndsTheStretchAtOnceAndUnlockingBeginsANewOne)
{
    // Runs once through lock and once through sleep by calling the matching SessionState setter
    // through a member pointer; the body puts Terminal back in front so both passes start alike.
    for (auto [what, set] : {std::pair<const char*, void (vantrel::SessionState::*)(bool)>{"lock", &vantrel::SessionState::setLocked},
                             {"sleep", &vantrel::SessionState::setAsleep}}) {
        SCOPED_TRACE(what);
        const qint64 before = totalSeconds();
        clock.advance(20s);
        (session.*set)(true);
        // Going away writes the 20 s at once, without waiting for a check.
        EXPECT_EQ(totalSeconds(), before + 20);
        EXPECT_FALSE(tracker->current());

        // Nothing while away, whatever comes to the front.
        workspace.activate("org.gnome.gedit", "Text Editor");
        clock.advance(300s);
        EXPECT_EQ(totalSeconds(), before + 20);

        (session.*set)(false);
        ASSERT_TRUE(tracker->current());
        EXPECT_EQ(tracker->current()->bundleID, "org.gnome.gedit");
        // Coming back begins a new stretch for whatever is frontmost, starting now.
        EXPECT_EQ(tracker->current()->start, clock.now());
        workspace.frontmost = vantrel::RunningApplication{"org.gnome.Terminal", "Terminal", false};
        workspace.activate("org.gnome.Terminal", "Terminal");
    }
}

TEST_F(UsageTrackerTest, WakingBehindTheLockScreenDoesNotStartTiming)
{
    // Lock, then sleep and wake: waking alone must not start timing while still locked; only
    // unlocking does.
    session.setLocked(true);
    session.setAsleep(true);
    session.setAsleep(false);
    EXPECT_FALSE(tracker->current());
    session.setLocked(false);
    EXPECT_TRUE(tracker->current());
}

TEST_F(UsageTrackerTest, OurOwnWindowIsNeverTimed)
{
    clock.advance(5s);
    // The third argument marks the window as this program's own.
    workspace.activate("org.vantrel.Vantrel", "Vantrel", true);
    EXPECT_FALSE(tracker->current());
    clock.advance(120s);
    workspace.activate("org.gnome.gedit", "Text Editor");
    clock.advance(3s);
    tracker->end(clock.now());
    for (const UsageRow& r : rows())
        EXPECT_NE(r.bundleID, "org.vantrel.Vantrel");
    // 8 s: Terminal's first 5 s and gedit's 3 s; the 120 s on the program's own window add
    // nothing.
    EXPECT_EQ(totalSeconds(), 8);
}

TEST_F(UsageTrackerTest, AWindowThatNamesNoApplicationIsNotTimed)
{
    clock.advance(5s);
    workspace.activate("");
    EXPECT_FALSE(tracker->current());
    clock.advance(60s);
    // Only Terminal's first 5 s are recorded; the nameless window's minute is not.
    EXPECT_EQ(totalSeconds(), 5);
}

TEST_F(UsageTrackerTest, ACrashBetweenCheckpointsLosesLittle)
{
    // Started on a check, the stretch is written every minute; started
    // between checks, the first piece may reach 90 s.
    clock.advance(13s);
    workspace.activate("org.gnome.gedit", "Text Editor");
    // Each second the live, unwritten part must stay under 90 s during the first 90 s and under 60
    // s afterwards.
    for (int second = 0; second < 600; ++second) {
        clock.advance(1s);
        const qint64 unwritten = tracker->live()->seconds;
        EXPECT_LT(unwritten, second < 90 ? 90 : 60) << "at " << second << " s";
    }
}

TEST_F(UsageTrackerTest, AFailedWriteLosesThatStretchOnlyAndSaysSo)
{
    // Renaming the table makes the insert fail when Terminal's 5 s stretch ends.
    db->queue().exec("ALTER TABLE appUsage RENAME TO appUsageAway");
    clock.advance(5s);
    workspace.activate("org.gnome.gedit", "Text Editor");
    EXPECT_EQ(log.lines().filter("Screen time: couldn't save the screen time; dropped ").size(), 1);
    // The table is restored so later writes succeed.
    db->queue().exec("ALTER TABLE appUsageAway RENAME TO appUsage");

    clock.advance(6s);
    workspace.activate("org.gnome.Terminal", "Terminal");
    const auto written = rows();
    // Only gedit's 6 s row exists: the dropped Terminal stretch is not retried.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].bundleID, "org.gnome.gedit");
    EXPECT_EQ(written[0].seconds, 6);
}

TEST_F(UsageTrackerTest, EndingAtQuitWritesTheRunningStretch)
{
    clock.advance(42s);
    // end() writes the running stretch, 42 s, and leaves nothing live.
    tracker->end(clock.now());
    EXPECT_EQ(totalSeconds(), 42);
    EXPECT_FALSE(tracker->live());
}

} // namespace
