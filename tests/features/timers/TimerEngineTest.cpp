/*
 * Exercises TimerEngine's three modes, Pomodoro (the default: a 25-minute focus time, then a
 * 5-minute break), Countdown (10 minutes unless a length is typed) and Stopwatch, with a manual
 * clock driving every tick. Finished or ended-early timers write rows to timerSession, finishing
 * posts a notification and plays a sound through fakes, and an active timer is kept as a JSON
 * record under savedKey in the fixture's defaults. A second make() over the same defaults acts as
 * a program restart: the engine restores, resumes or drops the saved record while being built,
 * which is why several tests destroy the first engine in an inner block.
 */
#include "FeatureOver.h"
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "FakeNotifier.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "features/timers/TimerEngine.h"
#include "features/timers/TimersFeature.h"
#include "shared/DateTimeText.h"
#include "storage/SqlValue.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::TimerEngine;

namespace {

class TimerEngineTest : public vantrel::test::DatabaseFixture {
protected:
    // Builds an engine over the fixture's database, defaults, clock and fakes, then records every
    // stateReported and breakStarted. The connections come after construction, so anything the
    // engine emits while restoring is seen only if it is put off until the clock next runs.
    std::unique_ptr<TimerEngine> make()
    {
        auto e = std::make_unique<TimerEngine>(*db, defaults, clock, notifier, sound);
        QObject::connect(e.get(), &TimerEngine::stateReported, [this](TimerEngine::State s) { hookStates << s; });
        QObject::connect(e.get(), &TimerEngine::breakStarted, [this] { ++breaks; });
        return e;
    }
    // One timerSession row as the tests read it.
    struct Session {
        std::string mode;
        qint64 seconds;
        std::string label;
    };
    std::vector<Session> sessions()
    {
        std::vector<Session> rows;
        SQLite::Statement q(db->queue(), "SELECT mode, seconds, label FROM timerSession ORDER BY id");
        while (q.executeStep())
            rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getInt64(), q.getColumn(2).getString()});
        return rows;
    }

    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    // Every state the engine reports, in order.
    QList<TimerEngine::State> hookStates;
    // Count of breakStarted signals.
    int breaks = 0;
};

TEST_F(TimerEngineTest, AFreshEngineShowsEachModesLength)
{
    auto e = make();
    EXPECT_EQ(e->state(), TimerEngine::Idle);
    // Pomodoro is the starting mode, showing its 25-minute focus time.
    EXPECT_EQ(e->display(), "25:00");
    e->setMode(TimerEngine::Countdown);
    EXPECT_EQ(e->display(), "10:00");
    e->setMode(TimerEngine::Stopwatch);
    EXPECT_EQ(e->display(), "00:00");
    // A stopwatch has no end, so it reports no progress.
    EXPECT_FALSE(e->progress());
}

TEST_F(TimerEngineTest, TypedCountdownLengths)
{
    // One typed length and what should follow: the seconds, display and whole minutes when
    // accepted, and the message returned, empty when accepted.
    struct Case {
        const char* text;
        qint64 seconds; // 0: refused, unchanged
        const char* display;
        int minutes;
        const char* problem = "";
    } cases[] = {
        {"1:30", 90, "01:30", 1},
        {"90", 5400, "1:30:00", 90},
        {"1:00:00", 3600, "1:00:00", 60},
        {"x:5", 300, "05:00", 5},
        {"::5", 300, "05:00", 5},
        {" 2 : 05 ", 125, "02:05", 2},
        {"+3", 180, "03:00", 3},
        {"1:2:3:4", 0, "", 0, "A length has at most three parts, as in 1:00:00."},
        {"0", 0, "", 0, "A countdown needs a length above zero."},
        {"-5", 0, "", 0, "A countdown needs a length above zero."},
        {"abc", 0, "", 0, "“abc” is not a length: type minutes (5), mm:ss (1:30) or h:mm:ss (1:00:00)."},
        {"", 0, "", 0, "Type a length, such as 5, 1:30 or 1:00:00."},
        {"99999999999999999999", 0, "", 0, "That is longer than a countdown can run."},
        {"999999999999", 0, "", 0, "That is longer than a countdown can run."},
    };
    // A fresh engine per case, so a refused text can be checked against the untouched 600 s
    // default.
    for (const auto& c : cases) {
        auto e = make();
        e->setMode(TimerEngine::Countdown);
        EXPECT_EQ(e->setCountdown(c.text), c.problem) << c.text;
        if (c.seconds == 0) {
            EXPECT_EQ(e->targetSeconds(), 600) << c.text;
            EXPECT_EQ(e->display(), "10:00") << c.text;
            EXPECT_EQ(e->countdownMinutes(), 10) << c.text;
        } else {
            EXPECT_EQ(e->targetSeconds(), c.seconds) << c.text;
            EXPECT_EQ(e->display(), c.display) << c.text;
            // countdownMinutes keeps whole minutes only: 90 s gives 1, 125 s gives 2.
            EXPECT_EQ(e->countdownMinutes(), c.minutes) << c.text;
        }
    }
    auto e = make();
    // Refused in Pomodoro mode, and in Countdown once it runs.
    EXPECT_EQ(e->setCountdown("5"), "Only a countdown takes a length.");
    e->setMode(TimerEngine::Countdown);
    e->start();
    EXPECT_EQ(e->setCountdown("5"), "The length can be changed before the countdown starts.");
}

TEST_F(TimerEngineTest, ACountdownRunsFinishesAndRestartsAtTheSameLength)
{
    auto e = make();
    e->setMode(TimerEngine::Countdown);
    e->setLabel("Tea");
    e->setCountdown("1:30");
    e->start();
    EXPECT_EQ(e->display(), "01:30");
    clock.advance(30s);
    EXPECT_EQ(e->display(), "01:00");
    // 30 of 90 seconds gone.
    EXPECT_DOUBLE_EQ(*e->progress(), 30.0 / 90);
    clock.advance(60s);
    EXPECT_EQ(e->state(), TimerEngine::Finished);
    EXPECT_EQ(e->display(), "00:00");
    EXPECT_EQ(sound.played, QStringList{"Glass"});
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].title, "Tea");
    EXPECT_EQ(notifier.posted[0].body, "Your countdown is done.");
    // Asked on the first finish only.
    EXPECT_EQ(notifier.permissionRequests, 1);
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].mode, "countdown");
    EXPECT_EQ(sessions()[0].seconds, 90);
    EXPECT_EQ(sessions()[0].label, "Tea");
    // A finished timer leaves no saved record.
    EXPECT_FALSE(defaults.contains(TimerEngine::savedKey));

    e->start(); // from finished: the same timer again, label and all
    EXPECT_EQ(e->display(), "01:30");
    clock.advance(90s);
    EXPECT_EQ(e->state(), TimerEngine::Finished);
    EXPECT_EQ(sessions().back().seconds, 90);
    EXPECT_EQ(sessions().back().label, "Tea");
    EXPECT_EQ(notifier.permissionRequests, 1) << "asked once per process";
}

// Typed as 0:40, it runs 40 seconds every time: started again once it has
// finished, after a reset, and after a restart of the program mid-run.
TEST_F(TimerEngineTest, TheLastLengthTypedIsTheOneThatRunsAgain)
{
    {
        auto e = make();
        e->setMode(TimerEngine::Countdown);
        ASSERT_EQ(e->setCountdown("0:40"), "");
        // countdownSeconds keeps the exact typed length.
        EXPECT_EQ(e->countdownSeconds(), 40);
        e->start();
        clock.advance(40s);
        ASSERT_EQ(e->state(), TimerEngine::Finished);
        e->start();
        EXPECT_EQ(e->display(), "00:40");
        EXPECT_EQ(e->targetSeconds(), 40);
        // A reset goes back to the typed length too.
        e->reset();
        EXPECT_EQ(e->display(), "00:40");
        e->start();
        // Ends 10 s into the third run, with 30 s left, which the restored engine shows.
        clock.advance(10s);
    }
    auto e = make(); // restored with 30 seconds left
    EXPECT_EQ(e->display(), "00:30");
    clock.advance(30s);
    ASSERT_EQ(e->state(), TimerEngine::Finished);
    e->start();
    EXPECT_EQ(e->display(), "00:40");
    // Two rows: the first finish and the restored finish; the run that was reset wrote none.
    EXPECT_EQ(sessions().size(), 2u);
}

TEST_F(TimerEngineTest, ALabelBelongsToTheTimerItWasTypedFor)
{
    auto e = make();
    e->setMode(TimerEngine::Countdown);
    e->setLabel("Tea steeping");
    e->setCountdown("3");
    e->start();
    clock.advance(3min);
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted.last().title, "Tea steeping");

    // Twenty minutes later, a pomodoro.
    clock.advance(20min);
    // Changing mode on an inactive timer drops the label it carried.
    e->setMode(TimerEngine::Pomodoro);
    EXPECT_EQ(e->label(), "");
    e->start();
    clock.advance(1500s);
    ASSERT_EQ(notifier.posted.size(), 2);
    // Without a label the notification uses a generic title.
    EXPECT_EQ(notifier.posted.last().title, "Timer finished");
    EXPECT_EQ(sessions().back().label, "");

    // A reset discards the label with the timer.
    e->setLabel("Write");
    e->reset();
    EXPECT_EQ(e->label(), "");
}

TEST_F(TimerEngineTest, AnUnusedLabelIsForgottenWhenTheTabIsShownLater)
{
    auto e = make();
    e->setMode(TimerEngine::Countdown);
    e->setLabel("Tea steeping");
    // One second short of unusedLabelKept the label survives.
    clock.advance(TimerEngine::unusedLabelKept - 1s);
    e->forgetUnusedLabel();
    EXPECT_EQ(e->label(), "Tea steeping") << "a short look elsewhere keeps it";
    e->setLabel("Tea steeping!"); // typing again counts from now
    clock.advance(TimerEngine::unusedLabelKept - 1s);
    e->forgetUnusedLabel();
    EXPECT_EQ(e->label(), "Tea steeping!");
    // Exactly unusedLabelKept since the last typing: forgotten.
    clock.advance(1s);
    e->forgetUnusedLabel();
    EXPECT_EQ(e->label(), "");

    // A label in use stays as long as its timer.
    e->setLabel("Bread");
    e->start();
    // An hour is longer than the 10-minute countdown, so it has finished by now.
    clock.advance(1h);
    e->forgetUnusedLabel();
    EXPECT_EQ(e->label(), "Bread");
    ASSERT_EQ(e->state(), TimerEngine::Finished);
    e->forgetUnusedLabel();
    EXPECT_EQ(e->label(), "Bread") << "it names what finished";
}

// Finish two seconds in: the real length is kept, but no pomodoro is
// counted until a whole focus time has run.
TEST_F(TimerEngineTest, OnlyAWholeFocusBlockCountsAsAPomodoro)
{
    auto e = make();
    const QDate today = clock.now().toLocalTime().date();
    // Pomodoros counted for today from the stored rows.
    auto pomodoros = [&] { return e->pomodorosPerDay(today, today).value().value(today); };
    e->start();
    clock.advance(2s);
    // Finishing early still writes the real 2 s as a pomodoro row.
    e->finishEarly();
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].mode, "pomodoro");
    EXPECT_EQ(sessions()[0].seconds, 2);
    EXPECT_EQ(pomodoros(), 0);

    e->finishEarly(); // skip the break
    // A full 1500 s focus time finishes by itself and counts.
    clock.advance(1500s);
    EXPECT_EQ(pomodoros(), 1);

    e->finishEarly(); // skip the break
    // Extends the plan to 30 minutes; 1560 s falls short of that but covers a whole 1500 s focus
    // time, so it counts.
    e->addMinutes(5);
    clock.advance(1560s);
    e->finishEarly(); // a minute past a focus time, short of the longer plan
    EXPECT_EQ(sessions().back().seconds, 1560);
    EXPECT_EQ(pomodoros(), 2);
}

TEST_F(TimerEngineTest, ShorteningAlwaysLeavesOneSecond)
{
    auto e = make();
    e->setMode(TimerEngine::Countdown);
    e->start();
    clock.advance(30s);
    e->addMinutes(-100);
    // Cutting 100 minutes from a 10-minute countdown 30 s in leaves 30 + 1 = 31 s as the target.
    EXPECT_EQ(e->targetSeconds(), 31);
    EXPECT_EQ(e->display(), "00:01");
    clock.advance(1s);
    EXPECT_EQ(e->state(), TimerEngine::Finished);
}

TEST_F(TimerEngineTest, PomodoroAlternatesFocusAndBreak)
{
    auto e = make();
    e->setLabel("Write");
    e->start();
    // Cleared after start so only what the phase change reports is seen.
    hookStates.clear();
    clock.advance(1500s);
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].mode, "pomodoro");
    EXPECT_EQ(sessions()[0].seconds, 1500);
    EXPECT_EQ(sound.played, QStringList{"Glass"});
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].body, "Focus block done. Take a break.");
    // The notification asks for no sound and no category; Glass was played separately.
    EXPECT_FALSE(notifier.posted[0].sound);
    EXPECT_TRUE(notifier.posted[0].category.isEmpty());
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(e->pomodoroIsBreak());
    EXPECT_EQ(e->state(), TimerEngine::Running);
    EXPECT_EQ(e->display(), "05:00");
    EXPECT_TRUE(hookStates.isEmpty()) << "a phase change is not a state change";

    clock.advance(300s);
    ASSERT_EQ(sessions().size(), 2u);
    EXPECT_EQ(sessions()[1].mode, "break");
    EXPECT_EQ(notifier.posted.last().body, "Break over. Back to focus.");
    EXPECT_FALSE(e->pomodoroIsBreak());
    EXPECT_EQ(e->display(), "25:00");
    // Only the break's start is signalled; returning to focus is not.
    EXPECT_EQ(breaks, 1);
}

TEST_F(TimerEngineTest, PausedTimeIsNeverCounted)
{
    auto e = make();
    // Checks the laps model's consistency as rows are added and removed, warning rather than
    // failing.
    QAbstractItemModelTester tester(e->lapsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    e->setMode(TimerEngine::Stopwatch);
    e->start();
    clock.advance(65s);
    e->lap();
    e->pause();
    clock.advance(600s);
    EXPECT_EQ(e->display(), "01:05");
    e->start();
    clock.advance(10s);
    e->lap();
    ASSERT_EQ(e->laps().size(), 2u);
    // Lap{number, split, total}: the 75 s total is 65 + 10, with the 600 paused seconds left out.
    EXPECT_EQ(e->laps()[0], (TimerEngine::Lap{2, 10, 75}));
    EXPECT_EQ(e->laps()[1], (TimerEngine::Lap{1, 65, 65}));
    // As the list shows them: the latest on top.
    EXPECT_EQ(e->lapsModel()->get(0, "number"), 2);
    EXPECT_EQ(e->lapsModel()->get(0, "split"), "00:10");
    EXPECT_EQ(e->lapsModel()->get(1, "total"), "01:05");
    e->finishEarly();
    EXPECT_EQ(e->state(), TimerEngine::Finished);
    EXPECT_EQ(e->display(), "01:15");
    ASSERT_EQ(sessions().size(), 1u);
    // 75 s: running time only.
    EXPECT_EQ(sessions()[0].seconds, 75);
    EXPECT_EQ(notifier.posted.last().body, "Your stopwatch is done.");
    EXPECT_EQ(notifier.posted.last().title, "Timer finished");
}

TEST_F(TimerEngineTest, ResettingWritesNothingAndHooksSeeEveryStateChange)
{
    auto e = make();
    e->setMode(TimerEngine::Stopwatch);
    hookStates.clear();
    e->start();
    clock.advance(20s);
    e->pause();
    e->reset();
    EXPECT_TRUE(sessions().empty());
    EXPECT_EQ(e->display(), "00:00");
    EXPECT_TRUE(e->laps().empty());
    EXPECT_EQ(e->lapsModel()->count(), 0);
    // Every state change is reported, the return to Idle included.
    EXPECT_EQ(hookStates, (QList<TimerEngine::State>{TimerEngine::Running, TimerEngine::Paused, TimerEngine::Idle}));
    EXPECT_FALSE(defaults.contains(TimerEngine::savedKey));
}

TEST_F(TimerEngineTest, TheRunningTimerIsSavedAsReadableJson)
{
    auto e = make();
    e->setMode(TimerEngine::Countdown);
    e->setLabel("Bread");
    e->start();
    const auto saved = defaults.objectValue(TimerEngine::savedKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value("mode").toString(), "countdown");
    EXPECT_EQ(saved->value("state").toString(), "running");
    EXPECT_EQ(saved->value("label").toString(), "Bread");
    EXPECT_EQ(saved->value("targetSeconds").toInt(), 600);
    EXPECT_EQ(saved->value("countdownMinutes").toInt(), 10);
    EXPECT_EQ(saved->value("countdownSeconds").toInt(), 600);
    // Seconds since the first moment of 2001, UTC.
    const double expected = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(clock.now()) / 1000.0;
    EXPECT_DOUBLE_EQ(saved->value("runStart").toDouble(), expected);
    EXPECT_DOUBLE_EQ(saved->value("sessionStart").toDouble(), expected);
    e->pause();
    // While paused no run is in progress, so the record carries no runStart.
    EXPECT_FALSE(defaults.objectValue(TimerEngine::savedKey)->contains("runStart"));
}

TEST_F(TimerEngineTest, ARestartBeforeTheEndContinuesWithTheTimeAwayCounted)
{
    {
        auto e = make();
        e->setMode(TimerEngine::Countdown);
        e->start();
        clock.advance(100s);
    }
    clock.advance(200s); // not running
    hookStates.clear();
    auto e = make();
    EXPECT_EQ(e->state(), TimerEngine::Running);
    // 600 s less the 100 s run and the 200 s away leaves 300 s.
    EXPECT_EQ(e->display(), "05:00");
    EXPECT_TRUE(hookStates.isEmpty()) << "the hook is told later";
    // A zero advance lets work the engine put off onto the clock run; only then is the restored
    // state reported.
    clock.advance(0ms);
    EXPECT_EQ(hookStates, QList<TimerEngine::State>{TimerEngine::Running});
    clock.advance(300s);
    EXPECT_EQ(e->state(), TimerEngine::Finished);
    EXPECT_EQ(sessions().size(), 1u);
}

TEST_F(TimerEngineTest, ARestartAfterTheEndReportsItFinishedWhileAway)
{
    {
        auto e = make();
        e->start(); // a focus block
        clock.advance(1000s);
    }
    clock.advance(3600s);
    notifier.posted.clear();
    auto e = make();
    // 1000 s run plus 3600 s away is past the 1500 s focus time, so restoring finds it over.
    EXPECT_EQ(e->state(), TimerEngine::Finished);
    EXPECT_TRUE(e->finishedWhileAway());
    EXPECT_EQ(e->display(), "00:00");
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].mode, "pomodoro");
    EXPECT_EQ(sessions()[0].seconds, 4600) << "counted up to the moment of restoring";
    // A timer found finished while away is not announced.
    EXPECT_TRUE(notifier.posted.isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_FALSE(defaults.contains(TimerEngine::savedKey));
    clock.advance(5000s);
    EXPECT_EQ(sessions().size(), 1u) << "it does not go on to a break";

    // Starting again clears the flag and begins a fresh focus block.
    e->start();
    EXPECT_FALSE(e->finishedWhileAway());
    EXPECT_EQ(e->display(), "25:00");
}

TEST_F(TimerEngineTest, ABreakFoundFinishedIsFollowedByAFocusBlock)
{
    {
        auto e = make();
        e->start();
        clock.advance(1500s); // now on a break
        ASSERT_TRUE(e->pomodoroIsBreak());
    }
    clock.advance(1h);
    auto e = make();
    ASSERT_EQ(e->state(), TimerEngine::Finished);
    // The break had ended while away; the next start is a focus block, not another break.
    e->start();
    EXPECT_FALSE(e->pomodoroIsBreak());
    clock.advance(1500s);
    EXPECT_EQ(sessions().back().mode, "pomodoro");
    EXPECT_EQ(sessions().back().seconds, 1500);
}

TEST_F(TimerEngineTest, AnUnreadableSavedRecordIsDropped)
{
    // Each record is unreadable in its own way: not an object, missing fields, and an unknown
    // mode.
    for (const QJsonValue& bad : {QJsonValue("nonsense"),
                                  QJsonValue(QJsonObject{{"mode", "pomodoro"}, {"state", "running"}}),
                                  QJsonValue(QJsonObject{{"mode", "egg"},
                                                         {"state", "running"},
                                                         {"label", ""},
                                                         {"targetSeconds", 60},
                                                         {"elapsed", 0},
                                                         {"pomodoroIsBreak", false},
                                                         {"countdownMinutes", 1}})}) {
        defaults.setValue(TimerEngine::savedKey, bad);
        auto e = make();
        EXPECT_EQ(e->state(), TimerEngine::Idle);
        EXPECT_EQ(e->display(), "25:00");
        EXPECT_FALSE(defaults.contains(TimerEngine::savedKey));
    }
    // One log line per dropped record, with the same reason for all three.
    EXPECT_EQ(log.lines().filter("Saved timer"), QStringList(3, "Saved timer dropped: not a timer record"));
}

TEST_F(TimerEngineTest, ASavedRecordWithValuesOutOfRangeIsDroppedWithOneLine)
{
    const double now = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(clock.now()) / 1000.0;
    // A valid running countdown started 60 s ago; each case below changes one key of a copy.
    const QJsonObject sound{{"mode", "countdown"},    {"state", "running"},      {"label", "Tea"},
                            {"targetSeconds", 600},   {"elapsed", 0},            {"runStart", now - 60},
                            {"sessionStart", now - 60}, {"pomodoroIsBreak", false}, {"countdownMinutes", 10}};
    // Copies the base record with one key replaced or added.
    auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject record = sound;
        record.insert(key, value);
        return record;
    };
    const std::pair<QJsonObject, QString> cases[] = {
        {with("targetSeconds", 0), "targetSeconds out of range"},
        {with("targetSeconds", 1e300), "targetSeconds out of range"},
        {with("elapsed", -5), "elapsed out of range"},
        {with("elapsed", 9.3e18), "elapsed out of range"},
        {with("countdownMinutes", -1), "countdownMinutes out of range"},
        {with("countdownSeconds", 0), "countdownSeconds out of range"},
        {with("countdownSeconds", "40"), "not a timer record"},
        {with("runStart", -1e18), "runStart out of range"},
        {with("sessionStart", now + 10 * 86400), "sessionStart out of range"},
        {with("state", "finished"), "state \"finished\" is not active"},
        {with("state", "paused"), "runStart does not match state"},
    };
    for (const auto& [record, why] : cases) {
        const qsizetype before = log.lines().size();
        defaults.setValue(TimerEngine::savedKey, record);
        auto e = make();
        // Lets anything the engine put off until the clock next runs happen before the result is
        // read.
        clock.advance(0ms);
        EXPECT_EQ(e->state(), TimerEngine::Idle) << why.toStdString();
        EXPECT_FALSE(defaults.contains(TimerEngine::savedKey)) << why.toStdString();
        // Exactly one new log line per record, naming its reason.
        EXPECT_EQ(log.lines().mid(before), QStringList{"Saved timer dropped: " + why});
    }
    EXPECT_TRUE(sessions().empty()) << "nothing made up is logged as a session";

    defaults.setValue(TimerEngine::savedKey, sound);
    auto e = make();
    EXPECT_EQ(e->state(), TimerEngine::Running);
    // The unaltered record restores: 600 s less the 60 s since runStart leaves 09:00.
    EXPECT_EQ(e->display(), "09:00");
}

TEST_F(TimerEngineTest, ADatabaseErrorDoesNotStopTheTimer)
{
    auto e = make();
    // The database is read-only from here, so every session write fails.
    db->queue().exec("PRAGMA query_only = ON");
    e->start();
    clock.advance(1500s);
    EXPECT_TRUE(sessions().empty());
    EXPECT_TRUE(e->pomodoroIsBreak());
    // The write failed but the move to the break went ahead.
    EXPECT_EQ(e->state(), TimerEngine::Running);
}

TEST_F(TimerEngineTest, AClockSetBackNeverCountsNegativeTime)
{
    auto e = make();
    e->setMode(TimerEngine::Stopwatch);
    e->start();
    clock.advance(10s);
    clock.setNow(clock.now().addSecs(-3600)); // the user set the clock back an hour
    e->lap();
    ASSERT_EQ(e->laps().size(), 1u);
    EXPECT_EQ(e->laps()[0].total, 0) << "the running stretch counts as nothing, not as minus an hour";
    e->pause();
    e->start();
    clock.advance(5s);
    // The stretch before the clock change counted as zero, so only the 5 s since resuming show.
    EXPECT_EQ(e->display(), "00:05");
    e->finishEarly();
    EXPECT_GE(sessions().back().seconds, 0);
}

TEST_F(TimerEngineTest, TheModeOnlyResetsAnInactiveTimer)
{
    auto e = make();
    e->start();
    e->setMode(TimerEngine::Stopwatch);
    EXPECT_EQ(e->state(), TimerEngine::Running) << "the picker is disabled meanwhile";
    e->reset();
    // 00:00 is the stopwatch's display: the mode picked while running takes over after the reset.
    EXPECT_EQ(e->display(), "00:00");
    e->setCountdown("5");
    EXPECT_EQ(e->display(), "00:00") << "only a countdown takes a typed length";
}

// Each case runs 100 s, pauses and waits ten minutes before finishing early.
struct PausedCase {
    const char* name;
    TimerEngine::Mode mode;
    bool onBreak; // the pause falls in a pomodoro break
    const char* row;
    const char* display;
    TimerEngine::State after;
};
// The countdown ends at 00:00, the stopwatch shows its 100 s as 01:40, and a break finished early
// goes straight on to a focus block.
const PausedCase pausedCases[] = {
    {"countdown", TimerEngine::Countdown, false, "countdown", "00:00", TimerEngine::Finished},
    {"stopwatch", TimerEngine::Stopwatch, false, "stopwatch", "01:40", TimerEngine::Finished},
    {"break", TimerEngine::Pomodoro, true, "break", "25:00", TimerEngine::Running},
};

TEST_F(TimerEngineTest, FinishingEarlyFromPausedCountsNoPausedTime)
{
    for (const auto& c : pausedCases) {
        SCOPED_TRACE(c.name);
        auto e = make();
        e->setMode(c.mode);
        e->start();
        if (c.onBreak) {
            clock.advance(1500s);
            ASSERT_TRUE(e->pomodoroIsBreak());
        }
        // Taken after the break case has already started its break at 1500 s, so only new breaks
        // are compared.
        const int breaksBefore = breaks;
        const auto rowsBefore = sessions().size();
        clock.advance(100s);
        e->pause();
        clock.advance(10min);
        e->finishEarly();

        ASSERT_EQ(sessions().size(), rowsBefore + 1);
        EXPECT_EQ(sessions().back().mode, c.row);
        // 100 s in every case: the ten paused minutes are left out.
        EXPECT_EQ(sessions().back().seconds, 100);
        EXPECT_EQ(e->state(), c.after);
        EXPECT_EQ(e->display(), c.display);
        EXPECT_EQ(breaks, breaksBefore) << "no break begins";
        if (c.after == TimerEngine::Running) {
            EXPECT_FALSE(e->pomodoroIsBreak()) << "a focus block follows the skipped break";
            clock.advance(1s);
            EXPECT_EQ(e->display(), "24:59") << "and runs at once";
        } else {
            EXPECT_FALSE(defaults.contains(TimerEngine::savedKey));
            clock.advance(1min);
            EXPECT_EQ(e->display(), c.display) << "a finished timer stands still";
        }
        // Reset between cases so each starts from Idle.
        e->reset();
    }
}

TEST_F(TimerEngineTest, ARestoredPausedTimerWaitsForResume)
{
    for (const auto& c : pausedCases) {
        SCOPED_TRACE(c.name);
        QString shown;
        {
            auto e = make();
            e->setMode(c.mode);
            e->start();
            if (c.onBreak)
                clock.advance(1500s);
            clock.advance(100s);
            e->pause();
            shown = e->display();
        }
        const auto rowsBefore = sessions().size();
        // The countdown had 500 s left and the break 200 s, so an hour away would end them if
        // paused time counted.
        clock.advance(1h); // longer than any of them had left
        auto e = make();
        EXPECT_EQ(e->state(), TimerEngine::Paused);
        EXPECT_EQ(e->display(), shown);
        EXPECT_EQ(e->pomodoroIsBreak(), c.onBreak);
        clock.advance(10min);
        EXPECT_EQ(clock.pending(), 0u) << "no ticker runs while paused";
        EXPECT_EQ(e->display(), shown);
        EXPECT_EQ(sessions().size(), rowsBefore);

        e->start();
        clock.advance(1s);
        EXPECT_NE(e->display(), shown) << "it goes on from where it was";
        e->reset();
    }
}

TEST_F(TimerEngineTest, OffersFocusBlocksPerLocalDayOfTheirStart)
{
    auto e = make();
    auto at = [](int d, int h, int m) {
        return vantrel::DateTimeText::format(QDateTime(QDate(2025, 3, d), QTime(h, m), Qt::LocalTime));
    };
    // Rows are inserted directly with the same start and end, so only startedAt decides the day.
    SQLite::Statement insert(db->queue(),
                             "INSERT INTO timerSession (mode, startedAt, endedAt, seconds) VALUES (?, ?, ?, 1500)");
    // The 9th has one pomodoro and the 10th two; the break and countdown rows are not pomodoros,
    // and the 11th is outside the range asked for.
    for (const auto& [mode, start] : std::vector<std::pair<QString, QString>>{
             {"pomodoro", at(9, 23, 20)}, // ends on the 10th; counts on the 9th
             {"break", at(9, 23, 45)},
             {"pomodoro", at(10, 0, 5)},
             {"pomodoro", at(10, 9, 0)},
             {"countdown", at(10, 10, 0)},
             {"pomodoro", at(11, 0, 0)}}) {
        insert.reset();
        vantrel::bindAll(insert, {mode, start, start});
        insert.exec();
    }
    const auto values = vantrel::test::dailyValuesOf<vantrel::TimersFeature>(e.get());
    EXPECT_EQ(values.perDay(vantrel::dailyvalue::pomodoros, QDate(2025, 3, 9), QDate(2025, 3, 10)),
              (QMap<QDate, qint64>{{QDate(2025, 3, 9), 1}, {QDate(2025, 3, 10), 2}}));
    EXPECT_FALSE(values.goal(vantrel::dailyvalue::pomodoros)) << "a habit sets its own";
}

} // namespace
