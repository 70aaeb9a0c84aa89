#include "features/timers/TimersMigration.h"

#include "storage/DatabaseMigrator.h"

namespace vantrel {

void TimersMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v003_timers", {
        R"(CREATE TABLE "timerSession" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "mode" TEXT NOT NULL,
            "startedAt" DATETIME NOT NULL,
            "endedAt" DATETIME NOT NULL,
            "seconds" INTEGER NOT NULL))",
    });
    migrator.registerMigration("v004_timer_label", {
        R"(ALTER TABLE "timerSession" ADD COLUMN "label" TEXT NOT NULL DEFAULT '')",
    });
}

} // namespace vantrel
