/*
 * Checks that the hydration feature declares a hydrationLog table with an id, non-null amountML
 * and loggedAt columns and a hydrationLog_loggedAt index on loggedAt, and that inserting a null
 * amount is refused.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim hydration{"hydration",
                      {{"hydrationLog",
                        {{id, notNull("amountML", "INTEGER"), notNull("loggedAt", "DATETIME")},
                         true,
                         {{"hydrationLog_loggedAt", false, {"loggedAt"}}},
                         {}}}}};

using HydrationSchemaTest = SchemaFixture;

TEST_F(HydrationSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), hydration.tables);
}

TEST_F(HydrationSchemaTest, ConstraintsRejectBadRows)
{
    // The loggedAt value is valid, so the refusal can only come from the null amountML.
    expectRefused(c(), {"INSERT INTO hydrationLog (amountML, loggedAt) VALUES (NULL, '2025-03-07 09:00:00.000')"});
}

} // namespace
