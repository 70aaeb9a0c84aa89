/*
 * Registers the calorie schema with the migrator as named steps. First come the profile, meal and
 * weight tables with a meal time index, then the per-day budget table, then covering indexes on
 * meals. Last come the row checks applied to imports.
 */
#include "features/calories/CaloriesMigration.h"

#include "features/calories/CalorieRecords.h"
#include "storage/DatabaseMigrator.h"

namespace vantrel {

void CaloriesMigration::registerIn(DatabaseMigrator& migrator)
{
    // The profile table has no id default; the code reads and writes only row 1.
    migrator.registerMigration("v010_calories", {
        R"(CREATE TABLE "calorieProfile" (
            "id" INTEGER PRIMARY KEY,
            "sex" TEXT NOT NULL,
            "age" INTEGER NOT NULL,
            "heightCm" DOUBLE NOT NULL,
            "weightKg" DOUBLE NOT NULL,
            "goalKg" DOUBLE NOT NULL,
            "activity" DOUBLE NOT NULL,
            "paceKgPerWeek" DOUBLE NOT NULL,
            "useImperial" BOOLEAN NOT NULL DEFAULT 0,
            "startedAt" DATETIME NOT NULL))",
        R"(CREATE TABLE "meal" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "name" TEXT NOT NULL,
            "kcal" INTEGER NOT NULL,
            "loggedAt" DATETIME NOT NULL))",
        R"(CREATE INDEX "meal_loggedAt" ON "meal"("loggedAt"))",
        R"(CREATE TABLE "weightLog" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "kg" DOUBLE NOT NULL,
            "loggedAt" DATETIME NOT NULL))",
    });
    // The day is text that the repository parses as year-month-day and joins against
    // date(loggedAt, 'localtime').
    migrator.registerMigration("v011_calorie_budget", {
        R"(CREATE TABLE "calorieBudget" (
            "day" TEXT NOT NULL PRIMARY KEY,
            "budget" INTEGER NOT NULL))",
    });
    // Years of meals stay quick to sum per day and to rank by name: both
    // read the index alone, in the order they need.
    migrator.registerMigration("v013_meal_indexes", {
        R"(CREATE INDEX "meal_loggedAt_kcal" ON "meal"("loggedAt", "kcal"))",
        R"(CREATE INDEX "meal_name" ON "meal"("name", "loggedAt", "kcal"))",
    });
    calories::registerRowChecks(migrator);
}

} // namespace vantrel
