/*
 * Entry point that adds the scratchpad table and its row check to a migrator.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct ScratchpadMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
