/*
 * Checks ManualClock, which runs scheduled work only when the test advances it, and SystemClock,
 * which runs it on the Qt event loop. Both hand out a TimerHandle from after() and every().
 * Resetting, replacing or dropping a handle cancels its work, and a handle may outlive its clock.
 * ManualClock runs due items in time order, ties in scheduling order, with now() at each item's
 * due time.
 */
#include "Eventually.h"
#include "ManualClock.h"
#include "platform/system/SystemClock.h"

#include <gtest/gtest.h>

#include <QTest>

#include <optional>

using namespace std::chrono_literals;
using vantrel::TimerHandle;
using vantrel::test::ManualClock;

namespace {

TEST(ManualClock, RunsDueItemsInTimeOrderAtTheirDueTime)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    QStringList log;
    // Records each run as name@milliseconds since start, so the log shows the clock's time when
    // the item ran.
    auto stamp = [&](const char* name) {
        return [&, name] { log << QString("%1@%2").arg(name).arg(start.msecsTo(clock.now())); };
    };
    auto c = clock.after(3000ms, stamp("c"));
    auto a = clock.after(1000ms, stamp("a"));
    auto b1 = clock.after(2000ms, stamp("b1"));
    auto b2 = clock.after(2000ms, stamp("b2")); // same time: scheduling order
    auto tick = clock.every(1500ms, stamp("tick"));

    // Within 3500 ms the tick falls due at 1500 and 3000, each after work due earlier; its next
    // run at 4500 stays pending.
    clock.advance(3500ms);
    EXPECT_EQ(log, QStringList({"a@1000", "tick@1500", "b1@2000", "b2@2000", "c@3000", "tick@3000"}));
    EXPECT_EQ(start.msecsTo(clock.now()), 3500);
    EXPECT_EQ(clock.pending(), 1u); // only the repeating item is left
}

TEST(ManualClock, RunsWorkScheduledWhileAdvancingWhenItFallsDueInTheWindow)
{
    ManualClock clock;
    int inner = 0;
    TimerHandle innerHandle;
    // Scheduled at 100 ms for 200 ms: not due after advancing to 150, due once advanced to 200.
    auto outer = clock.after(100ms, [&] { innerHandle = clock.after(100ms, [&] { ++inner; }); });
    clock.advance(150ms);
    EXPECT_EQ(inner, 0);
    clock.advance(50ms);
    EXPECT_EQ(inner, 1);
}

TEST(ManualClock, CancelsByHandle)
{
    ManualClock clock;
    int fired = 0;
    auto reset = clock.after(100ms, [&] { ++fired; });
    reset.reset();
    { auto dropped = clock.after(100ms, [&] { ++fired; }); }
    // Replacing a handle cancels the work it held, like a restarted debounce.
    auto debounce = clock.after(100ms, [&] { fired += 10; });
    clock.advance(50ms);
    debounce = clock.after(100ms, [&] { fired += 100; });
    TimerHandle repeating;
    repeating = clock.every(10ms, [&] {
        ++fired;
        repeating.reset(); // a repeating item may stop itself
    });
    clock.advance(1s);
    // Only the second debounce (+100) and the single run of the repeating item (+1) count: 101.
    EXPECT_EQ(fired, 101);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(ManualClock, HandleMayOutliveTheClock)
{
    TimerHandle handle;
    {
        ManualClock clock;
        handle = clock.after(1s, [] {});
    }
    // Resetting after its clock is gone must do nothing.
    handle.reset();
    SUCCEED();
}

TEST(SystemClock, NowIsUtcWallTime)
{
    vantrel::SystemClock clock;
    const QDateTime now = clock.now();
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_LE(std::abs(now.msecsTo(QDateTime::currentDateTimeUtc())), 1000);
}

TEST(SystemClock, OneShotRepeatingAndCancelledWorkOnTheEventLoop)
{
    vantrel::SystemClock clock;
    int once = 0, repeated = 0, cancelled = 0;
    auto a = clock.after(1ms, [&] { ++once; });
    auto c = clock.after(1ms, [&] { ++cancelled; });
    c.reset();
    TimerHandle r;
    r = clock.every(1ms, [&] {
        // Stops itself on its third run.
        if (++repeated == 3)
            r.reset();
    });
    ASSERT_EVENTUALLY(once == 1 && repeated == 3);
    // Work due later runs after anything due earlier: once this has run, a
    // repeat that was not stopped, or a cancelled item, would have too.
    bool later = false;
    auto marker = clock.after(50ms, [&] { later = true; });
    ASSERT_EVENTUALLY(later);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(cancelled, 0);
}

} // namespace
