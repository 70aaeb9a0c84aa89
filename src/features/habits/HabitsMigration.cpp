#include "features/habits/HabitsMigration.h"

#include "features/habits/HabitRecords.h"
#include "storage/DatabaseMigrator.h"

namespace vantrel {

void HabitsMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v009_habits", {
        R"(CREATE TABLE "habit" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "name" TEXT NOT NULL,
            "icon" TEXT NOT NULL,
            "color" TEXT NOT NULL,
            "schedule" TEXT NOT NULL,
            "kind" TEXT NOT NULL,
            "target" INTEGER NOT NULL DEFAULT 1,
            "source" TEXT NOT NULL DEFAULT 'none',
            "sourceCategoryId" INTEGER,
            "reminderMinutes" INTEGER,
            "sortOrder" INTEGER NOT NULL DEFAULT 0,
            "archived" BOOLEAN NOT NULL DEFAULT 0,
            "createdAt" DATETIME NOT NULL))",
        R"(CREATE TABLE "habitLog" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "habitId" INTEGER NOT NULL REFERENCES "habit"("id") ON DELETE CASCADE,
            "day" TEXT NOT NULL,
            "count" INTEGER NOT NULL DEFAULT 0,
            "skipped" BOOLEAN NOT NULL DEFAULT 0,
            "completedAt" DATETIME,
            UNIQUE ("habitId", "day")))",
        R"(CREATE INDEX "index_habitLog_on_habitId" ON "habitLog"("habitId"))",
    });
    registerHabitRowChecks(migrator);
}

} // namespace vantrel
