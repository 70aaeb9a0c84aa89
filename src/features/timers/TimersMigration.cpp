#include "features/timers/TimersMigration.h"

#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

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
    // Seconds a clock may have measured: never negative, never beyond a
    // year (the wall clock may move meanwhile, so not held to the dates).
    migrator.registerRowCheck(QStringLiteral("timerSession"), [](SQLite::Database&, SQLite::Statement& row) {
        const qint64 seconds = Row(row).integer("seconds");
        if (seconds < 0 || seconds > 366 * 86'400)
            return std::optional(QStringLiteral("%1 seconds").arg(seconds));
        return std::optional<QString>();
    });
}

} // namespace vantrel
