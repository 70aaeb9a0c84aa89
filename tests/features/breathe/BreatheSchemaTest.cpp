/*
 * Declares the breatheSession table the breathe feature must create, with its id and four not-null
 * columns, and checks the database's actual tables against it.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim breathe{"breathe",
                    {{"breatheSession",
                      {{id, notNull("pattern", "TEXT"), notNull("seconds", "INTEGER"), notNull("breaths", "INTEGER"),
                        notNull("startedAt", "DATETIME")},
                       true,
                       {},
                       {}}}}};

using BreatheSchemaTest = SchemaFixture;

TEST_F(BreatheSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), breathe.tables);
}

} // namespace
