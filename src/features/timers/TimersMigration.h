/*
 * Declares the one hook that registers the timer tables' migrations and row check.
 */
#pragma once

namespace vantrel {

class DatabaseMigrator;

struct TimersMigration {
    static void registerIn(DatabaseMigrator& migrator);
};

} // namespace vantrel
