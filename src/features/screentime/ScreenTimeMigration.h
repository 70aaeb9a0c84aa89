/*
 * Entry point that adds the appUsage table and its row check to a migrator.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct ScreenTimeMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
