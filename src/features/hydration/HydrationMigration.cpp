#include "features/hydration/HydrationMigration.h"

#include "storage/DatabaseMigrator.h"

#include <SQLiteCpp/Database.h>

namespace vantrel {

void HydrationMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v006_hydration", [](SQLite::Database& db, const MigrationContext&) {
        db.exec(R"(CREATE TABLE "hydrationLog" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "amountML" INTEGER NOT NULL,
            "loggedAt" DATETIME NOT NULL))");
        db.exec(R"(CREATE INDEX "hydrationLog_loggedAt" ON "hydrationLog"("loggedAt"))");
    });
}

} // namespace vantrel
