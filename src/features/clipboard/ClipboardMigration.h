#pragma once

namespace vantrel {

class DatabaseMigrator;

struct ClipboardMigration {
    static void registerIn(DatabaseMigrator& migrator);
    // Released later than the other features' first migrations, so
    // registered after them.
    static void registerLimitsIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
