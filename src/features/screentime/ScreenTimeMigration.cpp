#include "features/screentime/ScreenTimeMigration.h"

#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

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
    // Seconds a clock may have measured: never negative, never beyond a
    // year (the wall clock may move meanwhile, so not held to the dates).
    migrator.registerRowCheck(QStringLiteral("appUsage"), [](SQLite::Database&, SQLite::Statement& row) {
        const qint64 seconds = Row(row).integer("seconds");
        if (seconds < 0 || seconds > 366 * 86'400)
            return std::optional(QStringLiteral("%1 seconds").arg(seconds));
        return std::optional<QString>();
    });
}

} // namespace vantrel
