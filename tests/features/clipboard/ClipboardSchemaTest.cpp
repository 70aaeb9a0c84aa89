/*
 * Checks that the clipboard feature's database table, its columns and its two indexes match the
 * stated shape, and that an id is not reused after its row is deleted.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

const Claim clipboard{"clipboard",
                      {{"clipboardItem",
                        {{id, notNull("kind", "TEXT"), notNull("content", "TEXT"), notNull("createdAt", "DATETIME"),
                          notNull("contentHash", "TEXT", "''"), nullable("fullSize", "INTEGER")},
                         true,
                         {{"clipboardItem_contentHash", false, {"contentHash"}},
                          {"clipboardItem_createdAt", false, {"createdAt"}}},
                         {}}}}};

using ClipboardSchemaTest = SchemaFixture;

TEST_F(ClipboardSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), clipboard.tables);
}

// After the only row is deleted, the next insert still gets id 2, not 1.
TEST_F(ClipboardSchemaTest, AutoincrementIdsAreNeverReused)
{
    c().exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', 'a', '2025-03-07 09:00:00.000')");
    c().exec("DELETE FROM clipboardItem");
    c().exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', 'b', '2025-03-07 09:00:00.000')");
    EXPECT_EQ(c().execAndGet("SELECT id FROM clipboardItem").getInt(), 2);
}

} // namespace
