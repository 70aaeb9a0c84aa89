#include "features/screentime/ScreenTimeMigration.h"

#include "storage/DatabaseMigrator.h"

namespace vantrel {

void ScreenTimeMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v005_screentime", {
        R"(CREATE TABLE "appUsage" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "bundleID" TEXT NOT NULL,
            "appName" TEXT NOT NULL,
            "startedAt" DATETIME NOT NULL,
            "endedAt" DATETIME NOT NULL,
            "seconds" INTEGER NOT NULL))",
        R"(CREATE INDEX "appUsage_startedAt" ON "appUsage"("startedAt"))",
    });
}

} // namespace vantrel
