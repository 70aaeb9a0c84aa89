/*
 * Gives the feature one static call that registers the hydration schema.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct HydrationMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
