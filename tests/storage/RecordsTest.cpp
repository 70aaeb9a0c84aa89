/*
 * Checks how the habit and calorie record types map to SQLite rows, and some of their plain logic:
 * turning source texts into value ids, matching weekdays against a schedule, and chip equality.
 * Inserts and updates go through the fixture's database connection. Rows come back through fetch,
 * which builds each record with its fromRow. Most round-trip checks compare whole records with ==,
 * so a field that is written but not read back, or read back differently, fails the test.
 */
#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "ManualClock.h"
#include "features/calories/CalorieRecords.h"
#include "features/habits/HabitRecords.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include <SQLiteCpp/Statement.h>

using vantrel::Habit;
using vantrel::HabitLog;
namespace calories = vantrel::calories;

namespace {

class RecordsTest : public vantrel::test::DatabaseFixture {
protected:
    // Returns the connection from the fixture's db->queue(); every write and read in these tests
    // goes through it.
    SQLite::Database& c() { return db->queue(); }

    // Runs the query and builds one Record per row with Record::fromRow, in the order the rows
    // come. Tests that compare vectors add ORDER BY for that reason. An exception thrown by
    // fromRow passes straight out, which the decode test relies on.
    template <class Record>
    std::vector<Record> fetch(const std::string& sql)
    {
        SQLite::Statement q(c(), sql);
        std::vector<Record> rows;
        while (q.executeStep())
            rows.push_back(Record::fromRow(q));
        return rows;
    }
};

TEST_F(RecordsTest, HabitRoundTripsThroughItsRow)
{
    Habit water;
    water.name = "Drink water";
    water.icon = "drop.fill";
    water.color = "#2D9CDB";
    water.schedule = "1111100";
    water.kind = Habit::Kind::Linked;
    water.source = vantrel::dailyvalue::projectMinutes;
    water.sourceCategoryId = 7;
    water.reminderMinutes = 9 * 60 + 30;
    water.sortOrder = 3;
    // The 250 ms make the round trip prove that stored times keep their milliseconds.
    water.createdAt = QDateTime(QDate(2025, 3, 7), QTime(8, 15, 0, 250), Qt::UTC);
    water.insert(c());
    // insert fills in id with the new row's id; ASSERT stops the test before the later
    // dereferences if it did not.
    ASSERT_TRUE(water.id);

    Habit plain; // the new-habit values, with no optionals
    plain.name = "Read";
    plain.createdAt = water.createdAt;
    plain.insert(c());
    // A later insert gets a larger id, which the ORDER BY id fetch below depends on.
    EXPECT_GT(*plain.id, *water.id);

    EXPECT_EQ(fetch<Habit>("SELECT * FROM habit ORDER BY id"), (std::vector<Habit>{water, plain}));

    water.archived = true;
    // Clearing the optional checks that update writes NULL rather than keeping the old reminder.
    water.reminderMinutes.reset();
    EXPECT_TRUE(water.update(c()));
    EXPECT_EQ(fetch<Habit>("SELECT * FROM habit ORDER BY id").front(), water);

    // Stored as the raw texts: the source as the followed value's id.
    EXPECT_EQ(c().execAndGet("SELECT kind || '/' || source FROM habit WHERE id = " + std::to_string(*water.id))
                  .getString(),
              "linked/projects.minutes");
}

// Habits saved before they kept the value's id still read, as that id.
TEST(HabitSource, TheTextsOfTheFirstBuildsReadAsTheValuesIds)
{
    namespace dv = vantrel::dailyvalue;
    // Each raw text is paired with the source it should read as. An empty QString means no source,
    // and nullopt means the text is rejected. Matching is case-sensitive, since "Hydration" fails
    // where "hydration" reads. An unknown dotted id passes through unchanged.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"none", QString()},
        {"hydration", dv::waterMillilitres},
        {"breathe", dv::breathingSeconds},
        {"pomodoro", dv::pomodoros},
        {"category", dv::projectMinutes},
        {"calories", dv::underCalorieBudget},
        {"garden.minutes", "garden.minutes"}, // a value of a tool added later
        {"Hydration", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [raw, source] : cases)
        EXPECT_EQ(Habit::sourceFromRaw(raw), source) << raw.toStdString();
    // The reverse direction: no source is stored as "none", and a value id is stored as itself.
    EXPECT_EQ(Habit::rawSource({}), "none");
    EXPECT_EQ(Habit::rawSource(dv::pomodoros), dv::pomodoros);
}

TEST_F(RecordsTest, AHabitRowWithAnUnknownKindOrSourceFailsToDecode)
{
    const std::string insert = "INSERT INTO habit (name, icon, color, schedule, kind, source, createdAt) VALUES ";
    c().exec(insert + "('ok', 'checkmark', '#5B8DEF', '1111111', 'count', 'none', '2025-03-07 08:00:00.000')");
    // The valid row decodes, so the throws below come only from the bad kind or source.
    EXPECT_EQ(fetch<Habit>("SELECT * FROM habit").size(), 1u);

    c().exec(insert + "('bad', 'checkmark', '#5B8DEF', '1111111', 'weekly', 'none', '2025-03-07 08:00:00.000')");
    // One undecodable row makes the whole fetch throw; it is not skipped.
    EXPECT_THROW(fetch<Habit>("SELECT * FROM habit"), vantrel::DecodeError);
    // Removes the bad-kind row so that the next case fails on its source alone.
    c().exec("DELETE FROM habit WHERE name = 'bad'");
    // The capitalised "Hydration" is a source text that sourceFromRaw rejects in the cases above.
    c().exec(insert + "('bad', 'checkmark', '#5B8DEF', '1111111', 'check', 'Hydration', '2025-03-07 08:00:00.000')");
    EXPECT_THROW(fetch<Habit>("SELECT * FROM habit"), vantrel::DecodeError);
}

TEST(HabitSchedule, IsDueOnTheWeekdaysItsScheduleMarks)
{
    // 2025-03-10 is a Monday.
    const QDate monday(2025, 3, 10);
    struct Case {
        const char* schedule;
        // due holds the expected answer for each weekday, index 0 being Monday.
        const char* due; // Monday first
    } cases[] = {
        {"1111111", "1111111"}, {"1111100", "1111100"}, {"0000011", "0000011"}, {"1010101", "1010101"},
        {"2111111", "0111111"}, // only "1" means due
        {"111111", "0000000"},  {"11111111", "0000000"}, {"", "0000000"},
    };
    // A schedule that is not exactly seven characters, such as "111111", "11111111" or "", is due
    // on no day. Within a valid schedule, only the character '1' counts as due.
    for (const auto& c : cases) {
        Habit habit;
        habit.schedule = c.schedule;
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(habit.isScheduled(monday.addDays(day)), c.due[day] == '1')
                << c.schedule << " on weekday " << day;
        }
    }

    // The local day of an instant decides: 03:30 UTC on a Saturday is still Friday evening in New York.
    Habit weekdays;
    weekdays.schedule = "1111100";
    // Passes only where the local time zone puts 03:30 UTC Saturday on Friday, because the instant
    // is turned into a local day first.
    EXPECT_TRUE(weekdays.isScheduled(QDateTime(QDate(2025, 3, 15), QTime(3, 30), Qt::UTC)));
    // By 12:00 UTC the same day is local Saturday, which "1111100" leaves unscheduled.
    EXPECT_FALSE(weekdays.isScheduled(QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC)));
}

TEST_F(RecordsTest, HabitLogRoundTripsAndIsUniquePerDay)
{
    Habit habit;
    habit.name = "Stretch";
    habit.createdAt = clock.now();
    habit.insert(c());

    // Positional fields: no id yet, the habit's id, the day text, the count, a flag, and an
    // optional completion time.
    HabitLog done{std::nullopt, *habit.id, "2025-03-07", 1, false, clock.now()};
    HabitLog skipped{std::nullopt, *habit.id, "2025-03-08", 0, true, std::nullopt};
    done.insert(c());
    skipped.insert(c());
    EXPECT_EQ(fetch<HabitLog>("SELECT * FROM habitLog ORDER BY day"), (std::vector<HabitLog>{done, skipped}));

    HabitLog again{std::nullopt, *habit.id, "2025-03-07", 0, false, std::nullopt};
    // A second log for the same habit and day is refused by the database itself.
    EXPECT_THROW(again.insert(c()), SQLite::Exception);
    done.count = 0;
    done.completedAt.reset();
    EXPECT_TRUE(done.update(c()));
    EXPECT_EQ(fetch<HabitLog>("SELECT * FROM habitLog ORDER BY day").front(), done);
}

TEST_F(RecordsTest, TheProfileIsAlwaysRowOne)
{
    // The id of 99 is ignored: save stores the profile as row 1 and sets id to 1.
    calories::Profile profile{99, "female", 34, 168.5, 70.2, 64, 1.375, -0.5, true, clock.now()};
    profile.save(c());
    EXPECT_EQ(profile.id, 1);
    profile.weightKg = 69.8;
    // Saving again overwrites row 1, so the count check below still finds a single row.
    profile.save(c());

    const auto rows = fetch<calories::Profile>("SELECT * FROM calorieProfile");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], profile);

    // A column left out falls back to metric.
    c().exec("DELETE FROM calorieProfile");
    // useImperial is left out of the column list, so reading it depends on its default.
    c().exec("INSERT INTO calorieProfile (id, sex, age, heightCm, weightKg, goalKg, activity, paceKgPerWeek, startedAt) "
             "VALUES (1, 'male', 40, 180, 82, 78, 1.2, -0.25, '2025-03-07 08:00:00.000')");
    EXPECT_FALSE(fetch<calories::Profile>("SELECT * FROM calorieProfile")[0].useImperial);
}

TEST_F(RecordsTest, MealsTakeTheirNewIdAndReadWithoutOne)
{
    calories::Meal lunch{std::nullopt, "Lunch", 640, clock.now()};
    lunch.insert(c());
    calories::Meal dinner{std::nullopt, "Dinner", 720, clock.now().addSecs(6 * 3600)};
    dinner.insert(c());
    ASSERT_TRUE(lunch.id && dinner.id);
    // Consecutive inserts get consecutive ids.
    EXPECT_EQ(*dinner.id, *lunch.id + 1);
    EXPECT_EQ(fetch<calories::Meal>("SELECT * FROM meal ORDER BY id"), (std::vector<calories::Meal>{lunch, dinner}));

    // Without an id column and with name now first, fromRow still reads the name and leaves id
    // empty. So it finds columns by name, not by position.
    const auto named = fetch<calories::Meal>("SELECT name, kcal, loggedAt FROM meal ORDER BY id");
    EXPECT_FALSE(named[0].id);
    EXPECT_EQ(named[0].name, "Lunch");
}

TEST_F(RecordsTest, WeightPointsReadFromTheWeightLog)
{
    // The first row in the empty table gets id 1, which the expected point below uses.
    c().exec("INSERT INTO weightLog (kg, loggedAt) VALUES (71.5, '2025-03-07 07:00:00.000')");
    const auto points = fetch<calories::WeightPoint>("SELECT * FROM weightLog");
    ASSERT_EQ(points.size(), 1u);
    // The stored text has no zone, and it reads back as a UTC time.
    EXPECT_EQ(points[0], (calories::WeightPoint{1, QDateTime(QDate(2025, 3, 7), QTime(7, 0), Qt::UTC), 71.5}));
}

TEST(Chip, NamesDifferingOnlyInCaseAreOneChip)
{
    // Equality ignores the case of the name and the number, so a and b are equal despite 150 and
    // 180.
    const calories::Chip a{"Oatmeal", 150}, b{"OATMEAL", 180}, c{"Oat milk", 150};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The hash must agree with equality: a and b collapse into one set entry, leaving two.
    EXPECT_EQ(QSet<calories::Chip>({a, b, c}).size(), 2);
}

} // namespace
