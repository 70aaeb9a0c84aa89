/*
 * Checks the projects feature's tables, columns, indexes and foreign key against a declared shape,
 * then runs real inserts and deletes to confirm that removing a project removes only its own time
 * entries and that an entry naming a missing project is refused.
 */
#include "SchemaShape.h"

#include <gtest/gtest.h>

namespace {

using namespace vantrel::test::schema;

// timeEntry.projectId points at project.id; the delete test below relies on entries going with
// their project.
const Claim projects{
    "projects",
    {{"project",
      {{id, notNull("name", "TEXT"), notNull("color", "TEXT"), notNull("createdAt", "DATETIME"),
        notNull("archived", "BOOLEAN", "0")},
       true,
       {},
       {}}},
     {"timeEntry",
      {{id, notNull("projectId", "INTEGER"), notNull("startedAt", "DATETIME"), nullable("endedAt", "DATETIME"),
        notNull("seconds", "INTEGER", "0"), notNull("note", "TEXT", "''")},
       true,
       {{"index_timeEntry_on_projectId", false, {"projectId"}}, {"timeEntry_startedAt", false, {"startedAt"}}},
       {{"projectId", "project", "id", "NO ACTION", "CASCADE"}}}}}};

using ProjectsSchemaTest = SchemaFixture;

TEST_F(ProjectsSchemaTest, TablesAreAsTheFeatureDefinesThem)
{
    expectTables(c(), projects.tables);
}

TEST_F(ProjectsSchemaTest, DeletingAProjectDeletesItsEntriesOnly)
{
    c().exec("INSERT INTO project (id, name, color, createdAt) VALUES (1, 'Work', '#5B8DEF', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO project (id, name, color, createdAt) VALUES (2, 'Home', '#F2994A', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO timeEntry (projectId, startedAt) VALUES (1, '2025-03-07 09:00:00.000'), "
             "(2, '2025-03-07 10:00:00.000')");

    // Only project 1's entry goes with it; project 2's stays, so one row is left.
    c().exec("DELETE FROM project WHERE id = 1");
    EXPECT_EQ(c().execAndGet("SELECT COUNT(*) FROM timeEntry").getInt(), 1);
}

TEST_F(ProjectsSchemaTest, ConstraintsRejectBadRows)
{
    // No project has id 9, so the foreign key refuses the row.
    expectRefused(c(), {"INSERT INTO timeEntry (projectId, startedAt) VALUES (9, '2025-03-07 09:00:00.000')"});
}

} // namespace
