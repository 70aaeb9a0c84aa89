/*
 * Declares the hook that adds Breathe's table and row check to a migrator.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct BreatheMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
