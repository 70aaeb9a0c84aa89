/*
 * Holds the one entry point that registers the projects schema and its row check with a migrator.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct ProjectsMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
