/*
 * Tests the calorie tracking store, its profile form, locale-aware number parsing and the budget
 * arithmetic that needs no database. The fixture sets a manual clock to a fixed local time. It
 * opens a test database in a temporary directory and wraps the same clock in a DayClock, and each
 * test then builds a store over those three. Helpers write meals, budget snapshots and aborting
 * triggers straight into SQLite, so a store already built sees them only after it reloads. Time
 * moves only through the manual clock: setNow jumps, and advance runs whatever is due, such as the
 * midnight rollover and retries of queued writes.
 */
#include "FeatureOver.h"
#include "TestDatabase.h"
#include "CalorieProfiles.h"
#include "ManualClock.h"
#include "features/calories/CaloriesFeature.h"
#include "features/calories/CaloriesStore.h"
#include "features/calories/ProfileForm.h"
#include "platform/DayClock.h"
#include "shared/DateTimeText.h"
#include "shared/NumberText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using vantrel::CaloriesStore;
using vantrel::ProfileForm;
using Profile = CaloriesStore::Profile;

namespace {

// Uses Qt::LocalTime, so every date here is read in the machine's local zone; the clock-change
// tests rely on that zone shifting as the fixture comment says.
QDateTime local(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// The examples' man: resting 1748.75, maintenance 2405; losing 0.5 kg a
// week gives a budget of 1855.
Profile man(double weightKg = 80, double goalKg = 70, double pace = -0.5)
{
    // The profile starts on 1 January 2025 at 08:00, so meals before that never count (see
    // SnapshotsKeepPastBudgets).
    return vantrel::test::exampleProfile(weightKg, goalKg, pace, local(2025, 1, 1, 8));
}

// Today is Wednesday 12 March 2025, 15:00 in New York, three days after the
// clocks went forward.
class CaloriesStoreTest : public testing::Test {
protected:
    // The clock is set first because both the database and the DayClock are built over it and may
    // read the time as they start.
    void SetUp() override
    {
        clock.setNow(local(2025, 3, 12, 15));
        db = vantrel::test::openDatabase(dir.path(), clock);
        day = std::make_unique<vantrel::DayClock>(clock);
    }
    // The store borrows the database, clock and DayClock by reference; all three are fixture
    // members, so they outlive any store made inside a test.
    std::unique_ptr<CaloriesStore> make()
    {
        return std::make_unique<CaloriesStore>(*db, clock, *day);
    }
    // Bypasses the store, so a store that already exists sees the meal only after refresh() or a
    // call that reloads, such as saveProfile. The time is written in the same text form the store
    // uses.
    void eat(const QDateTime& when, qint64 kcal, const QString& name = "Lunch")
    {
        SQLite::Statement insert(db->queue(), "INSERT INTO meal (name, kcal, loggedAt) VALUES (?, ?, ?)");
        insert.bind(1, name.toStdString());
        insert.bind(2, static_cast<int64_t>(kcal));
        insert.bind(3, vantrel::DateTimeText::format(when).toStdString());
        insert.exec();
    }
    // kcal eaten at noon on each of the n days before today.
    void eatDaysBefore(int n, qint64 kcal)
    {
        // Starts at 1 so today never gets a meal; with n = 14 it fills exactly the days the
        // average reads.
        for (int i = 1; i <= n; ++i)
            eat(local(2025, 3, 12, 12).addDays(-i), kcal);
    }
    void snapshot(const QString& day, qint64 budget)
    {
        // The day is the 'yyyy-MM-dd' text the budget table keys on.
        db->queue().exec(QString("INSERT INTO calorieBudget (day, budget) VALUES ('%1', %2)").arg(day).arg(budget).toStdString());
    }
    qint64 count(const char* table)
    {
        return db->queue().execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt64();
    }
    // Makes every write to the table fail from now on.
    void failWrites(const char* table)
    {
        // One BEFORE trigger per operation aborts the statement, so reads still work and only
        // writes fail.
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            db->queue().exec(QString("CREATE TRIGGER fail_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                 .arg(table, op).toStdString());
    }

    // Declared first so it is destroyed last: the database closes before its directory is removed.
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::DayClock> day;
};

// Budget is maintenance plus pace × 7700 / 7 kcal, with a floor of 1000. For example, 2405 − 0.5 ×
// 1100 = 1855. The woman's raw 1427 − 825 = 602 is held at 1000.
TEST(CalorieProfile, MaintenanceAndBudget)
{
    struct Case {
        Profile profile;
        qint64 maintenance, raw, budget;
    };
    Profile woman = man(55, 50, -0.75);
    woman.sex = "female";
    woman.age = 40;
    woman.heightCm = 160;
    woman.activity = 1.2;
    Profile other = woman;
    other.sex = "Male"; // only "male" exactly counts as male
    for (const auto& [p, maintenance, raw, budget] : {
             Case{man(), 2405, 1855, 1855},
             Case{man(80, 90, 0.5), 2405, 2955, 2955},
             Case{man(80, 80, 0), 2405, 2405, 2405},
             Case{woman, 1427, 602, 1000},
             Case{other, 1427, 602, 1000},
         }) {
        SCOPED_TRACE(p.sex.toStdString() + " " + std::to_string(p.paceKgPerWeek));
        EXPECT_EQ(p.maintenance(), maintenance);
        EXPECT_EQ(p.rawBudget(), raw);
        EXPECT_EQ(p.budget(), budget);
    }
}

// Reached means the weight is at or past the goal in the pace's direction; a pace of 0 never
// counts as reached, even at the goal.
TEST_F(CaloriesStoreTest, GoalReachedFollowsTheDirectionOfThePace)
{
    auto s = make();
    EXPECT_FALSE(s->goalReached()) << "no profile";
    struct Case {
        double weight, goal, pace;
        bool reached;
    };
    for (const auto& [weight, goal, pace, reached] : {Case{70, 70, -0.5, true}, Case{70.1, 70, -0.5, false},
                                                      Case{80, 80, 0.25, true}, Case{79, 80, 0.25, false},
                                                      Case{70, 70, 0, false}}) {
        s->saveProfile(man(weight, goal, pace));
        EXPECT_EQ(s->goalReached(), reached) << weight << " to " << goal << " at " << pace;
    }
}

// QLocale counts days from Monday = 1, so 3 is Wednesday (today, the last bar) and 4 is Thursday,
// six days before it.
TEST_F(CaloriesStoreTest, NothingLogged)
{
    auto s = make();
    EXPECT_TRUE(s->week().empty()) << "no profile, no week";
    s->saveProfile(man());
    ASSERT_EQ(s->week().size(), 7u);
    for (const auto& bar : s->week())
        EXPECT_FALSE(bar.logged);
    EXPECT_EQ(s->week()[6].label, QLocale().dayName(3, QLocale::ShortFormat)); // Wednesday
    EXPECT_EQ(s->week()[0].label, QLocale().dayName(4, QLocale::ShortFormat));
    EXPECT_EQ(s->weekDeficit(), 0);
    EXPECT_EQ(s->allTimeDeficit(), 0);
    EXPECT_EQ(s->avgDailyDeficit(), 0);
    EXPECT_EQ(s->loggedDays(), 0);
    EXPECT_FALSE(s->projectedGoalDate());
    EXPECT_EQ(s->projectionText(), "log a few more days to project");
}

// Two days ago (bar 4) and yesterday (bar 5) both have budget 2000, so the line is 800. 799 is
// logged but incomplete. 800 counts, for a deficit of 2000 − 800 = 1200, and that one complete day
// is also the average.
TEST_F(CaloriesStoreTest, ADayIsCompleteFromFortyPercentOfItsBudget)
{
    snapshot("2025-03-10", 2000);
    snapshot("2025-03-11", 2000);
    eat(local(2025, 3, 10, 12), 799); // 39.95 %
    eat(local(2025, 3, 11, 12), 800); // exactly 40 %
    eat(local(2025, 3, 12, 9), 1855); // today, complete but unfinished
    auto s = make();
    s->saveProfile(man());

    const auto& w = s->week();
    EXPECT_TRUE(w[4].logged);
    EXPECT_FALSE(w[4].complete);
    EXPECT_TRUE(w[5].complete);
    EXPECT_TRUE(w[6].complete) << "today's bar still says so";
    EXPECT_EQ(w[6].kcal, 1855);
    EXPECT_EQ(s->loggedDays(), 2) << "today never counts";
    EXPECT_EQ(s->incompleteDays(), 1);
    EXPECT_EQ(s->weekDeficit(), 1200);
    EXPECT_EQ(s->allTimeDeficit(), 1200);
    EXPECT_EQ(s->avgDailyDeficit(), 1200);
    EXPECT_EQ(s->dayKcal(), 1855);
}

// The first save happens on the 11th and writes that day's snapshot of 1855. The save on the 12th
// writes 2405 − 275 = 2130 for today. The 10th has no snapshot, so it takes the current 2130.
TEST_F(CaloriesStoreTest, SnapshotsKeepPastBudgets)
{
    clock.setNow(local(2025, 3, 11, 20));
    auto s = make();
    s->saveProfile(man()); // yesterday's snapshot: 1855
    eat(local(2025, 3, 11, 12), 1500);
    eat(local(2025, 3, 10, 12), 1500); // no snapshot: follows the current budget
    eat(local(2024, 12, 31, 12), 1500); // before the start: never counts

    clock.setNow(local(2025, 3, 12, 15));
    s->saveProfile(man(80, 70, -0.25)); // 2130 from today on
    EXPECT_EQ(db->queue().execAndGet("SELECT budget FROM calorieBudget WHERE day = '2025-03-12'").getInt64(), 2130);
    EXPECT_EQ(db->queue().execAndGet("SELECT budget FROM calorieBudget WHERE day = '2025-03-11'").getInt64(), 1855);
    EXPECT_EQ(s->weekDeficit(), (1855 - 1500) + (2130 - 1500));
    EXPECT_EQ(s->loggedDays(), 2);

    // 2405 − 825 = 1580 overwrites today's row. The 10th, still without a snapshot, moves to 1580
    // with it, and the 11th keeps 1855.
    s->saveProfile(man(80, 70, -0.75)); // 1580 now; today's snapshot follows
    EXPECT_EQ(db->queue().execAndGet("SELECT budget FROM calorieBudget WHERE day = '2025-03-12'").getInt64(), 1580);
    EXPECT_EQ(s->weekDeficit(), (1855 - 1500) + (1580 - 1500));
}

TEST_F(CaloriesStoreTest, TheAverageTakesTheFourteenNewestCompleteDays)
{
    auto s = make();
    s->saveProfile(man()); // 1855 a day
    // Days 1 to 14 eat 1355, a deficit of 500 against 1855; days 15 to 20 eat 855, a deficit of
    // 1000.
    for (int i = 1; i <= 20; ++i) // the oldest six eat less: a bigger deficit
        eat(local(2025, 3, 12, 12).addDays(-i), i <= 14 ? 1355 : 855);
    // Needed because the meals went in behind the store's back.
    s->refresh();
    EXPECT_EQ(s->avgDailyDeficit(), 500);
    EXPECT_EQ(s->allTimeDeficit(), 14 * 500 + 6 * 1000);
    // Of the week's seven bars, today is unfinished, which leaves six past days at 500 each.
    EXPECT_EQ(s->weekDeficit(), 6 * 500);
    EXPECT_EQ(s->loggedDays(), 20);

    // Deficits of 100, 100 and 101 give 301 over three complete days, and integer division drops
    // the remainder.
    db->queue().exec("DELETE FROM meal");
    eat(local(2025, 3, 11, 12), 1855 - 100);
    eat(local(2025, 3, 10, 12), 1855 - 100);
    eat(local(2025, 3, 9, 12), 1855 - 101);
    s->refresh();
    EXPECT_EQ(s->avgDailyDeficit(), 100) << "301 / 3, truncated";
}

TEST_F(CaloriesStoreTest, TheProjection)
{
    struct Case {
        double weight, goal, pace;
        qint64 eaten; // on each of the 14 days before today, against 1855
        std::optional<int> days;
    };
    // Days to goal are goal distance × 7700 / average deficit. For example, 10 × 7700 / 500 = 154,
    // and 1 × 7700 / 140 = 55. A surplus while losing, no deficit, or a goal already reached gives
    // no date.
    for (const auto& [weight, goal, pace, eaten, days] : {
             Case{80, 70, -0.5, 1355, 154},                // 10 kg at 500 a day: 154.0 days
             Case{80, 70, -0.5, 1835, std::nullopt},        // 20 a day: 3850 days, too far
             Case{80, 70, -0.5, 1855, std::nullopt},        // no deficit
             Case{80, 70, -0.5, 2000, std::nullopt},        // a surplus while losing
             Case{70, 70, -0.5, 1355, std::nullopt},        // already there
             Case{80, 81, 0.5, 1995, 55},                   // gaining 1 kg at 140 over a day
         }) {
        SCOPED_TRACE(std::to_string(weight) + " eating " + std::to_string(eaten));
        // The fixture runs SetUp once for all cases, so meals are cleared; saving a profile
        // replaces the one kept from the previous case.
        db->queue().exec("DELETE FROM meal");
        auto s = make();
        s->saveProfile(man(weight, goal, pace));
        const qint64 budget = man(weight, goal, pace).budget();
        // Eats this case's budget minus (1855 − eaten), so the daily deficit is 1855 − eaten
        // whatever the case's weight and pace.
        eatDaysBefore(14, eaten - 1855 + budget);
        s->refresh();
        if (days)
            EXPECT_EQ(s->projectedGoalDate(), QDate(2025, 3, 12).addDays(*days));
        else
            EXPECT_FALSE(s->projectedGoalDate());
    }
}

TEST_F(CaloriesStoreTest, ProjectionAndDeficitTexts)
{
    auto s = make();
    s->saveProfile(man());
    eatDaysBefore(14, 1355);
    s->refresh();
    // 154 days after 12 March is 13 August 2025, shown as day and month.
    EXPECT_EQ(s->projectionText(), "goal around " + QLocale().toString(QDate(2025, 8, 13), "d MMM"));
    // The 14 past days have no snapshots, so their deficits follow each newly saved budget without
    // a refresh.
    s->saveProfile(man(120, 70, -0.5));
    // 50 kg at 2404 − 1355 = 1049 a day: 367 days, shown as month and year.
    EXPECT_EQ(s->projectionText(), "goal around " + QLocale().toString(QDate(2026, 3, 14), "MMM yyyy"));
    s->saveProfile(man(70, 70, -0.5));
    EXPECT_EQ(s->projectionText(), "goal reached 🎉");

    // A deficit shows with U+2212, a surplus with '+', and zero counts as a deficit.
    EXPECT_EQ(CaloriesStore::formatDeficit(3850), QString::fromUtf8("\u22123850 kcal"));
    EXPECT_EQ(CaloriesStore::formatDeficit(-770), "+770 kcal");
    EXPECT_EQ(CaloriesStore::formatDeficit(0), QString::fromUtf8("\u22120 kcal"));
    // 3850 / 7700 = 0.5 kg, and 770 / 7700 = 0.1 kg the other way.
    EXPECT_EQ(s->deficitWeight(3850), "≈ 0.5 kg lost");
    EXPECT_EQ(s->deficitWeight(-770), "≈ 0.1 kg gained");
    auto imperial = man();
    imperial.useImperial = true;
    s->saveProfile(imperial);
    // 0.5 kg × 2.20462 = 1.1 lb; 80 kg is 176.4 lb.
    EXPECT_EQ(s->deficitWeight(3850), "≈ 1.1 lb lost");
    EXPECT_EQ(s->formatWeight(80), "176.4 lb");
}

TEST_F(CaloriesStoreTest, NavigationStopsAtToday)
{
    auto s = make();
    // Labels read Today, Yesterday, and otherwise "ddd d MMM" in the current locale.
    EXPECT_EQ(s->dayLabel(), "Today");
    s->shiftDay(1);
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 12));
    s->shiftDay(-1);
    EXPECT_EQ(s->dayLabel(), "Yesterday");
    s->shiftDay(1);
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 12));
    s->shiftDay(-2);
    EXPECT_EQ(s->dayLabel(), QLocale().toString(QDate(2025, 3, 10), "ddd d MMM"));
    // From the 10th, +3 would land on the 13th. The move is refused whole rather than clamped to
    // today.
    s->shiftDay(3);
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 10)) << "past today: nothing happens";
    s->showToday();
    EXPECT_TRUE(s->selectedIsToday());
}

TEST_F(CaloriesStoreTest, MealsOnAPastDayTakeTheTimeOfDayNow)
{
    auto s = make();
    s->shiftDay(-1);
    // On a past day the meal takes the selected date with the current time of day, and the name is
    // trimmed.
    s->logMeal("  Soup \n", 300);
    ASSERT_EQ(s->dayMeals().size(), 1u);
    EXPECT_EQ(s->dayMeals()[0].name, "Soup");
    // Stored and returned in UTC, so the test compares against the local 15:00 converted.
    EXPECT_EQ(s->dayMeals()[0].loggedAt, local(2025, 3, 11, 15).toUTC());
    s->showToday();
    EXPECT_TRUE(s->dayMeals().empty());

    // 2:30 does not exist on the day the clocks went forward: the next valid time.
    clock.setNow(local(2025, 3, 12, 2, 30));
    s->shiftDay(-3);
    ASSERT_EQ(s->selectedDay(), QDate(2025, 3, 9));
    s->logMeal("Toast", 200);
    ASSERT_EQ(s->dayMeals().size(), 1u);
    const QDateTime at = s->dayMeals()[0].loggedAt.toLocalTime();
    EXPECT_EQ(at.date(), QDate(2025, 3, 9));
    EXPECT_EQ(at.time(), QTime(3, 0));
}

// A blank name becomes "Meal". Zero and 40000 kcal are refused, and maxMealKcal itself is
// accepted: 300 + maxMealKcal = 20300.
TEST_F(CaloriesStoreTest, MealRules)
{
    auto s = make();
    s->logMeal("   ", 300);
    // Gives the next meal a later time, so the newest-first order of dayMeals is fixed: [0] is the
    // Feast and [1] is the renamed blank.
    clock.advance(1min);
    s->logMeal("Nothing", 0);
    s->logMeal("Typo", 40000);
    s->logMeal("Feast", CaloriesStore::maxMealKcal);
    ASSERT_EQ(s->dayMeals().size(), 2u);
    EXPECT_EQ(s->dayMeals()[1].name, "Meal");
    EXPECT_EQ(s->dayKcal(), 20300);

    const auto meal = s->dayMeals()[1];
    // Editing trims the name but keeps the meal's original time.
    s->update(meal, " Porridge ", 350);
    EXPECT_EQ(s->dayMeals()[1].name, "Porridge");
    EXPECT_EQ(s->dayMeals()[1].kcal, 350);
    EXPECT_EQ(s->dayMeals()[1].loggedAt, meal.loggedAt);
    s->update(s->dayMeals()[1], "Porridge", 0);
    s->update(s->dayMeals()[1], "Porridge", 20001);
    EXPECT_EQ(s->dayMeals()[1].kcal, 350) << "refused";

    // The id goes in as a double, the form it takes when called from QML.
    s->deleteMeal(double(*s->dayMeals()[0].id));
    ASSERT_EQ(s->dayMeals().size(), 1u);
    EXPECT_EQ(s->dayKcal(), 350);
}

// Three spellings of Meal share the default name and make no chip. The çorba spellings count 3 and
// the äpfel spellings count 2, while A to E and Pizza count 1 each. Six chips fit, and among the
// singles the newest come first. Pizza (6 March) and A (7 March) drop out.
TEST_F(CaloriesStoreTest, ChipsGroupNamesInAnyCase)
{
    eat(local(2025, 3, 1, 8), 300, "Meal");
    eat(local(2025, 3, 1, 9), 300, "meal");
    eat(local(2025, 3, 1, 9), 300, "MEAL");
    eat(local(2025, 3, 2, 8), 150, "Çorba");
    eat(local(2025, 3, 3, 8), 180, "çorba"); // the newest of the three names the chip
    eat(local(2025, 3, 2, 9), 90, "ÇORBA");
    eat(local(2025, 3, 4, 8), 95, "Äpfel");
    eat(local(2025, 3, 5, 8), 96, "äpfel");
    eat(local(2025, 3, 6, 8), 500, "Pizza");
    // A to D share one time, and the expected D, C, B order shows a later insert ranking first.
    for (const char* name : {"A", "B", "C", "D"})
        eat(local(2025, 3, 7, 8), 10, name);
    eat(local(2025, 3, 8, 8), 10, "E"); // A and Pizza fall off the end
    auto s = make();

    std::vector<std::pair<QString, qint64>> chips;
    for (const auto& c : s->chips())
        chips.emplace_back(c.name, c.kcal);
    const std::vector<std::pair<QString, qint64>> expected = {
        {"çorba", 180}, {"äpfel", 96}, {"E", 10}, {"D", 10}, {"C", 10}, {"B", 10}};
    EXPECT_EQ(chips, expected) << "by count, then the newest; never the default name";
    // Chip equality ignores case, including non-ASCII letters, and ignores the energy.
    EXPECT_EQ(CaloriesStore::Chip({"Çorba", 1}), CaloriesStore::Chip({"çorba", 2}));
}

TEST_F(CaloriesStoreTest, TheShownDayFollowsMidnight)
{
    auto s = make();
    s->saveProfile(man());
    // Advancing across midnight lets the DayClock fire. A store showing today moves to the new
    // day, and its week ends on Thursday.
    clock.setNow(local(2025, 3, 12, 23, 59));
    clock.advance(2min); // the day clock fires at midnight
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 13));
    EXPECT_EQ(s->week()[6].label, QLocale().dayName(4, QLocale::ShortFormat));
    s->logMeal("Midnight snack", 200);
    EXPECT_EQ(s->dayKcal(), 200);
    // SQLite's 'localtime' modifier confirms the stored UTC time falls on the 13th locally.
    EXPECT_EQ(db->queue().execAndGet("SELECT date(loggedAt, 'localtime') FROM meal").getString(), "2025-03-13");

    // Someone looking at an older day keeps looking at it.
    s->shiftDay(-2);
    clock.setNow(local(2025, 3, 13, 23, 59));
    clock.advance(2min);
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 11));
    EXPECT_EQ(s->dayLabel(), QLocale().toString(QDate(2025, 3, 11), "ddd d MMM"));
}

// Today is the 10th, so bars 4, 5 and 6 are the 8th, 9th and 10th. A meal belongs to the local
// calendar date, not to a fixed 24-hour span.
TEST_F(CaloriesStoreTest, DaysAcrossTheClockChange)
{
    clock.setNow(local(2025, 3, 10, 15)); // Monday after the change on Sunday at 2:00
    auto s = make();
    s->saveProfile(man());
    eat(local(2025, 3, 8, 23, 30), 1000);  // Saturday night, standard time
    eat(local(2025, 3, 9, 0, 30), 1000);   // Sunday, before the change
    eat(local(2025, 3, 9, 23, 30), 1000);  // Sunday night, daylight time
    eat(local(2025, 3, 10, 0, 15), 1000);  // Monday
    s->refresh();
    EXPECT_EQ(s->week()[4].kcal, 1000);
    EXPECT_EQ(s->week()[5].kcal, 2000);
    EXPECT_EQ(s->week()[6].kcal, 1000);
    s->shiftDay(-1);
    EXPECT_EQ(s->dayKcal(), 2000) << "the 23-hour day holds both of its meals";

    // Back in November the day has 25 hours.
    clock.setNow(local(2025, 11, 3, 12));
    eat(local(2025, 11, 2, 0, 30), 700);
    eat(local(2025, 11, 2, 23, 45), 700);
    s->showToday();
    s->shiftDay(-1);
    EXPECT_EQ(s->dayKcal(), 1400);
}

// A new weigh-in is written only when the weight differs from the stored one by more than 0.01 kg.
// The profile row is updated in place, keeping id 1.
TEST_F(CaloriesStoreTest, SavingTheProfileAddsAWeighInOnlyForANewWeight)
{
    auto s = make();
    s->saveProfile(man(80));
    EXPECT_EQ(count("weightLog"), 1) << "the first weight";
    EXPECT_EQ(count("calorieProfile"), 1);
    s->saveProfile(man(80.005));
    EXPECT_EQ(count("weightLog"), 1) << "within 0.01 kg";
    s->saveProfile(man(79.5));
    EXPECT_EQ(count("weightLog"), 2);
    EXPECT_EQ(count("calorieProfile"), 1);
    EXPECT_EQ(s->profile()->id, 1);
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 79.5);
}

// The weigh-in and the profile are saved together: when the weigh-in write aborts, the goal change
// is not kept either.
TEST_F(CaloriesStoreTest, AFailedWeighInKeepsTheOldProfileToo)
{
    auto s = make();
    s->saveProfile(man(80));
    failWrites("weightLog");
    s->saveProfile(man(78, 65));
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 80);
    EXPECT_DOUBLE_EQ(s->profile()->goalKg, 70);
    EXPECT_EQ(count("weightLog"), 1);
}

// Weights outside 20 to 400 kg are refused, and 400 itself is accepted. The one weigh-in left is
// the one the first profile save wrote.
TEST_F(CaloriesStoreTest, WeighIns)
{
    auto s = make();
    s->saveProfile(man(80));
    s->logWeight(19.9);
    s->logWeight(400.1);
    EXPECT_EQ(s->weights().size(), 1u);
    // Each hour step gives the next weigh-in a distinct, later time, so "last" is well defined.
    clock.advance(1h);
    s->logWeight(400);
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 400);
    clock.advance(1h);
    s->logWeight(79);
    ASSERT_EQ(s->weights().size(), 3u);
    EXPECT_DOUBLE_EQ(s->weights().back().kg, 79);

    // Removing the newest weigh-in sets the profile weight to the one before it.
    s->deleteLastWeight();
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 400) << "the weigh-in before becomes the weight";
    s->deleteLastWeight();
    s->deleteLastWeight();
    EXPECT_TRUE(s->weights().empty());
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 80) << "the only weigh-in gone: the weight stays";
    EXPECT_EQ(s->lastWeightHelp(), "");
}

TEST_F(CaloriesStoreTest, RemovingTheLastWeighInRemovesTheOneShown)
{
    auto s = make();
    s->saveProfile(man(80));
    clock.advance(1h);
    s->logWeight(79);
    // The help text names the newest weigh-in the store has loaded, with its weight to one decimal
    // and its local date.
    EXPECT_EQ(s->lastWeightHelp(), "Remove last weigh-in (79.0 kg, " + QLocale().toString(QDate(2025, 3, 12), "d MMM yyyy") + ")");
    // A weigh-in the list has not shown yet, newer than the one named.
    db->queue().exec("INSERT INTO weightLog (kg, loggedAt) VALUES (78, '2025-03-12 22:00:00.000')");
    // The store removes the weigh-in it named (79), not the newer 78 written behind its back; the
    // reload then shows 80 and 78.
    s->deleteLastWeight();
    ASSERT_EQ(s->weights().size(), 2u);
    EXPECT_DOUBLE_EQ(s->weights()[0].kg, 80);
    EXPECT_DOUBLE_EQ(s->weights()[1].kg, 78);

    // A removal that failed leaves everything, and the next try names the same one.
    failWrites("weightLog");
    s->deleteLastWeight();
    EXPECT_EQ(count("weightLog"), 2);
    EXPECT_EQ(s->weights().back().kg, 78);
}

// Clears all four tables, drops the profile and returns the selection to today even though a past
// day was shown.
TEST_F(CaloriesStoreTest, ResetForgetsEverything)
{
    auto s = make();
    s->saveProfile(man());
    s->logMeal("Soup", 300);
    s->shiftDay(-1);
    s->resetAll();
    EXPECT_FALSE(s->hasProfile());
    EXPECT_TRUE(s->selectedIsToday());
    for (const char* table : {"meal", "weightLog", "calorieBudget", "calorieProfile"})
        EXPECT_EQ(count(table), 0) << table;
}

// With a file that takes no writes: a meal and a weigh-in are kept and
// written later, in order; an edit or the profile form says it failed (the
// view keeps what was typed); deleting all calorie data drops what waits.
TEST_F(CaloriesStoreTest, MealsAndWeighInsThatCannotBeSavedAreKeptAndFormsSayTheyFailed)
{
    auto s = make();
    s->saveProfile(man(80));
    s->logMeal("Soup", 300);
    // query_only makes SQLite reject every write on this connection while reads go on.
    db->queue().exec("PRAGMA query_only = ON");
    // Returns false, but the meal is queued, and so is the weigh-in below; both count towards the
    // "2 entries" in the message.
    EXPECT_FALSE(s->logMeal("Toast", 250));
    s->logWeight(79);
    EXPECT_EQ(s->dayKcal(), 300) << "not shown before it is written";
    EXPECT_EQ(s->writes().problem(),
              "Couldn't save 2 entries yet — the data file is read-only. They are kept and tried again.");
    // Edits and profile saves are not queued: they fail at once and replace the problem text.
    EXPECT_FALSE(s->updateMeal(double(*s->dayMeals()[0].id), "Tomato soup", 320));
    EXPECT_FALSE(s->saveProfile(man(80, 60)));
    EXPECT_EQ(s->writes().problem(), "Couldn't save the profile — the data file is read-only.");

    db->queue().exec("PRAGMA query_only = OFF");
    // Once writes are allowed, advancing the clock lets the queue retry: 300 + 250 = 550, and the
    // queued weigh-in sets the weight to 79.
    clock.advance(5s);
    EXPECT_EQ(s->dayKcal(), 550);
    EXPECT_DOUBLE_EQ(s->profile()->weightKg, 79);
    EXPECT_DOUBLE_EQ(s->profile()->goalKg, 70) << "the failed form changed nothing";

    db->queue().exec("PRAGMA query_only = ON");
    s->logMeal("Cake", 400);
    db->queue().exec("PRAGMA query_only = OFF");
    // Resetting also discards the queued Cake, so the retry after the next minute writes nothing.
    s->resetAll();
    clock.advance(1min);
    EXPECT_EQ(count("meal"), 0) << "the waiting meal went with the rest";
}

// Each day in the range that has meals maps to 1 if its total is at or under its budget, and to 0
// if over. Days without meals are absent, and today counts. The 10th uses its snapshot of 1500,
// and the 11th falls back to the current 1855.
TEST_F(CaloriesStoreTest, UnderBudgetDaysForOtherTools)
{
    auto s = make();
    const QMap<QDate, qint64> none;
    EXPECT_EQ(s->underBudgetDays(QDate(2025, 3, 1), QDate(2025, 3, 12)), none) << "no profile yet";
    s->saveProfile(man()); // today's snapshot: 1855
    snapshot("2025-03-10", 1500);
    eat(local(2025, 3, 10, 12), 1600); // over its own budget
    eat(local(2025, 3, 11, 12), 1800); // no snapshot: within the current one
    eat(local(2025, 3, 12, 9), 1855);  // today so far, exactly at it
    eat(local(2025, 3, 1, 9), 100);    // outside the range
    const QMap<QDate, qint64> expected = {
        {QDate(2025, 3, 10), 0}, {QDate(2025, 3, 11), 1}, {QDate(2025, 3, 12), 1}};
    EXPECT_EQ(s->underBudgetDays(QDate(2025, 3, 5), QDate(2025, 3, 12)), expected);
    const QMap<QDate, qint64> one = {{QDate(2025, 3, 11), 1}};
    EXPECT_EQ(s->underBudgetDays(QDate(2025, 3, 11), QDate(2025, 3, 11)), one);

    // Other tools ask through the registry.
    const auto values = vantrel::test::dailyValuesOf<vantrel::CaloriesFeature>(s.get());
    EXPECT_EQ(values.perDay(vantrel::dailyvalue::underCalorieBudget, QDate(2025, 3, 5), QDate(2025, 3, 12)), expected);
    EXPECT_EQ(values.on(vantrel::dailyvalue::underCalorieBudget, QDate(2025, 3, 10)), 0);
}

// The locale's separator and a plain point are both read as decimal marks, and surrounding spaces
// are trimmed. So "1.234" is 1.234 even in German, and "72,5" is refused in English rather than
// read as 725. Empty text, words and "inf" give nothing; negatives parse, and ranges are left to
// callers.
TEST(NumberText, ReadsTheUsersLanguageAndThePoint)
{
    using vantrel::NumberText::parseDecimal;
    using vantrel::NumberText::parseWhole;
    const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* text;
        const QLocale& locale;
        std::optional<double> value;
    };
    for (const auto& [text, locale, value] : {
             Case{"72,5", german, 72.5}, Case{"72.5", german, 72.5}, Case{" 72.5 ", english, 72.5},
             Case{"72,5", english, std::nullopt}, Case{"1.234", german, 1.234}, Case{"abc", english, std::nullopt},
             Case{"", english, std::nullopt}, Case{"inf", english, std::nullopt}, Case{"-3", english, -3.0}}) {
        EXPECT_EQ(parseDecimal(QString(text), locale), value) << text << " in " << locale.name().toStdString();
    }
    // Whole numbers refuse fractions, exponents and group separators.
    EXPECT_EQ(parseWhole(u"250", english), 250);
    EXPECT_EQ(parseWhole(u"-5", english), -5);
    EXPECT_EQ(parseWhole(u"12.5", english), std::nullopt);
    EXPECT_EQ(parseWhole(u"1e3", english), std::nullopt);
    EXPECT_EQ(parseWhole(u"1,000", english), std::nullopt);
}

// --- the profile form -------------------------------------------------------------

class ProfileFormTest : public CaloriesStoreTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because make() needs the database and the DayClock. The
        // derived store member is destroyed before them.
        CaloriesStoreTest::SetUp();
        store = make();
    }
    std::unique_ptr<CaloriesStore> store;
};

// Without a stored profile the form starts from defaults: 75 kg towards 70 kg at −0.5 kg a week,
// so 2336 − 550 = 1786.
TEST_F(ProfileFormTest, TheDefaultsPreviewTheExample)
{
    ProfileForm form;
    form.setStore(store.get());
    EXPECT_FALSE(form.existing());
    EXPECT_TRUE(form.canSave());
    EXPECT_EQ(form.maintenance(), 2336);
    EXPECT_EQ(form.budget(), 1786);
    EXPECT_EQ(form.toGoal(), "5.0 kg");
    EXPECT_EQ(form.hint(), "");

    ASSERT_TRUE(form.save());
    ASSERT_TRUE(store->hasProfile());
    // A new profile starts at the current clock time.
    EXPECT_EQ(store->profile()->startedAt, clock.now());
    EXPECT_EQ(store->profile()->budget(), 1786);
}

TEST_F(ProfileFormTest, EachFieldSaysWhatIsWrongWithIt)
{
    struct Case {
        const char* field;
        const char* text;
        const char* problemOf; // the field that says so, "" for none
        QString problem;
        QString hint;
    };
    // Each case sets one field through its Qt property on a fresh form. The problem text is read
    // from the "<field>Problem" property. A goal that contradicts the pace is only a hint and does
    // not block saving. A goal 0.005 kg from the 75 kg default gives no hint.
    for (const auto& [field, text, problemOf, problem, hint] : {
             Case{"age", "9", "age", "Age must be from 10 to 100.", ""},
             Case{"age", "101", "age", "Age must be from 10 to 100.", ""},
             Case{"age", "abc", "age", "Enter your age in whole years.", ""},
             Case{"age", "30.5", "age", "Enter your age in whole years.", ""},
             Case{"heightCm", "99", "height", "Height must be from 100 to 250 cm.", ""},
             Case{"heightCm", "-165", "height", "Height must be from 100 to 250 cm.", ""},
             Case{"heightCm", "x", "height", "Enter your height in centimetres.", ""},
             Case{"weight", "0", "weight", "Weight must be from 20 to 400 kg.", ""},
             Case{"weight", "-70", "weight", "Weight must be from 20 to 400 kg.", ""},
             Case{"weight", "heavy", "weight", "Enter your weight as a number.", ""},
             Case{"goal", "500", "goal", "Goal must be from 20 to 400 kg.", ""},
             Case{"goal", "80", "", "", "Your goal is above your weight, but the pace is set to lose."},
             Case{"goal", "75.005", "", "", ""},
         }) {
        SCOPED_TRACE(std::string(field) + " = " + text);
        ProfileForm form;
        form.setStore(store.get());
        form.setProperty(field, QString(text));
        EXPECT_EQ(form.firstProblem(), problemOf);
        if (*problemOf) {
            EXPECT_EQ(form.property((std::string(problemOf) + "Problem").c_str()).toString(), problem);
        }
        EXPECT_EQ(form.hint(), hint);
        EXPECT_EQ(form.canSave(), !*problemOf);
        if (*problemOf) {
            EXPECT_FALSE(form.save());
        }
    }
    EXPECT_FALSE(store->hasProfile()) << "nothing saved";

    // All at once: each says its own, the first first, and a weight that is
    // no weight says nothing of the pace.
    ProfileForm many;
    many.setStore(store.get());
    many.setAge("abc");
    many.setHeightCm("-165");
    many.setWeight("0");
    EXPECT_EQ(many.firstProblem(), "age");
    EXPECT_EQ(many.ageProblem(), "Enter your age in whole years.");
    EXPECT_EQ(many.heightProblem(), "Height must be from 100 to 250 cm.");
    EXPECT_EQ(many.weightProblem(), "Weight must be from 20 to 400 kg.");
    EXPECT_EQ(many.goalProblem(), "");
    EXPECT_EQ(many.hint(), "");
    many.setAge("30");
    EXPECT_EQ(many.firstProblem(), "height");

    // In pounds and feet, in those units.
    ProfileForm imperial;
    imperial.setStore(store.get());
    imperial.setImperial(true);
    imperial.setHeightFt("2");
    imperial.setWeight("1000");
    EXPECT_EQ(imperial.heightProblem(), "Height must be from 3 ft 4 in to 8 ft 2 in.");
    EXPECT_EQ(imperial.weightProblem(), "Weight must be from 44.1 to 881.8 lb.");
    imperial.setHeightIn("nine");
    EXPECT_EQ(imperial.heightProblem(), "Enter your height in feet and inches.");

    // With the default 75 kg towards 70 kg, a positive pace contradicts the goal.
    ProfileForm gaining;
    gaining.setStore(store.get());
    gaining.setPace(0.25);
    EXPECT_EQ(gaining.hint(), "Your goal is below your weight, but the pace is set to gain.");

    // The inputs of the woman in MaintenanceAndBudget: a raw 602 is held at the 1000 floor, and
    // the hint says so.
    ProfileForm floor;
    floor.setStore(store.get());
    floor.setSex("female");
    floor.setAge("40");
    floor.setHeightCm("160");
    floor.setWeight("55");
    floor.setGoal("50");
    floor.setActivity(1.2);
    floor.setPace(-0.75);
    EXPECT_EQ(floor.budget(), 1000);
    EXPECT_EQ(floor.hint(), "Budget is held at 1000 kcal, the minimum. A slower pace would match your numbers better.");
}

// The default 175 cm is 5 ft 8.9 in, shown as 5 ft 9 in, and 75 kg shows as 165.3 lb.
TEST_F(ProfileFormTest, SwitchingUnitsConvertsWithoutDrift)
{
    ProfileForm form;
    form.setStore(store.get());
    form.setImperial(true);
    EXPECT_EQ(form.heightFt(), "5");
    EXPECT_EQ(form.heightIn(), "9");
    EXPECT_EQ(form.heightCm(), "175");
    EXPECT_EQ(form.weight(), "165.3");
    EXPECT_EQ(form.goal(), "154.3");
    EXPECT_EQ(form.toGoal(), "11.0 lb");

    // Switching units converts only text that parses; "lots" is left as it is. Switching back to
    // the unit it was typed in restores the typed text, not a round trip through kilograms.
    form.setWeight("165.35");
    form.setGoal("lots");
    form.setImperial(false);
    EXPECT_EQ(form.weight(), "75.0");
    EXPECT_EQ(form.goal(), "lots") << "text that is no number stays";
    EXPECT_EQ(form.heightCm(), "175");
    form.setImperial(true);
    EXPECT_EQ(form.weight(), "165.35") << "as typed";
    EXPECT_NEAR(*form.weightKg(), 165.35 / 2.20462, 1e-9);

    // 6 ft 0 in is 182.88 cm, rounded to 183.
    form.setHeightFt("6");
    form.setHeightIn("0");
    form.setImperial(false);
    EXPECT_EQ(form.heightCm(), "183");
    EXPECT_DOUBLE_EQ(form.heightInCm(), 183);
}

TEST_F(ProfileFormTest, PaceLabelsInBothUnits)
{
    ProfileForm form;
    // The tester only warns when the model breaks the item-model contract, so failures show up as
    // warnings, not aborts.
    QAbstractItemModelTester tester(form.paceOptionsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // As the menu shows them.
    auto labels = [&] {
        QStringList list;
        for (int row = 0; row < form.paceOptionsModel()->count(); ++row)
            list << form.paceOptionsModel()->get(row, "label").toString();
        return list;
    };
    EXPECT_EQ(labels(), QStringList({"Lose 0.75 kg/wk", "Lose 0.5 kg/wk", "Lose 0.25 kg/wk", "Maintain",
                                     "Gain 0.25 kg/wk", "Gain 0.5 kg/wk"}));
    form.setImperial(true);
    // 0.75, 0.5 and 0.25 kg × 2.20462 round to 1.7, 1.1 and 0.6 lb.
    EXPECT_EQ(labels(), QStringList({"Lose 1.7 lb/wk", "Lose 1.1 lb/wk", "Lose 0.6 lb/wk", "Maintain", "Gain 0.6 lb/wk",
                                     "Gain 1.1 lb/wk"}));
}

TEST_F(ProfileFormTest, EditingKeepsTheStartAndAnUntouchedWeight)
{
    // 72.46 kg shows as 159.7 lb, or as 72.5 in kilograms.
    Profile p = man(72.46, 65);
    p.useImperial = true;
    store->saveProfile(p);
    ASSERT_EQ(count("weightLog"), 1);

    ProfileForm form;
    form.setStore(store.get());
    EXPECT_TRUE(form.existing());
    EXPECT_TRUE(form.imperial());
    EXPECT_EQ(form.weight(), "159.7");
    EXPECT_EQ(form.age(), "30");
    EXPECT_EQ(form.heightFt(), "5");
    form.setImperial(false);
    EXPECT_EQ(form.weight(), "72.5");
    form.setAge("31");
    // An untouched weight field keeps the stored 72.46 rather than the rounded 72.5 it shows, so
    // no weigh-in is added. The start time is kept, and the unit choice is saved.
    ASSERT_TRUE(form.save());
    EXPECT_EQ(count("weightLog"), 1) << "the weight shown rounded is still the stored one";
    EXPECT_DOUBLE_EQ(store->profile()->weightKg, 72.46);
    EXPECT_EQ(store->profile()->age, 31);
    EXPECT_EQ(store->profile()->startedAt, p.startedAt);
    EXPECT_FALSE(store->profile()->useImperial);

    ProfileForm typed;
    typed.setStore(store.get());
    // 72.0 differs from 72.46 by more than 0.01 kg, so a second weigh-in is written.
    typed.setWeight("72.0");
    ASSERT_TRUE(typed.save());
    EXPECT_EQ(count("weightLog"), 2);
    EXPECT_DOUBLE_EQ(store->profile()->weightKg, 72.0);
}

TEST_F(CaloriesStoreTest, LabelsInTheUsersLanguage)
{
    const QLocale before;
    // The default locale is process-wide. It is restored right after the labels are read, so later
    // tests see the original.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto s = make();
    s->saveProfile(man());
    s->shiftDay(-2);
    const QString monday = s->dayLabel();
    const QString wednesday = s->week()[6].label;
    QLocale::setDefault(before);
    EXPECT_EQ(wednesday, "Mi.");
    EXPECT_EQ(monday, "Mo. 10 März");
}

// --- the lists the tab shows ----------------------------------------------------

// Logging, editing and deleting change the rows they touch: the meal being
// looked at keeps its place, and a chip keeps its row when its energy does.
TEST_F(CaloriesStoreTest, MealsAndChipsChangeRowByRow)
{
    auto s = make();
    ASSERT_TRUE(s->saveProfile(man()));
    // Both testers check every row signal the models emit during the test.
    QAbstractItemModelTester meals(s->dayMealsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester chips(s->chipsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    s->logMeal("Oats", 350);
    clock.advance(1min);
    s->logMeal("Soup", 200);
    auto* model = s->dayMealsModel();
    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(model->get(0, "name").toString(), "Soup") << "newest first";
    // A persistent index follows Oats through the inserts and removals. It lands on row 2 once Tea
    // goes on top, and on row 1 after Tea is deleted. No reset means the model used row-level
    // signals.
    const QPersistentModelIndex oats(model->index(1));
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);

    clock.advance(1min);
    s->logMeal("Tea", 5);
    EXPECT_EQ(oats.row(), 2);
    // dayMeals is newest first, so [2] is Oats once Tea is logged.
    ASSERT_TRUE(s->updateMeal(s->dayMeals()[2].id.value_or(0), "Oats", 400));
    EXPECT_EQ(oats.data(model->roleNames().key("kcal")).toDouble(), 400);
    s->deleteMeal(s->dayMeals()[0].id.value_or(0));
    EXPECT_EQ(oats.row(), 1);
    EXPECT_EQ(resets.count(), 0);

    const int soupChip = s->chipsModel()->indexOf("name", "Soup");
    ASSERT_GE(soupChip, 0);
    const QPersistentModelIndex soup(s->chipsModel()->index(soupChip));
    clock.advance(1min);
    // Because the chip matches without regard to case, its row is updated in place with the newer
    // name and energy.
    s->logMeal("soup", 250); // the same chip, newer energy and case
    EXPECT_EQ(soup.data(s->chipsModel()->roleNames().key("kcal")).toDouble(), 250);
    EXPECT_EQ(soup.data(s->chipsModel()->roleNames().key("name")).toString(), "soup");

    // The chart's lists, today last.
    EXPECT_EQ(s->weekLabels().size(), 7);
    // Tea was deleted, which leaves Oats at 400, Soup at 200 and soup at 250 today.
    EXPECT_EQ(s->weekKcal().at(6), 400 + 200 + 250);
    EXPECT_EQ(s->weightKgs(), QList<double>{80});
}

// --- the figures, without a database ---------------------------------------------

TEST(CaloriesBudgetTest, DeficitsCountFinishedDaysThatReachTheirShare)
{
    using namespace vantrel::calories;
    const QDate today(2025, 3, 12);
    const auto jd = [&](int daysBack) { return today.addDays(-daysBack).toJulianDay(); };
    // Budgets 2000 kept for three days; the others take the current 1800.
    const ByDay budgets{{jd(1), 2000}, {jd(2), 2000}, {jd(8), 2000}};
    const ByDay totals{{jd(0), 3000}, {jd(1), 1500}, {jd(2), 700}, {jd(3), 2000}, {jd(8), 1000}};
    const Deficits d = deficits(today, totals, budgets, 1800);
    EXPECT_EQ(d.loggedDays, 4) << "today is not finished";
    EXPECT_EQ(d.incompleteDays, 1) << "700 is under 40 % of 2000";
    EXPECT_EQ(d.week, 500 - 200);
    EXPECT_EQ(d.allTime, 500 - 200 + 1000);
    EXPECT_EQ(d.avgDaily, (500 - 200 + 1000) / 3);

    const std::vector<DayBar> week = weekBars(today, totals, budgets, 1800);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week[6].kcal, 3000);
    // Sparse means a finished day with meals that stays under 40 % of its budget; bar 4 is day 2's
    // 700.
    EXPECT_TRUE(sparse(week[4])) << "two days ago";
    EXPECT_FALSE(sparse(week[3]) || sparse(week[2])) << "a day without meals is no sparse day";
    EXPECT_FALSE(sparse(DayBar{6, "", 10, true, false})) << "today may still fill up";

    auto p = man(80, 70, -0.5);
    // 10 kg × 7700 / 770 = 100 days; a deficit of 1 kcal would need 77000 days.
    EXPECT_EQ(projectedGoalDate(p, 770, today), today.addDays(100)) << "10 kg at 7700 kcal each";
    EXPECT_FALSE(projectedGoalDate(p, -770, today)) << "moving away from the goal";
    EXPECT_FALSE(projectedGoalDate(p, 1, today)) << "too far out";
    // Losing towards 70, a weight of 69 is already past the goal.
    p.weightKg = 69;
    EXPECT_TRUE(goalReached(p));
}

TEST(CaloriesBudgetTest, ChipsAreTheMostUsedNamesInAnyCase)
{
    using namespace vantrel::calories;
    // The default name "Meal" makes no chip whatever its figures. The two spellings of çorba merge
    // and take the name and energy of the row with the newer date.
    const QList<NameCount> names{{"Çorba", 300, "2025-03-01", 1, 2},  {"çorba", 320, "2025-03-05", 9, 1},
                                 {"Meal", 100, "2025-03-06", 10, 9},  {"Tea", 5, "2025-03-02", 3, 3},
                                 {"Toast", 200, "2025-03-04", 4, 1}};
    const std::vector<Chip> chips = rankChips(names);
    ASSERT_EQ(chips.size(), 3u) << "unnamed meals make no chip";
    EXPECT_EQ(chips[0].name, "çorba") << "three together, named as the newest";
    EXPECT_EQ(chips[0].kcal, 320);
    EXPECT_EQ(chips[1].name, "Tea");
    EXPECT_EQ(chips[2].name, "Toast");
}

} // namespace
