/*
 * Keeps registered migrations sorted by identifier and applies to a connection those its
 * bookkeeping table does not yet list. Registration puts each entry in its sorted place, so
 * migrate() walks entries_ once, in order, and skips every identifier that appliedIdentifiers()
 * reads back. Each apply() switches foreign keys off, opens an immediate transaction, creates the
 * bookkeeping table if needed, runs the migration, checks foreign keys, records the identifier and
 * commits. A throw at any step rolls that transaction back, and foreign keys are switched back on
 * afterwards.
 */
#include "storage/DatabaseMigrator.h"

#include "platform/Clock.h"
#include "platform/SystemLog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <stdexcept>

namespace vantrel {

void DatabaseMigrator::registerMigration(const QString& identifier, Migration migration)
{
    // A repeat is refused before insertion, so entries_ never holds two entries with one
    // identifier.
    for (const auto& entry : entries_)
        if (entry.identifier == identifier)
            throw std::logic_error("migration registered twice: " + identifier.toStdString());
    // Identifiers name their release ("v" + three digits + "_…"), so their
    // order is the order to apply them, whatever order features register in.
    const auto at = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return identifier < entry.identifier; });
    // find_if stops at the first entry greater than the new identifier, so the vector stays
    // sorted: registering "v012_clipboard_limits" and then "v007_projects" gives v007, v012.
    entries_.insert(at, {identifier, std::move(migration)});
}

void DatabaseMigrator::registerMigration(const QString& identifier, std::vector<const char*> statements)
{
    // The lambda keeps the pointers, not copies of the text, so each must point to storage that
    // lasts as long as the migrator, as string literals do.
    registerMigration(identifier, [statements = std::move(statements)](SQLite::Database& db, const MigrationContext&) {
        for (const char* sql : statements)
            db.exec(sql);
    });
}

void DatabaseMigrator::registerRowCheck(const QString& table, RowCheck check)
{
    // operator[] creates an empty list the first time a table is named; checks for one table keep
    // their registration order.
    rowChecks_[table].push_back(std::move(check));
}

QStringList DatabaseMigrator::identifiers() const
{
    QStringList ids;
    for (const auto& entry : entries_)
        ids.append(entry.identifier);
    return ids;
}

std::set<QString> DatabaseMigrator::appliedIdentifiers(SQLite::Database& db)
{
    std::set<QString> applied;
    // A file that never ran a migration has no bookkeeping table; the empty set then leaves every
    // registered migration pending.
    if (!db.tableExists(bookkeepingTable))
        return applied;
    SQLite::Statement query(db, std::string("SELECT identifier FROM ") + bookkeepingTable);
    while (query.executeStep())
        applied.insert(QString::fromStdString(query.getColumn(0).getString()));
    return applied;
}

bool DatabaseMigrator::hasCompletedMigrations(SQLite::Database& db) const
{
    // True only when every registered identifier is recorded; identifiers recorded in the file but
    // not registered here are ignored, and with nothing registered the answer is true.
    const auto applied = appliedIdentifiers(db);
    for (const auto& entry : entries_)
        if (!applied.count(entry.identifier))
            return false;
    return true;
}

void DatabaseMigrator::migrate(SQLite::Database& db, const Clock& clock) const
{
    // The set is read once; because apply() records each identifier in its own transaction, a run
    // after a failure resumes at the first migration that was not recorded.
    const auto applied = appliedIdentifiers(db);
    for (const auto& entry : entries_)
        if (!applied.count(entry.identifier))
            apply(db, entry, clock);
}

namespace {

// Foreign keys off while a migration runs (so it may rebuild tables), back on
// afterwards whatever happens. The pragma only takes effect outside a
// transaction.
class ForeignKeysOff {
public:
    explicit ForeignKeysOff(SQLite::Database& db) : db_(db)
    {
        // Only a connection that had foreign keys on is switched off and back, so one that had
        // them off keeps them off.
        wasOn_ = db_.execAndGet("PRAGMA foreign_keys").getInt() != 0;
        if (wasOn_)
            db_.exec("PRAGMA foreign_keys = OFF");
    }
    ~ForeignKeysOff()
    {
        if (!wasOn_)
            return;
        // The error is logged rather than thrown, since this destructor can run while a
        // migration's exception is unwinding.
        try {
            db_.exec("PRAGMA foreign_keys = ON");
        } catch (const std::exception& error) {
            SystemLog::write(QStringLiteral("Migration: foreign keys could not be switched back on: ")
                             + QString::fromUtf8(error.what()));
        }
    }
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;

private:
    SQLite::Database& db_;
    bool wasOn_ = false;
};

void checkForeignKeys(SQLite::Database& db)
{
    // Each row of foreign_key_check is one violation, with the referring table in column 0 and the
    // referred table in column 2; the first row is enough to reject the migration.
    SQLite::Statement check(db, "PRAGMA foreign_key_check");
    if (check.executeStep()) {
        throw std::runtime_error("FOREIGN KEY constraint failed: a row of table " + check.getColumn(0).getString()
                                 + " refers to a missing row of " + check.getColumn(2).getString());
    }
}

} // namespace

void DatabaseMigrator::apply(SQLite::Database& db, const Entry& entry, const Clock& clock) const
{
    ForeignKeysOff foreignKeysOff(db);
    // IMMEDIATE takes the write lock before any statement runs.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    // Created inside the transaction, so a failed first migration leaves no bookkeeping table
    // behind.
    db.exec(std::string("CREATE TABLE IF NOT EXISTS ") + bookkeepingTable
            + " (identifier TEXT NOT NULL PRIMARY KEY)");
    entry.migration(db, MigrationContext{clock.now()});
    // With foreign keys off, broken references are not caught as rows change; this check finds
    // them before commit, and its throw rolls back the migration together with its record.
    checkForeignKeys(db);
    SQLite::Statement record(db, std::string("INSERT INTO ") + bookkeepingTable + " (identifier) VALUES (?)");
    record.bind(1, entry.identifier.toStdString());
    record.exec();
    transaction.commit();
}

} // namespace vantrel
