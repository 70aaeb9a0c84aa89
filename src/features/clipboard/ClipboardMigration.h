#pragma once

namespace vantrel {

class DatabaseMigrator;

struct ClipboardMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
