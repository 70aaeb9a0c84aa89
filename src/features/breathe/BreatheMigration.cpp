#include "features/breathe/BreatheMigration.h"

#include "storage/DatabaseMigrator.h"

namespace vantrel {

void BreatheMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v008_breathe", {
        R"(CREATE TABLE "breatheSession" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "pattern" TEXT NOT NULL,
            "seconds" INTEGER NOT NULL,
            "breaths" INTEGER NOT NULL,
            "startedAt" DATETIME NOT NULL))",
    });
}

} // namespace vantrel
