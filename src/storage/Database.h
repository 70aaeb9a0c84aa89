#pragma once

#include "storage/DatabaseMigrator.h"

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace vantrel {

class Clock;

// The one SQLite file that holds every record, with its single connection.
// Opening it refuses files from newer builds, backs an existing file up
// before changing its schema, and applies the pending migrations.
// Use it from the main thread only.
class Database {
public:
    // The file records a migration this build does not know.
    class NewerDatabaseError : public std::runtime_error {
    public:
        explicit NewerDatabaseError(QString newest);
        // The newest unknown identifier (the last in plain-text order).
        const QString& newest() const { return newest_; }

    private:
        QString newest_;
    };

    static constexpr const char* fileName = "vantrel.sqlite";
    static constexpr const char* backupFileName = "vantrel.bak.sqlite";

    // The process's database in the standard folder, opened on first use.
    // Throws what open() throws; the application shows it and exits.
    static Database& shared();

    // $XDG_DATA_HOME/Vantrel (~/.local/share/Vantrel).
    static QString standardFolder();

    // The whole opening sequence on folder/vantrel.sqlite. Throws on failure.
    static std::unique_ptr<Database> open(const QString& folder, const Clock& clock);
    static std::unique_ptr<Database> open(const QString& folder, const Clock& clock,
                                          const DatabaseMigrator& migrator);

    // Every migration of every feature, in release order.
    static DatabaseMigrator migrator();

    // Version check, backup and migration of an opened connection. Throws
    // NewerDatabaseError without writing anything, or the first failure.
    static void prepare(SQLite::Database& queue, const QString& fileURL, const Clock& clock,
                        const DatabaseMigrator& migrator);

    SQLite::Database& queue() { return *queue_; }
    const QString& fileURL() const { return fileURL_; }

    // Runs fn(connection) and returns its result.
    template <class Fn>
    decltype(auto) read(Fn&& fn)
    {
        return fn(*queue_);
    }

    // Runs fn(connection) in a transaction: committed when fn returns,
    // rolled back when it throws. Do not nest.
    template <class Fn>
    decltype(auto) write(Fn&& fn)
    {
        SQLite::Transaction transaction(*queue_);
        if constexpr (std::is_void_v<std::invoke_result_t<Fn, SQLite::Database&>>) {
            fn(*queue_);
            transaction.commit();
        } else {
            auto result = fn(*queue_);
            transaction.commit();
            return result;
        }
    }

private:
    Database(std::unique_ptr<SQLite::Database> queue, QString fileURL);

    std::unique_ptr<SQLite::Database> queue_;
    QString fileURL_;
};

} // namespace vantrel
