#pragma once

#include "features/habits/HabitRecords.h"
#include "features/habits/HabitsProgress.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace SQLite {
class Database;
}

namespace vantrel {

class Database;
class StoreWrites;

// Hears how a read or write of the tool's own bookkeeping went (no error: it
// worked); `what` says what could not be done.
using HabitsBookkept = std::function<void(const QString& what, const std::exception* error)>;

// The habits, their day logs and the bookkeeping kept beside them
// (habitState) in the database. Reads throw on a failed read; the static
// writes run inside the caller's transaction (a store's StoreWrites).
class HabitsRepository {
public:
    explicit HabitsRepository(Database& db) : db_(db) {}

    struct Loaded {
        std::vector<Habit> habits; // not archived, by sortOrder
        // Rows another build wrote, which this one cannot read.
        QList<qint64> unreadable;
        // The last day each linked habit's value is settled for, and the
        // last day each reminder was posted or passed over.
        QHash<qint64, QDate> evaluatedThrough;
        QHash<qint64, QDate> remindedOn;
    };
    Loaded load() const;
    // One habit's logs from first to last.
    habits::Window logs(qint64 habitId, const QDate& first, const QDate& last) const;
    // Every habit's logs from first to last, read in one snapshot.
    QHash<qint64, habits::Window> logs(const std::vector<Habit>& habits, const QDate& first, const QDate& last) const;
    // How many habits were done on each day; none when the read fails.
    std::optional<QMap<QDate, qint64>> donePerDay(const QDate& first, const QDate& last) const;

    // The days a linked habit's source settled, and (when given) the day
    // it is settled through, in one transaction.
    void writeLinkedDays(qint64 habitId, const std::vector<habits::DayWrite>& days, const QDateTime& at,
                         std::optional<QDate> settledThrough);
    // The reminders of `day` as posted.
    void markReminded(const std::vector<qint64>& habitIds, const QDate& day);

    // How a kept record of a day's log is written.
    static void addDayKind(StoreWrites& writes, const QString& kind);
    static void upsertDay(SQLite::Database& c, qint64 habitId, const QDate& day, qint64 count, bool skipped,
                          const QDateTime& at);
    static void setEvaluatedThrough(SQLite::Database& c, qint64 habitId, const QDate& day);
    static void setRemindedOn(SQLite::Database& c, qint64 habitId, const QDate& day);
    // Forgets that the reminder of `day` went out, so it can go out again.
    static void clearRemindedOn(SQLite::Database& c, qint64 habitId, const QDate& day);
    // Takes the habit out of the archive; none when it is gone.
    static std::optional<Habit> unarchive(SQLite::Database& c, qint64 habitId);

private:
    Database& db_;
};

} // namespace vantrel
