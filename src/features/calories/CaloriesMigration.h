/*
 * Entry point that registers the calorie migrations with a migrator.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct CaloriesMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
