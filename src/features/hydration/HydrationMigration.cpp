/*
 * Gives the migrator the schema for logged drinks, under the migration name v006_hydration, and a
 * check for rows brought in by an import.
 */
#include "features/hydration/HydrationMigration.h"

#include "features/hydration/HydrationRecords.h"
#include "storage/DatabaseMigrator.h"

namespace vantrel {

void HydrationMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v006_hydration", {
        R"(CREATE TABLE "hydrationLog" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "amountML" INTEGER NOT NULL,
            "loggedAt" DATETIME NOT NULL))",
        R"(CREATE INDEX "hydrationLog_loggedAt" ON "hydrationLog"("loggedAt"))",
    });
    // An imported row is refused when its amountML is not an integer or lies outside 1 to 5000 ml.
    migrator.registerRowCheck(QStringLiteral("hydrationLog"),
                              [](SQLite::Database&, SQLite::Statement& row) { return hydration::logRowProblem(row); });
}

} // namespace vantrel
