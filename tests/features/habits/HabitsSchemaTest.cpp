/*
 * Checks that the database the fixture opens has the habits tables, columns, defaults, indexes and
 * foreign keys the Claim below describes. It also checks that the constraints act on real rows:
 * deleting a habit removes its log, and a second row for the same habit and day, or a row for a
 * missing habit, is refused. Each test starts with one habit of id 1.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

// Each column is listed with its type and default, then each table's indexes as name, unique flag
// and columns, then its foreign keys ending in the delete action. habitLog and habitState cascade
// from habit; their unique indexes allow one log row per habit and day and one state row per
// habit.
const Claim habits{
    "habits",
    {{"habit",
      {{id, notNull("name", "TEXT"), notNull("icon", "TEXT"), notNull("color", "TEXT"), notNull("schedule", "TEXT"),
        notNull("kind", "TEXT"), notNull("target", "INTEGER", "1"), notNull("source", "TEXT", "'none'"),
        nullable("sourceCategoryId", "INTEGER"), nullable("reminderMinutes", "INTEGER"),
        notNull("sortOrder", "INTEGER", "0"), notNull("archived", "BOOLEAN", "0"), notNull("createdAt", "DATETIME")},
       true,
       {},
       {}}},
     {"habitLog",
      {{id, notNull("habitId", "INTEGER"), notNull("day", "TEXT"), notNull("count", "INTEGER", "0"),
        notNull("skipped", "BOOLEAN", "0"), nullable("completedAt", "DATETIME")},
       true,
       {{"index_habitLog_on_habitId", false, {"habitId"}}, {"sqlite_autoindex_habitLog_1", true, {"habitId", "day"}}},
       {{"habitId", "habit", "id", "NO ACTION", "CASCADE"}}}},
     {"habitState",
      {{id, notNull("habitId", "INTEGER"), nullable("evaluatedThrough", "TEXT"), nullable("remindedOn", "TEXT")},
       true,
       {{"sqlite_autoindex_habitState_1", true, {"habitId"}}},
       {{"habitId", "habit", "id", "NO ACTION", "CASCADE"}}}}}};

class HabitsSchemaTest : public SchemaFixture {
protected:
    void SetUp() override
    {
        // A parent habit with id 1 lets each test's log rows meet the foreign key; columns with
        // defaults are left out so the defaults apply.
        c().exec("INSERT INTO habit (id, name, icon, color, schedule, kind, createdAt) "
                 "VALUES (1, 'Read', 'book', '#5B8DEF', '1111111', 'check', '2025-03-07 09:00:00.000')");
    }
};

TEST_F(HabitsSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), habits.tables);
}

TEST_F(HabitsSchemaTest, DeletingAHabitDeletesItsLog)
{
    c().exec("INSERT INTO habitLog (habitId, day, count) VALUES (1, '2025-03-07', 1), (1, '2025-03-08', 0)");
    c().exec("DELETE FROM habit WHERE id = 1");
    EXPECT_EQ(c().execAndGet("SELECT COUNT(*) FROM habitLog").getInt(), 0);
}

TEST_F(HabitsSchemaTest, ConstraintsRejectBadRows)
{
    // Inserted first so the identical insert below meets the unique (habitId, day) index.
    c().exec("INSERT INTO habitLog (habitId, day) VALUES (1, '2025-03-07')");
    expectRefused(c(), {
                           "INSERT INTO habitLog (habitId, day) VALUES (1, '2025-03-07')", // one row per habit and day
                           "INSERT INTO habitLog (habitId, day) VALUES (9, '2025-03-07')", // no such habit
                       });
}

} // namespace
