#pragma once

namespace vantrel {

class DatabaseMigrator;

struct HabitsMigration {
    static void registerIn(DatabaseMigrator& migrator);
    // What the store has settled per habit, kept across launches.
    static void registerStateIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
