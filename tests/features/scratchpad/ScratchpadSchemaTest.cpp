/*
 * Compares the tables the database holds for the scratchpad feature with the shape claimed here:
 * one scratchpad table of id, body and updatedAt.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim scratchpad{
    "scratchpad",
    {{"scratchpad", {{id, nullable("body", "TEXT", "''"), nullable("updatedAt", "DATETIME")}, false, {}, {}}}}};

using ScratchpadSchemaTest = SchemaFixture;

TEST_F(ScratchpadSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), scratchpad.tables);
}

} // namespace
