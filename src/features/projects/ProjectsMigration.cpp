#include "features/projects/ProjectsMigration.h"

#include "storage/DatabaseMigrator.h"

namespace vantrel {

void ProjectsMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v007_projects", {
        R"(CREATE TABLE "project" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "name" TEXT NOT NULL,
            "color" TEXT NOT NULL,
            "createdAt" DATETIME NOT NULL,
            "archived" BOOLEAN NOT NULL DEFAULT 0))",
        R"(CREATE TABLE "timeEntry" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "projectId" INTEGER NOT NULL REFERENCES "project"("id") ON DELETE CASCADE,
            "startedAt" DATETIME NOT NULL,
            "endedAt" DATETIME,
            "seconds" INTEGER NOT NULL DEFAULT 0,
            "note" TEXT NOT NULL DEFAULT ''))",
        R"(CREATE INDEX "index_timeEntry_on_projectId" ON "timeEntry"("projectId"))",
        R"(CREATE INDEX "timeEntry_startedAt" ON "timeEntry"("startedAt"))",
    });
}

} // namespace vantrel
