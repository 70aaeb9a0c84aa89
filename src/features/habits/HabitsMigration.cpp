#include "features/habits/HabitsMigration.h"

#include "features/habits/HabitRecords.h"
#include "shared/DayKey.h"
#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

#include <SQLiteCpp/Database.h>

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

void HabitsMigration::registerStateIn(DatabaseMigrator& migrator)
{
    // Per habit: the last day whose linked value is settled for good (a
    // past day is never evaluated again), and the last day its reminder was
    // posted or passed over.
    migrator.registerMigration("v014_habit_state", [](SQLite::Database& db, const MigrationContext& context) {
        db.exec(R"(CREATE TABLE "habitState" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "habitId" INTEGER NOT NULL UNIQUE REFERENCES "habit"("id") ON DELETE CASCADE,
            "evaluatedThrough" TEXT,
            "remindedOn" TEXT))");
        // Earlier builds evaluated every past day at each launch, so the past
        // is taken as looked at; and a reminder whose minute has passed today
        // may have been posted by the build that ran before this one.
        const QDateTime now = context.now.toLocalTime();
        SQLite::Statement seed(db, R"(INSERT INTO "habitState" ("habitId", "evaluatedThrough", "remindedOn")
            SELECT "id", CASE "kind" WHEN 'linked' THEN ?1 END, CASE WHEN "reminderMinutes" <= ?2 THEN ?3 END
            FROM "habit" WHERE "archived" = 0)");
        bindAll(seed, {dayKey(now.date().addDays(-1)), now.time().hour() * 60 + now.time().minute(),
                       dayKey(now.date())});
        seed.exec();
    });
}

} // namespace vantrel
