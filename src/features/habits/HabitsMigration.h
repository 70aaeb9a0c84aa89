#pragma once

namespace vantrel {

class DatabaseMigrator;

struct HabitsMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
