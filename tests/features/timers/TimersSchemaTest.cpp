/*
 * Checks the timers feature's tables against the shape declared here, through the shared schema
 * fixture.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

// The single table, timerSession: id, then five columns built with notNull, where only label
// passes an empty SQL string literal.
const Claim timers{"timers",
                   {{"timerSession",
                     {{id, notNull("mode", "TEXT"), notNull("startedAt", "DATETIME"), notNull("endedAt", "DATETIME"),
                       notNull("seconds", "INTEGER"), notNull("label", "TEXT", "''")},
                      true,
                      {},
                      {}}}}};

using TimersSchemaTest = SchemaFixture;

TEST_F(TimersSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), timers.tables);
}

} // namespace
