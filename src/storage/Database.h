#pragma once

#include "storage/DatabaseMigrator.h"

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace vantrel {

class Clock;

// The one SQLite file that holds every record, with the main thread's
// connection. Opening it checks the file, sets a damaged one aside (going
// back to the backup), refuses files from newer builds, puts the file in
// write-ahead-log mode (readers never hold up a write), backs an existing
// file up before changing its schema, and applies the pending migrations.
// Use it from the main thread only; connectAgain() gives another thread a
// connection of its own.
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

    // What opening did with a file that failed its check.
    struct Recovery {
        QString problem;     // what the check found
        QString damagedCopy; // where the damaged file is kept, byte for byte
        bool fromBackup = false; // else a new, empty file
    };

    static constexpr const char* fileName = "vantrel.sqlite";
    static constexpr const char* backupFileName = "vantrel.bak.sqlite";
    // vantrel.damaged-<local yyyyMMdd-HHmmss>.sqlite beside the file.
    static constexpr const char* damagedStem = "vantrel.damaged";
    // How long a statement waits for another program's lock on the file.
    // A write waits without this limit while another connection of this
    // process writes (an import on its thread): it lands after that one.
    static constexpr int busyTimeoutMs = 5000;

    // The process's database in the standard folder, opened on first use
    // with the application's migrations. Throws what open() throws; the
    // application shows it and exits.
    static Database& shared(const DatabaseMigrator& migrator);

    // $XDG_DATA_HOME/Vantrel (~/.local/share/Vantrel).
    static QString standardFolder();

    // The whole opening sequence on folder/vantrel.sqlite. Throws on failure.
    static std::unique_ptr<Database> open(const QString& folder, const Clock& clock,
                                          const DatabaseMigrator& migrator);

    // Version check, journal mode, backup and migration of an opened
    // connection. Throws NewerDatabaseError without writing anything, or
    // the first failure.
    static void prepare(SQLite::Database& queue, const QString& fileURL, const Clock& clock,
                        const DatabaseMigrator& migrator);

    // The file opened by open() is put back to the rollback journal when it
    // closes, so between runs it is one plain file that a read-only folder
    // or an older tool can still read.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A second connection to the same file, for one other thread (an
    // import). Its writes wait for this connection's; this connection's
    // fail at once, as busy, while it holds the write lock.
    std::unique_ptr<Database> connectAgain() const;

    SQLite::Database& queue() { return *queue_; }
    const QString& fileURL() const { return fileURL_; }
    // How many statements of this connection have waited for another
    // connection's write lock so far; may be read from any thread.
    int lockWaits() const { return lockWait_.waits.load(); }
    // Set when the file was found damaged at opening.
    const std::optional<Recovery>& recovery() const { return recovery_; }
    // The row checks of the migrator the file was opened with.
    const DatabaseMigrator::RowChecks& rowChecks() const { return rowChecks_; }

    // The error as a person should read it: SQLite's "unable to open
    // database file" for a folder it cannot write says what is wrong.
    SQLite::Exception explained(const SQLite::Exception& error) const;

    // Why a write failed, as a short phrase for the person ("the disk is
    // full"); SQLite's own text where there is no plainer way to say it.
    QString failureReason(const std::exception& error) const;

    // Runs fn(connection) and returns its result.
    template <class Fn>
    decltype(auto) read(Fn&& fn)
    {
        return fn(*queue_);
    }

    // Runs fn(connection) in a transaction: committed when fn returns,
    // rolled back when it throws. Do not nest. The write lock is taken at
    // the start, so a write never fails part way for a snapshot another
    // connection has moved past.
    template <class Fn>
    decltype(auto) write(Fn&& fn)
    {
        try {
            SQLite::Transaction transaction(*queue_, SQLite::TransactionBehavior::IMMEDIATE);
            const Writing writing(*writers_);
            if constexpr (std::is_void_v<std::invoke_result_t<Fn, SQLite::Database&>>) {
                fn(*queue_);
                transaction.commit();
            } else {
                auto result = fn(*queue_);
                transaction.commit();
                return result;
            }
        } catch (const SQLite::Exception& error) {
            throw explained(error);
        }
    }

private:
    // Connections of this process that hold the write lock now.
    using Writers = std::atomic<int>;
    struct Writing {
        explicit Writing(Writers& w) : writers(w) { ++writers; }
        ~Writing() { --writers; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        Writers& writers;
    };

    // How a connection waits for the write lock: `patient` ones (another
    // thread's import) wait for this process's own writers, others (the
    // panel's) give up at once while an import holds the lock, so the panel
    // never freezes behind one; their writes are kept and retried.
    struct LockWait {
        Writers* writers;
        bool patient;
        std::atomic<int> waits{0};
    };

    Database(std::unique_ptr<SQLite::Database> queue, QString fileURL, std::optional<Recovery> recovery,
             std::shared_ptr<Writers> writers = std::make_shared<Writers>(0), bool patient = false);
    static int waitForLock(void* wait, int attempts);

    std::unique_ptr<SQLite::Database> queue_;
    std::shared_ptr<Writers> writers_;
    LockWait lockWait_;
    QString fileURL_;
    std::optional<Recovery> recovery_;
    bool journalAtClose_ = false;
    DatabaseMigrator::RowChecks rowChecks_;
};

} // namespace vantrel
