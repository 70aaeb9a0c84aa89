#pragma once

#include "storage/SqlValue.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// One habit the user defines; a row of table "habit".
struct Habit {
    // How completion is measured.
    enum class Kind { Check, Count, Linked };

    std::optional<qint64> id;
    QString name;
    QString icon = QStringLiteral("checkmark");
    QString color = QStringLiteral("#5B8DEF");
    // Seven characters, Monday first; "1" means due that weekday.
    QString schedule = QStringLiteral("1111111");
    Kind kind = Kind::Check;
    qint64 target = 1;
    // The id of the daily value a linked habit follows; empty: none.
    QString source;
    // Which of that value's subjects it follows (a project), where it has them.
    std::optional<qint64> sourceCategoryId;
    // Minute of the local day to remind at.
    std::optional<qint64> reminderMinutes;
    qint64 sortOrder = 0;
    bool archived = false;
    QDateTime createdAt;

    // Whether the habit is due on the local day of the given instant.
    bool isScheduled(const QDateTime& instant) const;
    bool isScheduled(const QDate& day) const;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);
    // The stored text of a source: "none", or the value's id.
    static QString rawSource(const QString& source);
    // The source a stored text names, the names of the first builds
    // included; none for text that names no daily value.
    static std::optional<QString> sourceFromRaw(const QString& raw);

    // Why this habit cannot be kept as it is (a schedule that is not seven
    // 0s and 1s, a target below 1, a reminder outside the day); nothing when
    // it can.
    std::optional<QString> problem() const;

    // Reads the current row of a statement selecting habit columns; throws
    // DecodeError for an unknown kind or source.
    static Habit fromRow(SQLite::Statement& row);
    // Inserts the habit and sets its id.
    void insert(SQLite::Database& db);
    // Updates the row with this id; returns whether a row was changed.
    bool update(SQLite::Database& db) const;

    bool operator==(const Habit&) const = default;

private:
    Columns columns() const;
};

// What happened to one habit on one local day; a row of "habitLog".
struct HabitLog {
    std::optional<qint64> id;
    qint64 habitId = 0;
    QString day; // day key, "yyyy-MM-dd"
    qint64 count = 0;
    bool skipped = false;
    std::optional<QDateTime> completedAt;

    // Why this log cannot be kept (a day that is not one, a negative count).
    std::optional<QString> problem() const;

    static HabitLog fromRow(SQLite::Statement& row);
    void insert(SQLite::Database& db);
    bool update(SQLite::Database& db) const;

    bool operator==(const HabitLog&) const = default;

private:
    Columns columns() const;
};

class DatabaseMigrator;

// What an import may bring into "habit" and "habitLog".
void registerHabitRowChecks(DatabaseMigrator& migrator);

} // namespace vantrel
