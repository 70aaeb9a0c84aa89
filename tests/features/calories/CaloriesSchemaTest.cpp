/*
 * Declares the four tables the calories feature must create. The claim covers their not-null
 * columns, the useImperial default of 0, meal's three indexes, and calorieBudget's unique index on
 * day. The tests check the database's tables against that claim and check that a bad row is
 * refused.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim calories{
    "calories",
    {{"calorieProfile",
      {{id, notNull("sex", "TEXT"), notNull("age", "INTEGER"), notNull("heightCm", "DOUBLE"),
        notNull("weightKg", "DOUBLE"), notNull("goalKg", "DOUBLE"), notNull("activity", "DOUBLE"),
        notNull("paceKgPerWeek", "DOUBLE"), notNull("useImperial", "BOOLEAN", "0"), notNull("startedAt", "DATETIME")},
       false,
       {},
       {}}},
     {"meal",
      {{id, notNull("name", "TEXT"), notNull("kcal", "INTEGER"), notNull("loggedAt", "DATETIME")},
       true,
       {{"meal_loggedAt", false, {"loggedAt"}},
        {"meal_loggedAt_kcal", false, {"loggedAt", "kcal"}},
        {"meal_name", false, {"name", "loggedAt", "kcal"}}},
       {}}},
     {"weightLog", {{id, notNull("kg", "DOUBLE"), notNull("loggedAt", "DATETIME")}, true, {}, {}}},
     {"calorieBudget",
      {{{"day", "TEXT", true, "", 1}, notNull("budget", "INTEGER")},
       false,
       {{"sqlite_autoindex_calorieBudget_1", true, {"day"}}},
       {}}}}};

using CaloriesSchemaTest = SchemaFixture;

TEST_F(CaloriesSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), calories.tables);
}

TEST_F(CaloriesSchemaTest, ConstraintsRejectBadRows)
{
    // A budget row with a NULL day must fail to insert.
    expectRefused(c(), {"INSERT INTO calorieBudget (day, budget) VALUES (NULL, 1800)"});
}

} // namespace
