/*
 * Reads and writes the habit tables. load gathers the habits that are not archived, naming the
 * rows it cannot decode, and takes the evaluatedThrough and remindedOn days per habit from
 * habitState. The logs overloads fill day-indexed windows from habitLog through readWindow. The
 * batched overload reuses one prepared statement inside a single snapshot. The instance writes go
 * through db_.write. The static helpers take a connection, so they run inside the caller's
 * transaction, and addDayKind registers upsertDay as the writer of a kept day record.
 */
#include "features/habits/HabitsRepository.h"

#include "panel/StoreWrites.h"
#include "shared/DayKey.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QJsonObject>

namespace vantrel {

using habits::DayLog;
using habits::parseDayKey;
using habits::Window;

namespace {

// Both ends of the range are inclusive; readWindow binds the habit id and the day keys of first
// and last.
const char* const logsSql = "SELECT day, count, skipped FROM habitLog WHERE habitId = ? AND day >= ? AND day <= ?";

// The habit's logs from first to last, through a prepared logsSql.
Window readWindow(SQLite::Statement& query, qint64 habitId, const QDate& first, const QDate& last)
{
    Window window;
    window.first = first;
    // An inverted range gives a window with no days, and no query runs.
    if (last < first)
        return window;
    // There is one slot per day, counting both ends: from the 1st to the 7th, daysTo is 6, so
    // there are 7 slots. A day with no row keeps DayLog's default.
    window.days.resize(first.daysTo(last) + 1);
    // The reset lets the same prepared statement be bound and stepped again for each habit in the
    // batched logs overload.
    query.reset();
    bindAll(query, {habitId, dayKey(first), dayKey(last)});
    while (query.executeStep()) {
        const QDate day = parseDayKey(query.getColumn(0).getText());
        // A day key that does not parse gives -1, which fails the bounds check, so such a row is
        // dropped rather than indexed.
        const qint64 index = day.isValid() ? first.daysTo(day) : -1;
        if (index >= 0 && index < qint64(window.days.size()))
            window.days[index] = DayLog{query.getColumn(1).getInt64(), query.getColumn(2).getInt64() != 0};
    }
    return window;
}

} // namespace

HabitsRepository::Loaded HabitsRepository::load() const
{
    Loaded loaded;
    // The lambda fills `loaded` by reference; anything db_.read returns is not used.
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement query(c, "SELECT * FROM habit WHERE archived = 0 ORDER BY sortOrder");
        while (query.executeStep()) {
            try {
                loaded.habits.push_back(Habit::fromRow(query));
            } catch (const DecodeError&) {
                // A row another build wrote; the others still load, and the
                // caller names the ones left out.
                loaded.unreadable.append(Row(query).integer("id"));
            }
        }
        SQLite::Statement state(c, "SELECT habitId, evaluatedThrough, remindedOn FROM habitState");
        // For each column, only values that parse to a valid date are kept, so a habit with no
        // usable day is simply absent from that hash.
        while (state.executeStep()) {
            const qint64 id = state.getColumn(0).getInt64();
            if (const QDate day = parseDayKey(state.getColumn(1).getText(nullptr)); day.isValid())
                loaded.evaluatedThrough.insert(id, day);
            if (const QDate day = parseDayKey(state.getColumn(2).getText(nullptr)); day.isValid())
                loaded.remindedOn.insert(id, day);
        }
    });
    return loaded;
}

Window HabitsRepository::logs(qint64 habitId, const QDate& first, const QDate& last) const
{
    return db_.read([&](SQLite::Database& c) {
        SQLite::Statement query(c, logsSql);
        return readWindow(query, habitId, first, last);
    });
}

QHash<qint64, Window> HabitsRepository::logs(const std::vector<Habit>& habits, const QDate& first, const QDate& last) const
{
    QHash<qint64, Window> windows;
    db_.read([&](SQLite::Database& c) {
        // One snapshot (and one lock) for every habit.
        SQLite::Transaction snapshot(c);
        SQLite::Statement query(c, logsSql);
        // Habits without an id are skipped, so they get no entry in the returned hash.
        for (const Habit& h : habits)
            if (h.id)
                windows.insert(*h.id, readWindow(query, *h.id, first, last));
        // The commit only ends the read snapshot that was opened for the loop.
        snapshot.commit();
    });
    return windows;
}

// A skipped day never counts. The (habitId, day) conflict target of upsertDay means each habit
// adds at most one per day.
std::optional<QMap<QDate, qint64>> HabitsRepository::donePerDay(const QDate& first, const QDate& last) const
{
    // Done as the store counts it: enough for a count habit, one for the others.
    return readPerDay(db_,
                      "SELECT l.day, COUNT(*) FROM habitLog AS l JOIN habit AS h ON h.id = l.habitId\n"
                      "WHERE h.archived = 0 AND l.skipped = 0 AND l.day >= ? AND l.day <= ?\n"
                      "AND l.count >= (CASE h.kind WHEN 'count' THEN h.target ELSE 1 END)\n"
                      "GROUP BY l.day",
                      {dayKey(first), dayKey(last)});
}

// Each day is written as not skipped, with completedAt stamped at `at`; the settled day is written
// after all the days.
void HabitsRepository::writeLinkedDays(qint64 habitId, const std::vector<habits::DayWrite>& days, const QDateTime& at,
                                       std::optional<QDate> settledThrough)
{
    db_.write([&](SQLite::Database& c) {
        for (const habits::DayWrite& d : days)
            upsertDay(c, habitId, d.day, d.count, false, at);
        if (settledThrough)
            setEvaluatedThrough(c, habitId, *settledThrough);
    });
}

// Every id gets the same day in one write; an empty list writes nothing.
void HabitsRepository::markReminded(const std::vector<qint64>& habitIds, const QDate& day)
{
    db_.write([&](SQLite::Database& c) {
        for (qint64 id : habitIds)
            setRemindedOn(c, id, day);
    });
}

void HabitsRepository::addDayKind(StoreWrites& writes, const QString& kind)
{
    // A kept record's missing numeric field reads as 0, and a missing skipped field reads as
    // false.
    writes.addKind(kind, QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the habit's day")), [](SQLite::Database& c, const QJsonObject& v) {
        upsertDay(c, v.value(QStringLiteral("habitId")).toInteger(),
                  parseDayKey(v.value(QStringLiteral("day")).toString()), v.value(QStringLiteral("count")).toInteger(),
                  v.value(QStringLiteral("skipped")).toBool(), recordTime(v.value(QStringLiteral("at"))));
    });
}

void HabitsRepository::upsertDay(SQLite::Database& c, qint64 habitId, const QDate& day, qint64 count, bool skipped,
                                 const QDateTime& at)
{
    // A second write for the same habit and day replaces count, skipped and completedAt instead of
    // adding to them.
    SQLite::Statement upsert(
        c, "INSERT INTO habitLog (habitId, day, count, skipped, completedAt) VALUES (?, ?, ?, ?, ?)\n"
           "ON CONFLICT (habitId, day) DO UPDATE SET count = excluded.count, skipped = excluded.skipped,\n"
           "completedAt = excluded.completedAt");
    // completedAt is set only for a count of at least 1; a count of 0 stores NULL and clears an
    // earlier completion time.
    bindAll(upsert, {habitId, dayKey(day), count, skipped, count >= 1 ? SqlValue(at) : SqlValue()});
    upsert.exec();
}

void HabitsRepository::setEvaluatedThrough(SQLite::Database& c, qint64 habitId, const QDate& day)
{
    // On conflict only evaluatedThrough changes, so the row's remindedOn is kept.
    SQLite::Statement mark(c, "INSERT INTO habitState (habitId, evaluatedThrough) VALUES (?, ?)\n"
                              "ON CONFLICT (habitId) DO UPDATE SET evaluatedThrough = excluded.evaluatedThrough");
    bindAll(mark, {habitId, dayKey(day)});
    mark.exec();
}

void HabitsRepository::setRemindedOn(SQLite::Database& c, qint64 habitId, const QDate& day)
{
    // On conflict only remindedOn changes, so the row's evaluatedThrough is kept.
    SQLite::Statement mark(c, "INSERT INTO habitState (habitId, remindedOn) VALUES (?, ?)\n"
                              "ON CONFLICT (habitId) DO UPDATE SET remindedOn = excluded.remindedOn");
    bindAll(mark, {habitId, dayKey(day)});
    mark.exec();
}

void HabitsRepository::clearRemindedOn(SQLite::Database& c, qint64 habitId, const QDate& day)
{
    // Nothing changes unless the stored day is the given one, so a reminder recorded for a
    // different day stays.
    SQLite::Statement clear(c, "UPDATE habitState SET remindedOn = NULL WHERE habitId = ? AND remindedOn = ?");
    bindAll(clear, {habitId, dayKey(day)});
    clear.exec();
}

std::optional<Habit> HabitsRepository::unarchive(SQLite::Database& c, qint64 habitId)
{
    // The row is read whatever its archived flag; then it is saved through Habit::update on the
    // same connection.
    SQLite::Statement read(c, "SELECT * FROM habit WHERE id = ?");
    bindAll(read, {habitId});
    if (!read.executeStep())
        return std::nullopt;
    // A DecodeError from fromRow is not caught here, unlike in load.
    Habit archived = Habit::fromRow(read);
    archived.archived = false;
    archived.update(c);
    return archived;
}

} // namespace vantrel
