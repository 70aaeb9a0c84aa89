/*
 * Checks the screen time feature's appUsage table against this claim: id, five NOT NULL columns
 * for the app, its times and its seconds, and the appUsage_startedAt index on startedAt.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim screenTime{
    "screentime",
    {{"appUsage",
      {{id, notNull("bundleID", "TEXT"), notNull("appName", "TEXT"), notNull("startedAt", "DATETIME"),
        notNull("endedAt", "DATETIME"), notNull("seconds", "INTEGER")},
       true,
       {{"appUsage_startedAt", false, {"startedAt"}}},
       {}}}}};

using ScreenTimeSchemaTest = SchemaFixture;

TEST_F(ScreenTimeSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), screenTime.tables);
}

} // namespace
