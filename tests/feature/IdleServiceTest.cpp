/*
 * Checks how IdleService reads an idle monitor on one shared timer and hands each reading to
 * registered listeners. A listener sets an interval and a threshold and can pass sample,
 * idle-start and back callbacks. The service samples at the finest interval among the live
 * listener handles and stops when none remain. The tests fire ticks by advancing the ManualClock,
 * then check the FakeIdleMonitor's read count and the `heard` log.
 */
#include "FakeIdleMonitor.h"
#include "ManualClock.h"
#include "feature/IdleService.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

using namespace std::chrono_literals;
using vantrel::IdleService;

namespace {

class IdleServiceTest : public testing::Test {
protected:
    // A listener that writes down what it hears, as "<name> <what> <seconds from the start>".
    IdleService::Listener listener(const QString& name, vantrel::Clock::Duration interval, double threshold = 0)
    {
        // Turns a time into whole seconds after the fixture's start. A sample taken after two 30 s
        // ticks reads "60", and a last input 140 s before the start reads "-140".
        const auto at = [this](const QDateTime& t) { return QString::number(start.secsTo(t)); };
        // The three callbacks are sample, idle since and back, in that order. The returned handle
        // keeps the registration alive: resetting it removes the listener.
        return service.listen({interval, threshold,
                               [=, this](const IdleService::Sample& s) { heard << name + " sample " + at(s.at); },
                               [=, this](const QDateTime& lastInput) { heard << name + " idle since " + at(lastInput); },
                               [=, this](const QDateTime& back) { heard << name + " back " + at(back); }});
    }

    vantrel::test::ManualClock clock;
    // Member order matters: `clock` is built before `start` reads it, and `service` comes after
    // both `clock` and `idle`, which it uses.
    QDateTime start = clock.now();
    vantrel::test::FakeIdleMonitor idle;
    IdleService service{clock, idle};
    QStringList heard;
};

TEST_F(IdleServiceTest, ListenersShareOneSampleAtTheFinestIntervalAndAskersShareItToo)
{
    const auto minute = listener("minute", 60s);
    const auto half = listener("half", 30s);
    // The 60 s and 30 s listeners share one timer at the smaller interval.
    EXPECT_EQ(service.samplingInterval(), 30s);

    clock.advance(60s);
    EXPECT_EQ(idle.reads, 2) << "one read per tick, whoever listens";
    // Every listener hears every tick, even one asking for a coarser interval, in the order the
    // listeners registered.
    EXPECT_EQ(heard, (QStringList{"minute sample 30", "half sample 30", "minute sample 60", "half sample 60"}));

    idle.seconds = 42;
    // The clock still stands at the 60 s tick, so the cached reading (0) is returned and the new
    // value of 42 is not read.
    EXPECT_EQ(service.secondsSinceLastInput(), 0) << "asked at the moment of a tick: that tick's sample";
    EXPECT_EQ(idle.reads, 2);
    clock.advance(5s);
    // Five seconds later the cache is stale, so now() reads the monitor and dates the last input
    // 42 s before now.
    const IdleService::Sample asked = service.now();
    EXPECT_EQ(asked.seconds, 42);
    EXPECT_EQ(asked.lastInput(), clock.now().addSecs(-42));
    EXPECT_EQ(idle.reads, 3);

    idle.seconds = -3; // a monitor that misreads the clock is never "negative idle"
    clock.advance(30s);
    EXPECT_EQ(service.secondsSinceLastInput(), 0);
}

TEST_F(IdleServiceTest, EachListenerHearsIdleStartAndEndAtItsOwnThreshold)
{
    auto screen = listener("screen", 30s, 180);
    const auto water = listener("water", 30s, 300);
    // Ticks fall at 30, 60, …, 180 s. "screen" (180) goes idle at 60 s with 200 s idle, so since
    // 60−200 = −140. "water" (300) goes idle at 120 s with 400, so since −280. Both come back at
    // 150 s when the reading drops to 10.
    for (const double seconds : {0.0, 200.0, 230.0, 400.0, 10.0, 20.0}) {
        idle.seconds = seconds;
        clock.advance(30s);
    }
    heard.removeIf([](const QString& line) { return line.contains(" sample "); });
    EXPECT_EQ(heard, (QStringList{"screen idle since -140", "water idle since -280", "screen back 150", "water back 150"}));
    EXPECT_FALSE(screen.idle());

    // Timing that started afresh hears of an idle stretch that had already begun.
    heard.clear();
    // Continuing at 180 s: the tick at 210 s reads 200 idle seconds, so screen is idle since 10.
    // Forgetting then lets the 240 s tick report the same stretch again, as idle since 40.
    idle.seconds = 200;
    clock.advance(30s);
    screen.forgetIdle();
    EXPECT_FALSE(screen.idle());
    clock.advance(30s);
    EXPECT_TRUE(screen.idle());
    heard.removeIf([](const QString& line) { return line.contains(" sample "); });
    EXPECT_EQ(heard, (QStringList{"screen idle since 10", "screen idle since 40"}));
}

TEST_F(IdleServiceTest, SamplesOnlyWhileSomeoneListensAndFollowsTheFinestListenerLeft)
{
    // Counts timers pending before any listener exists, so only the service's own timer is
    // measured.
    const std::size_t quiet = clock.pending();
    EXPECT_FALSE(service.sampling());
    auto half = listener("half", 30s);
    auto minute = listener("minute", 60s);
    EXPECT_EQ(clock.pending(), quiet + 1) << "one timer for both";

    half.reset();
    EXPECT_EQ(service.samplingInterval(), 60s);
    // Only the 60 s listener is left, so 60 s of clock time brings one read, not two.
    clock.advance(60s);
    EXPECT_EQ(idle.reads, 1);

    minute.reset();
    EXPECT_FALSE(service.sampling());
    EXPECT_EQ(clock.pending(), quiet);
    // With no listener the timer is gone, and ten minutes bring no read.
    clock.advance(10min);
    EXPECT_EQ(idle.reads, 1);
}

TEST_F(IdleServiceTest, AListenerMayLeaveWhileHearingASampleAndOutliveTheService)
{
    IdleService::Listener second;
    // This callback drops `second`, which registered later, while `first` is still hearing the
    // same tick.
    const IdleService::Listener first = service.listen({30s, 0, [&](const IdleService::Sample&) { second.reset(); }});
    second = listener("second", 30s);
    clock.advance(30s);
    EXPECT_TRUE(heard.isEmpty()) << "the listener that left hears nothing more";

    auto kept = std::make_unique<IdleService>(clock, idle);
    // A listener with only an interval and no callbacks. Its handle is reset after its service is
    // destroyed.
    IdleService::Listener late = kept->listen({30s});
    kept.reset();
    late.reset();
    EXPECT_EQ(clock.pending(), 1u) << "only the first service's timer is left";
}

} // namespace
