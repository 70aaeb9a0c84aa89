/*
 * Registers the schema step that creates the table of recorded breathing sessions, and a check
 * that every stored session row must pass.
 */
#include "features/breathe/BreatheMigration.h"

#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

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
    migrator.registerRowCheck(QStringLiteral("breatheSession"), [](SQLite::Database&, SQLite::Statement& row) {
        const Row r(row);
        // A row is refused, with a message naming its seconds and breaths, when its seconds fall
        // outside 0 to 86,400 (one day) or its breaths are negative. An empty optional accepts the
        // row.
        if (r.integer("seconds") < 0 || r.integer("seconds") > 24 * 3600 || r.integer("breaths") < 0)
            return std::optional(QStringLiteral("a session of %1 seconds and %2 breaths")
                                     .arg(r.integer("seconds"))
                                     .arg(r.integer("breaths")));
        return std::optional<QString>();
    });
}

} // namespace vantrel
