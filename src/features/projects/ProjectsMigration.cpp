/*
 * Registers the v007_projects migration: a project table and a timeEntry table whose rows are
 * deleted with their project, indexed on projectId and startedAt. An endedAt of NULL marks an
 * entry still running. It also registers a check run against each timeEntry row, which answers a
 * reason for a bad row and an empty optional for a good one.
 */
#include "features/projects/ProjectsMigration.h"

#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

#include <SQLiteCpp/Database.h>

namespace vantrel {

void ProjectsMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v007_projects", {
        R"(CREATE TABLE "project" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "name" TEXT NOT NULL,
            "color" TEXT NOT NULL,
            "createdAt" DATETIME NOT NULL,
            "archived" BOOLEAN NOT NULL DEFAULT 0))",
        R"(CREATE TABLE "timeEntry" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "projectId" INTEGER NOT NULL REFERENCES "project"("id") ON DELETE CASCADE,
            "startedAt" DATETIME NOT NULL,
            "endedAt" DATETIME,
            "seconds" INTEGER NOT NULL DEFAULT 0,
            "note" TEXT NOT NULL DEFAULT ''))",
        R"(CREATE INDEX "index_timeEntry_on_projectId" ON "timeEntry"("projectId"))",
        R"(CREATE INDEX "timeEntry_startedAt" ON "timeEntry"("startedAt"))",
    });
    // One entry runs at a time: the store finds it again at launch, and a
    // second would run on unseen by "stop".
    migrator.registerRowCheck(QStringLiteral("timeEntry"), [](SQLite::Database& db, SQLite::Statement& row) {
        const Row entry(row);
        const QDateTime started = entry.dateTime("startedAt");
        const std::optional<QDateTime> ended = entry.optionalDateTime("endedAt");
        // An entry that ends exactly at its start passes; only an end earlier than the start
        // fails, as do negative seconds.
        if (entry.integer("seconds") < 0 || (ended && *ended < started))
            return std::optional(QStringLiteral("negative seconds, or an end before its start"));
        // The count covers the whole table and runs only for rows with no end; with two running
        // rows, each of them fails.
        if (!ended && db.execAndGet("SELECT count(*) FROM timeEntry WHERE endedAt IS NULL").getInt64() > 1)
            return std::optional(QStringLiteral("a second running entry; one entry runs at a time"));
        return std::optional<QString>();
    });
}

} // namespace vantrel
