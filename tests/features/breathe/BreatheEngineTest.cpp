/*
 * Tests BreatheEngine against a test database and a manual clock. It checks how long sessions run
 * and how many breaths they plan, which sessions are saved, and how pauses, machine sleep and
 * stalled ticks count. It also covers what the preferences read and write, and how daily and
 * weekly totals follow the local day. Every engine the fixture builds shares one clock, day clock,
 * recording audio and set of defaults. The fixture logs each sessionActiveChanged value, so tests
 * move time only through the clock and read results from the engine, that log and the
 * breatheSession table.
 */
#include "DatabaseFixture.h"
#include "LocalTime.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "RecordingAudio.h"
#include "TestDatabase.h"
#include "features/breathe/BreatheEngine.h"
#include "features/breathe/BreathePattern.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::BreatheAudio;
using vantrel::BreatheEngine;
using vantrel::BreathePattern;
using State = vantrel::BreatheEngine::State;
using vantrel::test::local;

namespace {

class BreatheEngineTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // Time starts at 15:00 on a fixed day, so the totals tests can place rows hours, days or a
        // week before it.
        clock.setNow(local(2025, 3, 12, 15));
        // Built after the time is set, so the day clock is created with the clock already on that
        // day.
        day = std::make_unique<vantrel::DayClock>(clock);
    }
    std::unique_ptr<BreatheEngine> make()
    {
        // Every engine shares the fixture's database, defaults, clock, day and audio; the last
        // argument is an empty string list where the view tests pass the voice source directory.
        auto engine = std::make_unique<BreatheEngine>(*db, defaults, clock, *day, audio, QStringList{});
        // Each active-state change is appended in order, so tests can compare the whole sequence
        // of true and false values.
        QObject::connect(engine.get(), &BreatheEngine::sessionActiveChanged,
                         [this](bool active) { sessionChanges.push_back(active); });
        return engine;
    }
    // Ticks until the session ends by itself; false if it has not within limit.
    bool runToEnd(BreatheEngine& engine, double limitSeconds = 600)
    {
        // The 50 ms steps keep the end within one step of the true finish, which is why elapsed
        // times are checked to 0.06 s; 600 s is at most 12000 ticks.
        for (double t = 0; t < limitSeconds && engine.state() == State::Running; t += 0.05)
            clock.advance(50ms);
        return engine.state() == State::Finished;
    }
    struct Row {
        QString pattern;
        qint64 seconds;
        qint64 breaths;
        QDateTime startedAt;
    };
    std::vector<Row> rows()
    {
        std::vector<Row> out;
        // Rows come back in insertion order, so back() is the most recent session.
        SQLite::Statement q(db->queue(), "SELECT pattern, seconds, breaths, startedAt FROM breatheSession ORDER BY id");
        while (q.executeStep())
            out.push_back({QString::fromStdString(q.getColumn(0).getString()), q.getColumn(1).getInt64(),
                           q.getColumn(2).getInt64(),
                           *vantrel::DateTimeText::parse(QString::fromStdString(q.getColumn(3).getString()))});
        return out;
    }
    void insertRow(const QDateTime& startedAt, int seconds)
    {
        SQLite::Statement insert(db->queue(),
                                 "INSERT INTO breatheSession (pattern, seconds, breaths, startedAt) VALUES ('box', ?, 1, ?)");
        insert.bind(1, seconds);
        // Written through DateTimeText::format, the same text form that rows() parses back.
        insert.bind(2, vantrel::DateTimeText::format(startedAt).toStdString());
        insert.exec();
    }

    vantrel::test::RecordingAudio audio{clock};
    std::unique_ptr<vantrel::DayClock> day;
    std::vector<bool> sessionChanges;
};

// Lookup is by exact id: "Box" differs only in case and still falls back to the sigh, as do an
// empty id and an unknown one. The rhythms come in the order all() lists the patterns, and each
// pattern must have at least one phase that is not a hold.
TEST(BreathePatternTest, LooksUpByExactIdAndFallsBackToTheSigh)
{
    EXPECT_EQ(BreathePattern::named("box").name, "Box");
    for (const QString id : {"Box", "", "nope"})
        EXPECT_EQ(BreathePattern::named(id).id, "sigh") << id.toStdString();
    QStringList rhythms;
    for (const BreathePattern& p : BreathePattern::all()) {
        rhythms << p.rhythm();
        const bool breathes = std::any_of(p.phases.begin(), p.phases.end(),
                                          [](const auto& ph) { return ph.kind != BreathePattern::PhaseKind::hold; });
        EXPECT_TRUE(breathes) << p.id.toStdString();
    }
    EXPECT_EQ(rhythms, QStringList({"2·1·6", "4·4·4·4", "4·7·8", "5.5·5.5", "4·8", "6·2"}));
}

// Each session stops at the first breath that ends at or after the planned
// time, and says beforehand how many breaths that is.
TEST_F(BreatheEngineTest, SessionsRunWholeBreathsUntilThePlannedTime)
{
    // Each case gives the planned minutes, the whole breaths expected and the seconds those
    // breaths take. For box, 128 s over 8 breaths is 16 s a breath; 120 s needs 7.5 breaths, so
    // the eighth is run out to 128 s.
    struct Case {
        const char* pattern;
        int minutes;
        int breaths;
        double seconds;
    };
    // Breath lengths follow from each row: sigh 126/14 = 9 s, coherent 66/6 = 11 s, 4-7-8 133/7 =
    // 19 s, and energise 120/15 = 8 s, which fills two minutes exactly, so no breath is added.
    for (const Case c : {Case{"box", 2, 8, 128}, Case{"sigh", 2, 14, 126}, Case{"coherent", 1, 6, 66},
                         Case{"478", 2, 7, 133}, Case{"energise", 2, 15, 120}}) {
        SCOPED_TRACE(c.pattern);
        auto engine = make();
        engine->start(QString::fromLatin1(c.pattern), c.minutes);
        EXPECT_EQ(engine->plannedBreaths(), c.breaths);
        ASSERT_TRUE(runToEnd(*engine));
        EXPECT_EQ(engine->breaths(), c.breaths);
        EXPECT_NEAR(engine->elapsed(), c.seconds, 0.06);
        ASSERT_FALSE(rows().empty());
        EXPECT_EQ(rows().back().breaths, c.breaths);
        // The stored seconds are the elapsed time cut to a whole number.
        EXPECT_EQ(rows().back().seconds, qint64(engine->elapsed()));
    }
}

// One engine is reused; changing the pattern or the minutes alone recomputes the plan without
// starting a session.
TEST_F(BreatheEngineTest, PlannedBreathsCountTheLastPartBreath)
{
    auto engine = make();
    // A part breath counts as a whole one: coherent's 11 s breath goes 10.9 times into 120 s, so
    // the plan is 11.
    const std::map<QString, int> twoMinutes{{"sigh", 14}, {"box", 8},      {"478", 7},
                                            {"coherent", 11}, {"exhale", 10}, {"energise", 15}};
    for (const auto& [id, breaths] : twoMinutes) {
        engine->setPatternID(id);
        EXPECT_EQ(engine->plannedBreaths(), breaths) << id.toStdString();
    }
    // At five minutes it goes 27.3 times into 300 s, so the plan is 28.
    engine->setMinutes(5);
    engine->setPatternID("coherent");
    EXPECT_EQ(engine->plannedBreaths(), 28);
}

TEST_F(BreatheEngineTest, OnlySessionsOfTenSecondsOrMoreAreRecorded)
{
    auto engine = make();
    const QDateTime started = clock.now();
    engine->start(QStringLiteral("box"), 2);
    // 9.9 s is under the ten-second floor, so finishing writes nothing.
    clock.advanceSeconds(9.9);
    engine->finish();
    EXPECT_TRUE(rows().empty());

    // With no arguments, start runs box again, as the saved row confirms.
    engine->start();
    clock.advanceSeconds(10.2);
    engine->finish();
    ASSERT_EQ(rows().size(), 1u);
    // 10.2 s is stored as 10. startedAt is later than the fixture's start because this session
    // began after the 9.9 s already spent.
    EXPECT_EQ(rows()[0].seconds, 10);
    EXPECT_EQ(rows()[0].pattern, "box");
    EXPECT_GT(rows()[0].startedAt, started);

    engine->reset(); // from the summary: no second row
    EXPECT_EQ(engine->state(), State::Idle);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(BreatheEngineTest, BreathsCountOnlyCompletedCycles)
{
    auto engine = make();
    engine->start(QStringLiteral("box"), 5);
    // 39 s of box: two 16 s breaths make 32 s, and the next 7 s are 4 s breathing in plus 3 s into
    // the hold. The phase index is therefore 1, and the unfinished third breath is not counted.
    clock.advanceSeconds(16 * 2 + 7);
    EXPECT_EQ(engine->phaseIndex(), 1); // holding in the third breath
    engine->finish();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].breaths, 2);
}

TEST_F(BreatheEngineTest, PausingAndSleepingCountNothingAStallCountsAsBreathing)
{
    auto engine = make();
    // The clock work pending with no session running; pausing must bring the count back to this.
    const std::size_t atRest = clock.pending();
    const QDateTime started = clock.now();
    engine->start(QStringLiteral("478"), 2);
    clock.advanceSeconds(5.5);
    // Elapsed, phase and time left are read before the pause, so each can be compared after the
    // hour away.
    const double elapsed = engine->elapsed();
    const double remaining = engine->phaseRemaining();
    const int phase = engine->phaseIndex();

    engine->pause();
    EXPECT_EQ(clock.pending(), atRest); // no clock while paused
    // An hour passes while paused; resuming must add it neither to elapsed nor to the phase.
    clock.advanceSeconds(3600);
    engine->resume();
    EXPECT_DOUBLE_EQ(engine->elapsed(), elapsed);
    EXPECT_DOUBLE_EQ(engine->phaseRemaining(), remaining);

    // The machine sleeps for hours with the session running.
    clock.sleep(3h);
    EXPECT_DOUBLE_EQ(engine->elapsed(), elapsed);
    EXPECT_EQ(engine->phaseIndex(), phase);
    EXPECT_EQ(engine->state(), State::Running);
    // Only time awake after the sleep counts, here 5 s.
    clock.advanceSeconds(5);
    EXPECT_DOUBLE_EQ(engine->elapsed(), elapsed + 5);

    // A busy machine runs no tick for 4 s: the person breathed all the same.
    clock.stall(4s);
    EXPECT_DOUBLE_EQ(engine->elapsed(), elapsed + 9);

    engine->finish();
    ASSERT_EQ(rows().size(), 1u);
    // 5.5 + 5 + 4 = 14.5 s, which the saved row cuts to 14; startedAt stays at the first start,
    // unmoved by the pause or the sleep.
    EXPECT_EQ(rows()[0].seconds, 14);
    EXPECT_EQ(rows()[0].startedAt, started);
}

TEST_F(BreatheEngineTest, OvershootIsTakenFromTheNextPhase)
{
    auto engine = make();
    engine->start(QStringLiteral("coherent"), 5);
    // A late tick: 5.5 s of breathing in end 0.3 s into the tick.
    clock.advanceSeconds(5.2);
    clock.stall(600ms); // one late tick, 0.6 s after the one before
    EXPECT_EQ(engine->phaseIndex(), 1);
    // The 0.3 s overshoot comes off the 5.5 s of breathing out, leaving 5.2 s, rather than being
    // dropped.
    EXPECT_NEAR(engine->phaseRemaining(), 5.5 - 0.3, 1e-9);
}

TEST_F(BreatheEngineTest, EveryPhaseIsCuedAndTheSessionIsAnnounced)
{
    auto engine = make();
    engine->start(QStringLiteral("box"), 1);
    // Starting emits true once.
    EXPECT_EQ(sessionChanges, std::vector<bool>{true});
    ASSERT_TRUE(runToEnd(*engine));
    // 4 breaths of 4 phases, and no cue for the phase after the last.
    EXPECT_EQ(audio.tones.size(), 16u);
    // The audio is closed again once the session finishes by itself.
    EXPECT_FALSE(audio.open);
    EXPECT_EQ(sessionChanges, (std::vector<bool>{true, false}));

    // With audio off, a start and a finish add no tones. A reset from the summary still emits
    // false, which gives two false values in a row.
    engine->setAudioMode(BreatheAudio::Mode::off);
    engine->start();
    engine->finish();
    EXPECT_EQ(audio.tones.size(), 16u);
    engine->reset();
    EXPECT_EQ(sessionChanges, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(BreatheEngineTest, SpaceAndEscapeWorkOnlyDuringASession)
{
    auto engine = make();
    EXPECT_FALSE(engine->handleKey(Qt::Key_Space, 0));
    engine->start();
    EXPECT_TRUE(engine->handleKey(Qt::Key_Space, 0));
    EXPECT_EQ(engine->state(), State::Paused);
    EXPECT_TRUE(engine->handleKey(Qt::Key_Space, 0));
    EXPECT_EQ(engine->state(), State::Running);
    // Keys other than Space and Escape are left unhandled even while a session runs.
    EXPECT_FALSE(engine->handleKey(Qt::Key_A, 0));
    // 12 s is past the ten-second floor, so Escape from the pause finishes the session and saves
    // one row.
    clock.advanceSeconds(12);
    engine->pause();
    EXPECT_TRUE(engine->handleKey(Qt::Key_Escape, 0));
    EXPECT_EQ(engine->state(), State::Finished);
    EXPECT_EQ(rows().size(), 1u);
    // Once the session is finished, Escape is no longer handled.
    EXPECT_FALSE(engine->handleKey(Qt::Key_Escape, 0));
}

TEST_F(BreatheEngineTest, PreferencesFallBackAndAreWrittenOnEveryAssignment)
{
    struct Case {
        const char* key;
        QJsonValue stored;
    };
    // Each stored value is of the wrong type or unknown: a number for the pattern, a fraction for
    // the minutes, "Voice" with a capital, the string "no" for a boolean and an unknown voice. The
    // engine falls back to sigh, 2, tones, on and lessac.
    defaults.values = {{"breathe.pattern", 7}, {"breathe.minutes", 2.5}, {"breathe.audio", "Voice"},
                       {"breathe.haptics", "no"}, {"breathe.voice", "bob"}};
    auto engine = make();
    EXPECT_EQ(engine->patternID(), "sigh");
    EXPECT_EQ(engine->minutes(), 2);
    EXPECT_EQ(engine->audioMode(), BreatheAudio::Mode::tones);
    EXPECT_TRUE(engine->haptics());
    EXPECT_EQ(engine->voice(), BreatheAudio::Voice::lessac);

    // Valid values of each kind are taken as stored.
    defaults.values = {{"breathe.pattern", "478"}, {"breathe.minutes", 5}, {"breathe.audio", "voice"},
                       {"breathe.haptics", false}, {"breathe.voice", "amy"}};
    engine = make();
    EXPECT_EQ(engine->patternID(), "478");
    EXPECT_EQ(engine->minutes(), 5);
    EXPECT_EQ(engine->audioModeName(), "voice");
    EXPECT_FALSE(engine->haptics());
    EXPECT_EQ(engine->voiceName(), "amy");

    // Setting the values already held still writes each one, which makes two writes for minutes
    // and pattern; the unknown mode name writes nothing.
    const int writes = defaults.writes;
    engine->setMinutes(5);
    engine->setPatternID("478");
    engine->setAudioModeName("bogus"); // not a mode: nothing changes
    EXPECT_EQ(defaults.writes, writes + 2);
    engine->setAudioModeName("off");
    EXPECT_EQ(defaults.values.value("breathe.audio").toString(), "off");
}

TEST_F(BreatheEngineTest, TotalsFollowTheDay)
{
    // Rows are placed against the 15:00 start: one earlier today, one six days back, and one in
    // the last minute of the day seven days back. The week is therefore today and the six days
    // before it.
    insertRow(local(2025, 3, 12, 9), 120);
    insertRow(local(2025, 3, 6, 12), 60);  // six days ago: this week
    insertRow(local(2025, 3, 5, 23, 59), 600); // seven days ago: neither
    auto engine = make();
    EXPECT_EQ(engine->todaySeconds(), 120);
    EXPECT_EQ(engine->weekSeconds(), 180);
    // 120 s and 180 s show as whole minutes.
    EXPECT_EQ(engine->statsCaption(), "today 2 min · this week 3 min");

    // A session that runs over midnight counts for the day it started on;
    // the new day's totals show once it is over.
    clock.setNow(local(2025, 3, 12, 23, 59));
    engine->start(QStringLiteral("coherent"), 2);
    clock.advanceSeconds(90);
    EXPECT_EQ(engine->todaySeconds(), 0); // the midnight check moved the day on
    engine->finish();
    EXPECT_EQ(engine->todaySeconds(), 0);
    // The session is stored under the day it began, so the new day has nothing yet. The week now
    // runs from the new day back six days, which drops the six-days-back row: 120 + 90 = 210.
    EXPECT_EQ(engine->weekSeconds(), 120 + 90);

    // A panel left open overnight: the next midnight moves today on.
    insertRow(local(2025, 3, 13, 10), 300);
    clock.setNow(local(2025, 3, 13, 23, 59, 59));
    // refreshStats rereads one second before midnight. The 2 s advance crosses midnight, and today
    // drops to the new, empty day without another refresh.
    engine->refreshStats();
    EXPECT_EQ(engine->todaySeconds(), 300);
    clock.advanceSeconds(2);
    EXPECT_EQ(engine->todaySeconds(), 0);
}

// A 39-second session is 39 s today, not 0 min.
TEST_F(BreatheEngineTest, TotalsUnderAMinuteShowTheirSeconds)
{
    auto engine = make();
    EXPECT_EQ(engine->statsCaption(), "today 0 min · this week 0 min");
    engine->start(QStringLiteral("box"), 1);
    // 39 s of a one-minute box session ends early but is past ten seconds, so it is saved.
    clock.advanceSeconds(39);
    engine->finish();
    EXPECT_EQ(engine->todaySeconds(), 39);
    EXPECT_EQ(engine->statsCaption(), "today 39 s · this week 39 s");

    insertRow(local(2025, 3, 10, 9), 30);
    insertRow(local(2025, 3, 12, 9), 3861);
    engine->refreshStats();
    // Today is 39 + 3861 = 3900 s, exactly 65 min. The week adds 30 s for 3930 s, or 65.5 min, and
    // still shows 1 h 5 min because minutes are whole and never rounded up.
    EXPECT_EQ(engine->statsCaption(), "today 1 h 5 min · this week 1 h 5 min") << "whole minutes, none made up";
}

TEST_F(BreatheEngineTest, SecondsPerDayGroupByLocalDayInOneRange)
{
    insertRow(local(2025, 3, 9, 0, 30), 100);   // the night the clocks changed
    insertRow(local(2025, 3, 9, 23, 50), 59);
    insertRow(local(2025, 3, 10, 0, 10), 200);
    insertRow(local(2025, 3, 11, 0, 0), 500);   // past the range
    insertRow(local(2025, 3, 8, 23, 59), 500);  // before it
    auto engine = make();
    // Both ends of the range are whole local days. The first day sums 100 + 59 = 159 s and the
    // second 200 s; rows at the midnight after the range and a minute before it are left out.
    const auto seconds = engine->secondsPerDay(QDate(2025, 3, 9), QDate(2025, 3, 10));
    ASSERT_TRUE(seconds);
    EXPECT_EQ(*seconds, (QMap<QDate, qint64>{{QDate(2025, 3, 9), 159}, {QDate(2025, 3, 10), 200}}));

    // With the table gone the query fails, and the result is empty rather than a map of zeros.
    db->queue().exec("DROP TABLE breatheSession");
    EXPECT_FALSE(engine->secondsPerDay(QDate(2025, 3, 9), QDate(2025, 3, 10)));
}

TEST_F(BreatheEngineTest, AFailedSaveIsLoggedAndTheSessionStillEnds)
{
    auto engine = make();
    engine->start();
    clock.advanceSeconds(20);
    // The table is dropped after the session has started, so the failure comes at the save inside
    // finish.
    db->queue().exec("DROP TABLE breatheSession");
    engine->finish();
    EXPECT_EQ(engine->state(), State::Finished);
    const QStringList saves = log.lines().filter("Breathe: couldn't save");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(saves[0].startsWith("Breathe: couldn't save the breathing session; dropped "));
    // The log line ends with the SQLite error text, and only one such line is written.
    EXPECT_TRUE(saves[0].endsWith(": no such table: breatheSession")) << saves[0].toStdString();
    // The totals that follow cannot be read either, and say so.
    EXPECT_EQ(log.lines().filter("Breathe: couldn't read the breathing totals: no such table").size(), 1);
    // With the totals unreadable, today reads 0.
    EXPECT_EQ(engine->todaySeconds(), 0);
}

TEST_F(BreatheEngineTest, TheViewFiguresFollowTheSession)
{
    auto engine = make();
    engine->start(QStringLiteral("box"), 1);
    EXPECT_DOUBLE_EQ(engine->circleScale(), 1.0); // breathing in
    // Seconds left round up: the full 4 s at the start of the inhale.
    EXPECT_EQ(engine->secondsLeftInPhase(), 4);
    clock.advanceSeconds(4.5);
    EXPECT_DOUBLE_EQ(engine->circleScale(), 1.0); // holding after breathing in
    // 3.5 s left in the hold still shows 4.
    EXPECT_EQ(engine->secondsLeftInPhase(), 4);
    clock.advanceSeconds(4);
    // At 8.5 s the session is breathing out, and the circle is at its smaller 0.55 size.
    EXPECT_DOUBLE_EQ(engine->circleScale(), 0.55);
    clock.advanceSeconds(4);
    EXPECT_DOUBLE_EQ(engine->circleScale(), 0.55); // holding after breathing out
    EXPECT_EQ(engine->phaseLabel(), "Hold");
    // 12.5 s into a 60 s plan.
    EXPECT_NEAR(engine->sessionProgress(), 12.5 / 60, 1e-9);
    engine->finish();
    // The summary shows 12 whole seconds and no completed breath, since the first breath needs 16
    // s.
    EXPECT_EQ(engine->summary(), "0 min 12 s · 0 breaths");
}

} // namespace
