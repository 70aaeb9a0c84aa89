#include "features/hydration/HydrationMigration.h"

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
}

} // namespace vantrel
