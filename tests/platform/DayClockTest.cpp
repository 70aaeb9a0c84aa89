/*
 * Runs DayClock on a ManualClock in a zone that changes its clocks. It checks that dayChanged
 * fires at each local midnight, across 23- and 25-hour days and a new year. A recheck after a jump
 * reports a new day once, and a change of TZ moves today and the next midnight. Recorder stores
 * the instant and day of each signal, and ZoneScope sets TZ for a scope and calls tzset so local
 * time follows.
 */
#include "LocalTime.h"
#include "ManualClock.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace std::chrono_literals;
using vantrel::Clock;
using vantrel::DayClock;
using vantrel::test::ManualClock;
using vantrel::test::local;

// The test zone is America/New_York, which changes its clocks.
namespace {

// Every instant at which the day clock said the day changed, and the day it named.
struct Recorder {
    Recorder(DayClock& day, const ManualClock& clock)
    {
        // Captures day and clock by reference, so both must outlive the recorder.
        QObject::connect(&day, &DayClock::dayChanged, [this, &day, &clock] {
            instants << clock.now();
            days << day.today();
        });
    }
    QList<QDateTime> instants;
    QList<QDate> days;
};

// Sets TZ for the length of a scope, as a change of the system's zone would.
class ZoneScope {
public:
    // Keeps whether TZ was set as well as its value, so the destructor can unset it instead of
    // leaving it empty.
    explicit ZoneScope(const char* zone) : wasSet_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library re-read TZ, so local-time conversions see the new zone.
        tzset();
    }
    ~ZoneScope()
    {
        if (wasSet_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool wasSet_;
    QByteArray before_;
};

TEST(DayClock, FiresAtEveryLocalMidnightAlsoAcrossTheClockChanges)
{
    struct Case {
        const char* name;
        QDateTime start;
        QList<QDateTime> midnights;
    } cases[] = {
        {"23-hour day", local(2025, 3, 8, 22), {local(2025, 3, 9, 0), local(2025, 3, 10, 0), local(2025, 3, 11, 0)}},
        {"25-hour day", local(2025, 11, 1, 22), {local(2025, 11, 2, 0), local(2025, 11, 3, 0), local(2025, 11, 4, 0)}},
        {"new year", local(2025, 12, 31, 23, 59), {local(2026, 1, 1, 0), local(2026, 1, 2, 0), local(2026, 1, 3, 0)}},
    };
    // Guards the test zone: the first case's spring day must last only 23 hours.
    ASSERT_EQ(local(2025, 3, 9, 0).secsTo(local(2025, 3, 10, 0)), 23 * 3600) << "the zone must change its clocks";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock(c.start);
        DayClock day(clock);
        Recorder seen(day, clock);
        EXPECT_EQ(day.today(), c.start.date());

        // Stops 1 ms short of the third midnight: two signals have fired and the third has not.
        clock.advance(Clock::Duration(c.start.msecsTo(c.midnights.last())) - 1ms);
        EXPECT_EQ(seen.instants, c.midnights.mid(0, 2)) << "not a moment early";
        clock.advance(1ms);
        EXPECT_EQ(seen.instants, c.midnights);
        for (qsizetype i = 0; i < seen.days.size(); ++i)
            EXPECT_EQ(seen.days[i], c.midnights[i].date());
        // One timer pending, re-armed at each midnight.
        EXPECT_EQ(clock.pending(), 1u) << "one timer, re-armed";
    }
}

TEST(DayClock, ARecheckAfterSleepFindsTheNewDayOnce)
{
    ManualClock clock(local(2025, 3, 12, 23));
    DayClock day(clock);
    Recorder seen(day, clock);

    // Asleep over two midnights: no timer ran meanwhile.
    clock.setNow(local(2025, 3, 14, 9));
    day.recheck();
    EXPECT_EQ(seen.days, QList<QDate>{QDate(2025, 3, 14)});
    day.recheck();
    EXPECT_EQ(seen.days.size(), 1) << "the same day again is no change";

    // The next midnight is 15 h after the 9:00 wake. The timer armed before the jump does not fire
    // at the old midnight, and the new one fires exactly then.
    clock.advance(15h - 1ms);
    EXPECT_EQ(seen.days.size(), 1) << "the timer armed before sleeping does not fire late";
    clock.advance(1ms);
    EXPECT_EQ(seen.days.last(), QDate(2025, 3, 15));
}

TEST(DayClock, ANewTimeZoneCanMoveToAnotherDayAndItsMidnight)
{
    ManualClock clock(local(2025, 3, 8, 20)); // 10:00 on the 9th in Tokyo
    DayClock day(clock);
    Recorder seen(day, clock);
    {
        ZoneScope tokyo("Asia/Tokyo");
        // After the switch to Tokyo, a recheck finds the next date there.
        day.recheck();
        EXPECT_EQ(seen.days, QList<QDate>{QDate(2025, 3, 9)});
        // 10:00 plus 14 h is Tokyo's midnight.
        clock.advance(14h);
        EXPECT_EQ(seen.days.size(), 2) << "midnight in Tokyo";
        EXPECT_EQ(seen.days.last(), QDate(2025, 3, 10));
    }
}

} // namespace
