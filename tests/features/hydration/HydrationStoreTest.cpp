/*
 * Drives HydrationStore against the fixture's database, a manual clock, in-memory defaults and a
 * fake notifier and idle monitor. The tests cover totals, the week, streaks, settings, typed
 * amounts, undo and removal, retried writes and the reminder checks. Each test fixes the clock,
 * seeds hydrationLog rows with drink() before make() builds the store, then advances the clock so
 * the store's scheduled checks run. Reminder decisions are read back from the captured log's
 * "Hydration: " lines and from what the notifier was asked to post.
 */
#include "FeatureOver.h"
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "LocalTime.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "feature/IdleService.h"
#include "features/hydration/HydrationFeature.h"
#include "features/hydration/HydrationStore.h"
#include "platform/SystemLog.h"
#include "platform/DayClock.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::Clock;
using vantrel::HydrationStore;
using vantrel::test::local;

namespace {

// Adds to the database fixture the notifier, idle monitor and IdleService the store is built with,
// plus a DayClock made from the clock once it is set.
class HydrationStoreTest : public vantrel::test::DatabaseFixture {
protected:
    // The clock is set before the DayClock is made from it. Tests that start at another time
    // rebuild day themselves before calling make().
    void SetUp() override
    {
        clock.setNow(local(2025, 3, 12, 15)); // a Wednesday, after the clocks changed on the 9th
        day = std::make_unique<vantrel::DayClock>(clock);
    }
    std::unique_ptr<HydrationStore> make()
    {
        // Each call builds a new store. Rows and defaults must be in place before this call.
        return std::make_unique<HydrationStore>(*db, defaults, clock, *day, notifier, idleService);
    }
    void drink(const QDateTime& when, int ml)
    {
        // Writes straight into the table, bypassing the store's checks and timers, with loggedAt
        // in DateTimeText's text form.
        SQLite::Statement insert(db->queue(), "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (?, ?)");
        insert.bind(1, ml);
        insert.bind(2, vantrel::DateTimeText::format(when).toStdString());
        insert.exec();
    }
    // The goal met on each of the n days before today, at noon.
    void metDaysBefore(int n, int ml = 2500)
    {
        // For n = 5 this adds 2500 ml at noon on 11, 10, 9, 8 and 7 March.
        for (int i = 1; i <= n; ++i)
            drink(local(2025, 3, 12, 12).addDays(-i), ml);
    }
    // Tests compare this list's size before and after a call to see which lines that one call
    // wrote.
    QStringList hydrationLog() const { return log.lines().filter("Hydration: "); }

    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    // Declared after idle and built from it and the base fixture's clock, so both exist when
    // IdleService is constructed; placing it above idle would pass it an unbuilt monitor.
    vantrel::IdleService idleService{clock, idle};
    std::unique_ptr<vantrel::DayClock> day;
};

TEST_F(HydrationStoreTest, AnEmptyTable)
{
    auto s = make();
    EXPECT_EQ(s->todayML(), 0);
    EXPECT_FALSE(s->lastLoggedAt());
    // Seven days ending today: index 6 is Wednesday 12 March and index 0 the Thursday before.
    // QLocale numbers Monday as 1.
    ASSERT_EQ(s->week().size(), 7u);
    EXPECT_EQ(s->week().back().label, QLocale().dayName(3, QLocale::ShortFormat)); // today, Wednesday
    for (const auto& day : s->week())
        EXPECT_EQ(day.ml, 0);
    EXPECT_EQ(s->streak(), 0);
    EXPECT_EQ(s->bestStreak(), 0);

    // The first check, a minute after launch, fires.
    clock.advance(60s);
    // At 15:01 nothing has been drunk, which is below the roughly half-goal pace, so the
    // behind-pace wording is posted.
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].identifier, "hydration");
    EXPECT_EQ(notifier.posted[0].title, "Hydration");
    EXPECT_EQ(notifier.posted[0].category, "HYDRATION");
    EXPECT_EQ(notifier.posted[0].body, "You're behind pace today. Time for a glass.");
    EXPECT_TRUE(s->reminderDue());
}

TEST_F(HydrationStoreTest, SettingsReadTheirKeysAndFallBackOnTheWrongType)
{
    // The string glass and the fractional interval are the wrong type and fall back to 250 and 60.
    // The integer 0 for remind is not a boolean and leaves reminders on. quietEnd is absent, so it
    // stays 22.
    defaults.values = {{"hydration.goal", 3000},     {"hydration.glass", "big"}, {"hydration.interval", 1.5},
                       {"hydration.quietStart", 6},  {"hydration.oz", true},     {"hydration.remind", 0}};
    auto s = make();
    EXPECT_EQ(s->goalML(), 3000);
    EXPECT_EQ(s->glassML(), 250);
    EXPECT_EQ(s->reminderMinutes(), 60);
    EXPECT_EQ(s->quietStartHour(), 6);
    EXPECT_EQ(s->quietEndHour(), 22);
    EXPECT_TRUE(s->useOunces());
    EXPECT_TRUE(s->remindersOn()) << "only a boolean turns reminders off";

    // The setters write back to the same keys in defaults.
    s->setGlassML(300);
    s->setRemindersOn(false);
    EXPECT_EQ(defaults.intValue("hydration.glass"), 300);
    EXPECT_EQ(defaults.boolValue("hydration.remind"), false);
}

TEST_F(HydrationStoreTest, ASettingOutsideItsRangeFallsBackWithOneLogLine)
{
    // A hand-edited glass of -250, 0 or 2^32 used to make every glass from
    // the command line fail.
    const struct {
        const char* key;
        double value;
        int (HydrationStore::*read)() const;
        int fallback;
    } cases[] = {
        {"hydration.glass", -250, &HydrationStore::glassML, 250},
        {"hydration.glass", 0, &HydrationStore::glassML, 250},
        {"hydration.glass", 4294967296.0, &HydrationStore::glassML, 250},
        {"hydration.glass", 5001, &HydrationStore::glassML, 250},
        {"hydration.goal", 0, &HydrationStore::goalML, 2500},
        {"hydration.goal", 1e300, &HydrationStore::goalML, 2500},
        {"hydration.interval", -60, &HydrationStore::reminderMinutes, 60},
        {"hydration.quietStart", 24, &HydrationStore::quietStartHour, 8},
        {"hydration.quietEnd", 25, &HydrationStore::quietEndHour, 22},
    };
    // Each case starts from defaults holding only its one bad key, with a fresh capture so only
    // this store's log lines are counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + std::string(" = ") + std::to_string(c.value));
        defaults.values = {{c.key, c.value}};
        const vantrel::SystemLog::Capture caseLog;
        auto s = make();
        // Calls the accessor named in the case through its member pointer.
        EXPECT_EQ(((*s).*c.read)(), c.fallback);
        const QStringList said = caseLog.lines().filter(c.key);
        // Exactly one line names the key; on failure the whole capture is printed.
        ASSERT_EQ(said.size(), 1) << caseLog.lines().join('\n').toStdString();
        EXPECT_TRUE(said[0].endsWith("using its default")) << said[0].toStdString();
        // With the fallback in place, a command-line glass (0 here) must still succeed.
        const vantrel::CommandReply glass = s->logForCommand(0);
        EXPECT_TRUE(glass.ok()) << glass.message.toStdString();
    }
}

TEST_F(HydrationStoreTest, OneDrinkIsAboveZeroAndAtMostFiveLitresFromEveryDoor)
{
    auto s = make();
    // `vantrel water 2147483647` once stored the row and printed a negative total.
    const vantrel::CommandReply huge = s->logForCommand(2147483647);
    EXPECT_EQ(huge.error, vantrel::CommandReply::Error::InvalidArgument);
    EXPECT_EQ(huge.message, "One drink is at most 5000 ml (5 L), not 2147483647 ml");
    EXPECT_EQ(s->logForCommand(-3).message, "The amount must be above zero, not -3 ml");
    // log() keeps the same range: 5001 and 0 return false and leave neither a total nor an undo,
    // while 5000 itself is accepted.
    EXPECT_FALSE(s->log(5001));
    EXPECT_FALSE(s->log(0));
    EXPECT_FALSE(s->canUndo()) << "nothing to take back";
    EXPECT_EQ(s->todayML(), 0);
    EXPECT_TRUE(s->log(5000));
    EXPECT_EQ(s->todayML(), 5000);

}

// What the tab's amount field and `vantrel water` make of a typed amount: a
// bare number is in the unit shown, a suffix says its own.
TEST_F(HydrationStoreTest, TypedAmountsInTheUnitShown)
{
    auto s = make();
    // Ounces convert at about 29.57 ml and round. 8 oz is 236.6, so 237 ml; 169 oz is 4997.9, so
    // 4998; 170 oz is about 5027 and over the cap. Millilitre fractions are dropped, so 12.7 gives
    // 12, and 0.2 would be 0 and is refused.
    const struct {
        const char* typed;
        bool oz;
        int ml; // 0: none
        const char* problem;
    } cases[] = {
        {"", false, 0, ""},
        {"330", false, 330, ""},
        {"330ml", false, 330, ""},
        {" 330 ML ", false, 330, ""},
        {"0.5l", false, 500, ""},
        {"1.5 L", false, 1500, ""},
        {"12.7", false, 12, ""},
        {"8oz", false, 237, ""},
        {"8 fl oz", false, 237, ""},
        {"5 l", false, 5000, ""},
        {"8", true, 237, ""},
        {"250 ml", true, 250, ""},
        {"0.5 l", true, 500, ""},
        {"169", true, 4998, ""},
        // More than one drink can hold.
        {"6l", false, 0, "One drink is at most 5000 ml (5 L), not 6 l"},
        {"99999", false, 0, "One drink is at most 5000 ml (5 L), not 99999 ml"},
        {"170", true, 0, "One drink is at most 169 oz (5 L), not 170 oz"},
        {"5001 ml", true, 0, "One drink is at most 169 oz (5 L), not 5001 ml"},
        {"99999999999999999999", false, 0, "One drink is at most 5000 ml (5 L), not 99999999999999999999 ml"},
        {"-5", false, 0, "The amount must be above zero"},
        {"0", true, 0, "The amount must be above zero"},
        {"0.2", false, 0, "One drink is at least 1 ml"},
        {"a glass", false, 0, "Type an amount such as 250, 250 ml, 0.5 l or 8 oz"},
        {"ml", true, 0, "Type an amount such as 8, 8 oz, 250 ml or 0.5 l"},
    };
    for (const auto& c : cases) {
        // The unit is set per case because a bare number is read in the unit shown: "8" is 237 ml
        // only when ounces are on.
        s->setUseOunces(c.oz);
        SCOPED_TRACE(std::string(c.typed) + (c.oz ? " (ounces)" : " (millilitres)"));
        // An empty text parses to 0 with no problem. So a 0 from parseCustomAmount alone does not
        // mark an error, and amountProblem tells the two apart.
        EXPECT_EQ(s->parseCustomAmount(c.typed), c.ml);
        // The cap is stated in the chosen unit (169 oz), while the refused amount keeps the unit
        // it was typed in, as in "not 5001 ml".
        EXPECT_EQ(s->amountProblem(c.typed), c.problem);
    }
}

// `vantrel water 99999` is refused; `vantrel water 8` with ounces chosen is
// 8 oz, and the answer reads in ounces.
TEST_F(HydrationStoreTest, TheCommandLineTypesAsTheTabDoes)
{
    auto s = make();
    // 99999 is refused before writing, so today stays at 0.
    const vantrel::CommandReply huge = s->logTypedForCommand("99999");
    EXPECT_EQ(huge.error, vantrel::CommandReply::Error::InvalidArgument);
    EXPECT_EQ(huge.message, "One drink is at most 5000 ml (5 L), not 99999 ml");
    EXPECT_EQ(s->todayML(), 0);

    // An empty amount logs the configured glass, 250 ml by default.
    const vantrel::CommandReply glass = s->logTypedForCommand("");
    ASSERT_TRUE(glass.ok());
    EXPECT_EQ(glass.value.toMap().value("loggedMl"), 250);
    EXPECT_EQ(glass.value.toMap().value("logged"), "250 ml");

    s->setUseOunces(true);
    const vantrel::CommandReply eight = s->logTypedForCommand("8");
    ASSERT_TRUE(eight.ok()) << eight.message.toStdString();
    const QVariantMap answer = eight.value.toMap();
    EXPECT_EQ(answer.value("loggedMl"), 237);
    // 250 + 237 = 487. In ounces that is 16.5, shown as 16, and the 2500 ml goal is 84.5, shown as
    // 85.
    EXPECT_EQ(answer.value("todayMl"), 487);
    EXPECT_EQ(answer.value("logged"), "8 oz");
    EXPECT_EQ(answer.value("today"), "16 oz");
    EXPECT_EQ(answer.value("goal"), "85 oz");
    // A suffix overrides the unit shown, so 250ml stays 250 ml with ounces on.
    EXPECT_EQ(s->logTypedForCommand("250ml").value.toMap().value("loggedMl"), 250);
}

// Any of today's drinks can be taken out long after the undo button has
// gone, and put back for ten seconds after.
TEST_F(HydrationStoreTest, TodaysDrinksCanEachBeRemovedAndPutBack)
{
    drink(local(2025, 3, 11, 23, 50), 400); // yesterday: not listed
    drink(local(2025, 3, 12, 8, 5), 300);
    drink(local(2025, 3, 12, 9, 30), 200);
    auto s = make();
    // Logged at 15:00. The 30 minutes that follow close its undo, so only removal can take it
    // back.
    ASSERT_TRUE(s->log(250)); // 15:00
    clock.advance(30min);
    ASSERT_FALSE(s->canUndo());

    // Warning mode reports model inconsistencies during the removals and restores as warnings
    // instead of aborting the test.
    QAbstractItemModelTester tester(s->todayEntriesModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // As the list shows them.
    auto entries = [&] {
        QStringList shown;
        const vantrel::RowListModel& rows = *s->todayEntriesModel();
        for (int row = 0; row < rows.count(); ++row)
            shown << rows.get(row, "time").toString() + " " + rows.get(row, "amount").toString();
        return shown;
    };
    const QLocale locale;
    auto at = [&](int h, int m) {
        // Builds the expected time from the locale's short format with any seconds taken out.
        QString format = locale.timeFormat(QLocale::ShortFormat);
        format.remove(":ss");
        return locale.toString(QTime(h, m), format);
    };
    EXPECT_EQ(entries(), (QStringList{at(15, 0) + " 250 ml", at(9, 30) + " 200 ml", at(8, 5) + " 300 ml"}));
    s->setUseOunces(true);
    // 250, 200 and 300 ml are 8.5, 6.8 and 10.1 oz, listed rounded as 8, 7 and 10.
    EXPECT_EQ(entries(), (QStringList{at(15, 0) + " 8 oz", at(9, 30) + " 7 oz", at(8, 5) + " 10 oz"}));
    s->setUseOunces(false);

    // Index 1 is the 9:30 drink of 200 ml. Removing it leaves 300 + 250 = 550.
    const qint64 morning = s->todayEntries()[1].id;
    QSignalSpy removedChanged(s.get(), &HydrationStore::removedChanged);
    ASSERT_TRUE(s->removeEntry(morning));
    EXPECT_EQ(s->todayML(), 550);
    EXPECT_EQ(entries(), (QStringList{at(15, 0) + " 250 ml", at(8, 5) + " 300 ml"}));
    EXPECT_TRUE(s->canRestore());
    EXPECT_EQ(s->removedText(), "Removed 200 ml from " + at(9, 30));
    EXPECT_EQ(removedChanged.count(), 1);

    // Nine seconds is still inside the ten-second restore window.
    clock.advance(9s);
    s->restoreRemoved();
    EXPECT_FALSE(s->canRestore());
    EXPECT_EQ(s->todayML(), 750);
    EXPECT_EQ(entries().value(1), at(9, 30) + " 200 ml") << "back at the time it was drunk";

    // The way back closes after ten seconds.
    ASSERT_TRUE(s->removeEntry(s->todayEntries()[0].id));
    // Ten seconds after removing the 250 ml it can't be restored, so the total stays at 300 + 200
    // = 500.
    clock.advance(10s);
    EXPECT_FALSE(s->canRestore());
    EXPECT_EQ(s->removedText(), "");
    s->restoreRemoved();
    EXPECT_EQ(s->todayML(), 500);

    // The drink just logged: its undo button has nothing left to take back.
    ASSERT_TRUE(s->log(100));
    ASSERT_TRUE(s->removeEntry(s->todayEntries()[0].id));
    EXPECT_FALSE(s->canUndo());
    EXPECT_EQ(s->todayML(), 500);
}

TEST_F(HydrationStoreTest, ADrinkThatCannotBeRemovedStaysListedAndSaysWhy)
{
    drink(local(2025, 3, 12, 8, 5), 300);
    auto s = make();
    // query_only makes every write fail, so the delete is refused and the drink stays listed.
    db->queue().exec("PRAGMA query_only = ON");
    EXPECT_FALSE(s->removeEntry(s->todayEntries()[0].id));
    EXPECT_EQ(s->todayEntriesModel()->count(), 1);
    EXPECT_FALSE(s->canRestore());
    EXPECT_TRUE(s->writes().problem().startsWith("Couldn't remove the drink")) << s->writes().problem().toStdString();
    EXPECT_FALSE(s->removeEntry(12345)) << "not one of today's";
}

// The reminder's button says what it logs, in the unit the tab shows.
TEST_F(HydrationStoreTest, TheReminderNamesTheGlassInTheUnitShown)
{
    auto s = make();
    s->setUseOunces(true);
    // The notifier gets a category whose button names the glass as 8 oz, since 250 ml rounds to 8.
    s->fireReminder("Time for a glass of water.");
    ASSERT_EQ(notifier.categories.size(), 1);
    EXPECT_EQ(notifier.categories[0], HydrationStore::reminderButtons("8 oz"));
    EXPECT_EQ(notifier.categories[0].actions.value(0).title, "Log a glass (8 oz)");
    EXPECT_EQ(notifier.posted.value(0).category, "HYDRATION");
}

TEST_F(HydrationStoreTest, StreaksCountGoalMetDays)
{
    // Met on 7 to 11 March; today's 1000 ml is still under the 2500 goal.
    metDaysBefore(5);
    drink(local(2025, 3, 12, 9), 1000);
    auto s = make();
    EXPECT_EQ(s->todayML(), 1000);
    EXPECT_EQ(s->streak(), 5) << "an unfinished today neither extends nor breaks it";
    EXPECT_EQ(s->bestStreak(), 5);
    EXPECT_EQ(s->week()[1].ml, 2500);
    // Index 0 is 6 March, the day before the earliest met day.
    EXPECT_EQ(s->week()[0].ml, 0) << "six days ago is outside the run";

    QSignalSpy totals(s.get(), &HydrationStore::totalsChanged);
    // 1500 ml brings today to 2500, which meets the goal and makes both streaks six.
    s->log(1500);
    EXPECT_EQ(s->streak(), 6);
    EXPECT_EQ(s->bestStreak(), 6);
    EXPECT_GE(totals.count(), 1);

    // A higher goal takes the days below it out of both streaks at once.
    s->setGoalML(3000);
    // Every met day held exactly 2500 ml, below 3000, so both streaks drop to zero.
    EXPECT_EQ(s->streak(), 0);
    EXPECT_EQ(s->bestStreak(), 0);
    EXPECT_EQ(defaults.intValue("hydration.goal"), 3000);
}

TEST_F(HydrationStoreTest, TheNinetyDayWindow)
{
    // The 120 met days reach past the window, so only the days inside it are counted.
    metDaysBefore(120);
    {
        auto s = make();
        EXPECT_EQ(s->streak(), 90);
        EXPECT_EQ(s->bestStreak(), 90);
    }
    // With today met as well, the best streak counts today plus the 90 days before it.
    drink(local(2025, 3, 12, 9), 2500);
    auto s = make();
    EXPECT_EQ(s->streak(), 90);
    EXPECT_EQ(s->bestStreak(), 91) << "the window holds 91 days";
}

TEST_F(HydrationStoreTest, DaysFollowTheLocalCalendarAcrossTheClockChange)
{
    // 23:30 local on the day the clocks went forward is 03:30 UTC the next day.
    clock.setNow(local(2025, 3, 10, 8));
    // By local date this 2500 ml falls on 9 March, week()[5], and gives the one-day streak; the
    // 0:30 drink counts for today.
    drink(local(2025, 3, 9, 23, 30), 2500);
    drink(local(2025, 3, 10, 0, 30), 700);
    auto s = make();
    EXPECT_EQ(s->todayML(), 700);
    EXPECT_EQ(s->week()[5].ml, 2500);
    EXPECT_EQ(s->streak(), 1);
}

TEST_F(HydrationStoreTest, UndoWithinSixSecondsRemovesExactlyTheDrinkJustLogged)
{
    auto s = make();
    s->log(250);
    s->log(300);
    // Five seconds after the last log, undo is still offered, and it takes back only the 300 ml.
    clock.advance(5s);
    EXPECT_TRUE(s->canUndo());
    s->undoLast();
    EXPECT_EQ(s->todayML(), 250);
    EXPECT_FALSE(s->canUndo());

    s->log(400);
    // After seven seconds the undo has lapsed, so undoLast() changes nothing: 250 + 400 = 650.
    clock.advance(7s);
    EXPECT_FALSE(s->canUndo());
    s->undoLast();
    EXPECT_EQ(s->todayML(), 650);

    s->log(0);
    s->log(-5);
    EXPECT_FALSE(s->canUndo()) << "nothing logged, nothing to undo";
}

// A glass that cannot be written offers no Undo, says why in the tab, and
// is written (in order, with the ones after it) once the file takes writes.
TEST_F(HydrationStoreTest, AFailedLogOffersNoUndoAndIsKeptUntilItLands)
{
    auto s = make();
    s->log(250);
    clock.advance(10s);
    // Every write fails from here until query_only is turned off.
    db->queue().exec("PRAGMA query_only = ON");
    EXPECT_FALSE(s->log(500));
    EXPECT_FALSE(s->canUndo()) << "nothing of this glass to take back";
    EXPECT_EQ(s->todayML(), 250);
    EXPECT_EQ(s->writes().problem(),
              "Couldn't save the water yet — the data file is read-only. It is kept and tried again.");
    ASSERT_EQ(hydrationLog().size(), 1);
    EXPECT_TRUE(hydrationLog()[0].startsWith("Hydration: couldn't save the water; kept it to try again (1 waiting): "
                                             "attempt to write a readonly database"))
        << hydrationLog()[0].toStdString();
    // The failed glass has no undo, so this must not take away the 250 ml logged before it.
    s->undoLast();
    EXPECT_EQ(s->todayML(), 250) << "the earlier drink stays";

    clock.advance(1s);
    const auto reply = s->logForCommand(300);
    EXPECT_EQ(reply.error, vantrel::CommandReply::Error::Failed);
    EXPECT_EQ(reply.message,
              "The water could not be saved yet (the data file is read-only); Vantrel keeps it and tries again");

    // Writes work again, so the kept 500 and 300 can land on the next retry.
    db->queue().exec("PRAGMA query_only = OFF");
    QSignalSpy totals(s.get(), &HydrationStore::totalsChanged);
    clock.advance(HydrationStore::undoWindow); // the first retry is due 5 s after the failure
    // 250 + 500 + 300 = 1050.
    EXPECT_EQ(s->todayML(), 1050);
    EXPECT_GE(totals.count(), 1);
    EXPECT_EQ(s->writes().problem(), "");
    EXPECT_FALSE(s->canUndo()) << "a glass that landed later is not offered for Undo";
    // Ordering by id shows the retried rows were written in the order they were logged.
    const auto amounts = db->queue().execAndGet("SELECT group_concat(amountML) FROM "
                                                "(SELECT amountML FROM hydrationLog ORDER BY id)").getString();
    EXPECT_EQ(amounts, "250,500,300") << "in the order they were logged";
}

TEST_F(HydrationStoreTest, PaceAndQuietHours)
{
    auto s = make();
    // By default quiet hours are before 8 and from 22 on. Pace is the share of that 14-hour span
    // gone by: 15:00 gives 7/14 = 0.5, and 21:59 gives 839/840.
    struct Case {
        int h, m;
        bool quiet;
        double pace;
    } cases[] = {{7, 59, true, 0.0}, {8, 0, false, 0.0}, {15, 0, false, 0.5}, {21, 59, false, 13.0 / 14 + 59.0 / 840},
                 {22, 0, true, 1.0}, {23, 30, true, 1.0}};
    for (const auto& c : cases) {
        clock.setNow(local(2025, 3, 12, c.h, c.m));
        EXPECT_EQ(s->inQuietHours(), c.quiet) << c.h << ":" << c.m;
        EXPECT_NEAR(s->pace(), c.pace, 1e-9) << c.h << ":" << c.m;
    }
    // Nothing wraps past midnight: an end before the start makes every hour quiet.
    s->setQuietEndHour(6);
    clock.setNow(local(2025, 3, 12, 12));
    EXPECT_TRUE(s->inQuietHours());
}

TEST_F(HydrationStoreTest, TheReminderTextFollowsThePace)
{
    // At 15:00 the pace is 0.5, so 1250 of the 2500 goal counts as on pace, while 1000 is below it
    // and gets the behind wording.
    for (const auto& [ml, text] : {std::pair{1000, "You're behind pace today. Time for a glass."},
                                   std::pair{1250, "Time for a glass of water."}}) {
        notifier.posted.clear();
        // Each round empties the table so only its own drink counts.
        db->queue().exec("DELETE FROM hydrationLog");
        drink(local(2025, 3, 12, 6), ml); // before the reminder day, so the interval has passed
        clock.setNow(local(2025, 3, 12, 14, 59));
        // Built at 14:59, so the store's first check a minute later lands at 15:00.
        auto s = make();
        clock.advance(60s); // the first check, at 15:00
        ASSERT_EQ(notifier.posted.size(), 1) << ml;
        EXPECT_EQ(notifier.posted[0].body, text) << ml;
    }
}

TEST_F(HydrationStoreTest, TheGuardsApplyInOrder)
{
    auto s = make();
    // Moves the clock without running the store's own one-minute check.
    auto later = [&](int seconds) { clock.setNow(clock.now().addSecs(seconds)); };
    // Returns only the lines this one check wrote.
    auto check = [&] {
        const qsizetype before = hydrationLog().size();
        s->checkReminder();
        return hydrationLog().mid(before);
    };

    // Each guard is met with all earlier ones passing, which fixes the order: reminders off, quiet
    // hours, snooze, idle, focus, then the time since the last drink.
    s->setRemindersOn(false);
    EXPECT_EQ(check(), QStringList{"Hydration: reminders off"});
    s->setRemindersOn(true);
    clock.setNow(local(2025, 3, 12, 22, 30));
    EXPECT_EQ(check(), QStringList{"Hydration: quiet hours"});
    clock.setNow(local(2025, 3, 12, 15));
    s->snooze(15);
    EXPECT_EQ(check(), QStringList{"Hydration: snoozed"});
    later(15 * 60);
    // 412.9 seconds of idle is written as whole seconds, 412.
    idle.seconds = 412.9;
    EXPECT_EQ(check(), QStringList{"Hydration: idle 412s"});
    idle.seconds = 0;
    s->setFocusRunning(true);
    EXPECT_EQ(check(), QStringList{"Hydration: focus running"});
    s->setFocusRunning(false);
    s->log(250);
    later(10 * 60);
    // 600 s since the drink is under the 60-minute interval. sinceReminder reads the largest int
    // because no reminder has fired yet.
    EXPECT_EQ(check(), QStringList{"Hydration: waiting, sinceLog=600s sinceReminder=2147483647s"});
    // A full hour has now passed since the drink, so the reminder fires.
    later(50 * 60);
    const QStringList fired = check();
    EXPECT_EQ(fired, (QStringList{"Hydration: firing reminder",
                                  "Hydration: notification auth status = 2 (2 = authorized, 1 = denied, 0 = not asked)"}))
        << "nothing about delivery before the server answers";
    // The delivery line is only written once the notifier answers.
    notifier.answerPosts(true);
    EXPECT_EQ(hydrationLog().last(), "Hydration: notification delivered to the system");
    EXPECT_TRUE(s->reminderDue());

    // Held until a drink or a snooze.
    later(3 * 3600);
    EXPECT_EQ(check(), QStringList{"Hydration: reminder already due"});
    s->snooze(15);
    EXPECT_FALSE(s->reminderDue());
    EXPECT_EQ(check(), QStringList{"Hydration: snoozed"});
    // Sixteen minutes after a 15-minute snooze, and more than an hour after the last reminder, the
    // reminder fires again.
    later(16 * 60);
    EXPECT_EQ(check().value(0), "Hydration: firing reminder") << "an interval has passed since the last reminder";
}

TEST_F(HydrationStoreTest, DeliveryIsLoggedWhenTheServerAnswers)
{
    auto s = make();
    struct Case {
        bool delivered;
        const char* error;
        const char* line;
    } cases[] = {{true, "", "Hydration: notification delivered to the system"},
                 {false, "The name is not activatable", "Hydration: notification failed: The name is not activatable"}};
    for (const auto& c : cases) {
        // The auth-status line is the last one written until the answer arrives.
        s->fireReminder("Time for a glass of water.");
        EXPECT_TRUE(hydrationLog().last().startsWith("Hydration: notification auth status")) << "not before the answer";
        notifier.answerPosts(c.delivered, c.error);
        EXPECT_EQ(hydrationLog().last(), c.line);
    }
    EXPECT_TRUE(s->reminderDue()) << "a failed post still holds reminders back until a log or snooze";
}

TEST_F(HydrationStoreTest, TheDayMovesOnAtLocalMidnight)
{
    clock.setNow(local(2025, 3, 12, 23));
    // Rebuilt so the DayClock starts from 23:00 instead of SetUp's 15:00.
    day = std::make_unique<vantrel::DayClock>(clock);
    auto s = make();
    s->setRemindersOn(false);
    s->log(2600);
    ASSERT_EQ(s->todayML(), 2600);
    QSignalSpy totals(s.get(), &HydrationStore::totalsChanged);

    clock.advance(1h);
    // Crossing midnight emits totalsChanged exactly once.
    EXPECT_EQ(totals.count(), 1);
    EXPECT_EQ(s->todayML(), 0);
    EXPECT_EQ(s->week()[5].ml, 2600) << "yesterday";
    EXPECT_EQ(s->week()[6].ml, 0);
    EXPECT_EQ(s->week()[6].label, QLocale().dayName(4, QLocale::ShortFormat)); // Thursday
    EXPECT_EQ(s->streak(), 1) << "an unfinished today keeps yesterday's run";

    // The morning's reminder judges today's pace, not yesterday's total.
    clock.advance(10h);
    s->setRemindersOn(true);
    s->checkReminder();
    // At 10:00 today's 0 ml is behind pace, so the behind wording is posted.
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].body, "You're behind pace today. Time for a glass.");
}

TEST_F(HydrationStoreTest, AReminderLeftUnansweredYesterdayDoesNotSilenceToday)
{
    clock.setNow(local(2025, 3, 12, 20, 59, 30));
    // Rebuilt at 20:59:30, so the first check a minute later runs at 21:00, before quiet hours
    // begin.
    day = std::make_unique<vantrel::DayClock>(clock);
    auto s = make();
    clock.advance(60s);
    ASSERT_EQ(notifier.posted.size(), 1) << "the 21:00 reminder";
    ASSERT_TRUE(s->reminderDue());

    // Jumps in one step to 7:59 on 13 March, crossing midnight while still in quiet hours.
    clock.advance(Clock::Duration(clock.now().msecsTo(local(2025, 3, 13, 7, 59))));
    EXPECT_FALSE(s->reminderDue()) << "cleared at midnight";
    EXPECT_EQ(notifier.posted.size(), 1) << "quiet hours";
    // 8:01 is past the end of quiet hours.
    clock.advance(2min);
    EXPECT_EQ(notifier.posted.size(), 2) << "the first check of the reminder day fires";
}

TEST_F(HydrationStoreTest, LoggingAnswersADueReminderButZeroDoesNot)
{
    auto s = make();
    s->fireReminder("Time for a glass of water.");
    // log(0) is refused, so the reminder stays due.
    s->log(0);
    EXPECT_TRUE(s->reminderDue());
    s->log(250);
    EXPECT_FALSE(s->reminderDue());
}

TEST_F(HydrationStoreTest, FormatAndPercent)
{
    auto s = make();
    // Below 1000 ml the text is whole millilitres; from 1000 it is litres with one decimal. In
    // ounces 2500 ml is 84.5, shown as 85.
    struct Case {
        int ml;
        bool oz;
        const char* text;
    } cases[] = {{250, false, "250 ml"}, {999, false, "999 ml"}, {1000, false, "1.0 L"}, {2500, false, "2.5 L"},
                 {250, true, "8 oz"},    {2500, true, "85 oz"}};
    for (const auto& c : cases) {
        s->setUseOunces(c.oz);
        EXPECT_EQ(s->format(c.ml), c.text) << c.ml;
    }
    QAbstractItemModelTester tester(s->weekModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // 3900 of 2500 is 156%, but both the text and progress are expected to stop at 150%.
    s->log(3900);
    EXPECT_EQ(s->percentText(), "150%");
    EXPECT_DOUBLE_EQ(s->progress(), 1.5);
    EXPECT_TRUE(s->weekModel()->get(6, "metGoal").toBool());
    // Raising the goal to 5000 makes today unmet without changing its 3900 ml.
    s->setGoalML(5000);
    EXPECT_FALSE(s->weekModel()->get(6, "metGoal").toBool()) << "the goal, not the drinks, changed";
    EXPECT_EQ(s->weekModel()->get(6, "ml").toInt(), 3900);
}

} // namespace

namespace {

TEST_F(HydrationStoreTest, OffersMillilitresPerLocalDayAndItsGoalToOtherTools)
{
    // Adds the goal to whatever defaults already hold, before the store is built.
    defaults.values.insert("hydration.goal", 3000);
    drink(local(2025, 3, 8, 0, 10), 100);
    drink(local(2025, 3, 9, 23, 30), 2000); // after the clocks went forward
    drink(local(2025, 3, 9, 23, 50), 500);
    drink(local(2025, 3, 10, 0, 30), 700);
    drink(local(2025, 3, 11, 0, 0), 900);
    auto s = make();
    // The feature's daily values read through this store: totals per local day, the goal, and
    // amounts written in the chosen unit.
    const auto values = vantrel::test::dailyValuesOf<vantrel::HydrationFeature>(s.get());
    using Days = QMap<QDate, qint64>;
    // 9 March adds the 23:30 and 23:50 drinks to make 2500; the 0:30 drink is 10 March's; 11 March
    // is outside the range.
    EXPECT_EQ(values.perDay(vantrel::dailyvalue::waterMillilitres, QDate(2025, 3, 8), QDate(2025, 3, 10)),
              (Days{{QDate(2025, 3, 8), 100}, {QDate(2025, 3, 9), 2500}, {QDate(2025, 3, 10), 700}}));
    EXPECT_EQ(values.on(vantrel::dailyvalue::waterMillilitres, QDate(2025, 3, 7)), 0);
    EXPECT_EQ(values.goal(vantrel::dailyvalue::waterMillilitres), 3000);
    s->setGoalML(2000);
    // The goal follows setGoalML without fetching the values again.
    EXPECT_EQ(values.goal(vantrel::dailyvalue::waterMillilitres), 2000);
    // Written for people in the unit they chose.
    EXPECT_EQ(values.shown(vantrel::dailyvalue::waterMillilitres, 2500), "2.5 L");
    s->setUseOunces(true);
    EXPECT_EQ(values.shown(vantrel::dailyvalue::waterMillilitres, 2500), "85 oz");
}

} // namespace
