#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace vantrel {

class Clock;

// What a migration may need besides the connection.
struct MigrationContext {
    QDateTime now; // when this migration runs, UTC
};

// An ordered list of schema migrations, each applied once, in the plain-text
// order of their identifiers ("v007_projects" before "v012_clipboard_limits"). The identifiers
// applied to a file are recorded in a table of the migrator's own, in the
// same transaction as the migration, so a migration is either wholly applied
// and recorded or not at all.
class DatabaseMigrator {
public:
    using Migration = std::function<void(SQLite::Database&, const MigrationContext&)>;

    static constexpr const char* bookkeepingTable = "vantrel_migration";

    // Identifiers must be unique; a repeat is a programming error and throws.
    void registerMigration(const QString& identifier, Migration migration);
    // A migration that runs these statements in order.
    void registerMigration(const QString& identifier, std::vector<const char*> statements);

    // What a stored row of `table` may hold beyond what its schema says:
    // `row` is positioned on the row as stored (every column, by name) and
    // the answer says why it cannot be kept, in a few words ("an amount of
    // 9000 ml; one drink is 1 to 5000 ml"), or nothing; a DecodeError from
    // reading it counts as its answer. `db` shows the rows around it, for
    // rules across rows (one running entry). Imports run these, so a file
    // cannot bring in what the tools would never write.
    using RowCheck = std::function<std::optional<QString>(SQLite::Database& db, SQLite::Statement& row)>;
    using RowChecks = std::map<QString, std::vector<RowCheck>>;
    void registerRowCheck(const QString& table, RowCheck check);
    const RowChecks& rowChecks() const { return rowChecks_; }

    QStringList identifiers() const;
    // The identifiers recorded in the file (none for an empty file).
    static std::set<QString> appliedIdentifiers(SQLite::Database& db);
    bool hasCompletedMigrations(SQLite::Database& db) const;

    // Applies the pending migrations in identifier order. Foreign keys are
    // checked once at the end of each migration, before it commits; the
    // first failure is thrown and leaves the earlier migrations applied.
    void migrate(SQLite::Database& db, const Clock& clock) const;

private:
    struct Entry {
        QString identifier;
        Migration migration;
    };
    void apply(SQLite::Database& db, const Entry& entry, const Clock& clock) const;

    std::vector<Entry> entries_;
    RowChecks rowChecks_;
};

} // namespace vantrel
