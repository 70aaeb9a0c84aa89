/*
 * Reads and writes the projects and their time entries in SQLite. Each read runs its statement
 * inside `db_.read` and maps every row into the structs from ProjectsReport.h. The writes are
 * static and take the caller's connection, so they run inside whatever transaction the caller
 * holds. An entry is open while `endedAt` is NULL: `insertRunning` creates such a row, and
 * `endOpenEntry` or `endEntry` give it an end and seconds. The ended sums skip open rows, which
 * leaves the running entry for the caller to add. `addRecordKinds` ties three kinds of kept JSON
 * records to `insertRunning`, `endOpenEntry` and `insertEnded`, so a record can be replayed later.
 */
#include "features/projects/ProjectsRepository.h"

#include "panel/StoreWrites.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <stdexcept>

namespace vantrel {

using projects::Project;
using projects::TimeEntry;
using projects::Total;

// Only rows with `archived = 0`, oldest by `createdAt` first. The columns are read by name through
// `Row`, so `SELECT *` does not depend on the column order.
QList<Project> ProjectsRepository::activeProjects()
{
    QList<Project> loaded;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT * FROM project WHERE archived = 0 ORDER BY createdAt");
        while (select.executeStep()) {
            const Row row(select);
            loaded << Project{row.integer("id"), row.text("name"), row.text("color"), row.dateTime("createdAt"),
                              row.boolean("archived")};
        }
    });
    return loaded;
}

// Archived projects are included here, and only the id, name and archived flag are read into each
// `DailySubject`.
QList<DailySubject> ProjectsRepository::allProjects()
{
    QList<DailySubject> subjects;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT id, name, archived FROM project ORDER BY createdAt");
        while (select.executeStep()) {
            const Row row(select);
            subjects << DailySubject{row.integer("id"), row.text("name"), row.boolean("archived")};
        }
    });
    return subjects;
}

// Stays empty when no project has this id; otherwise the first column is read as a string.
std::optional<QString> ProjectsRepository::projectName(qint64 id)
{
    std::optional<QString> name;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT name FROM project WHERE id = ?");
        bindAll(select, {id});
        if (select.executeStep())
            name = QString::fromStdString(select.getColumn(0).getString());
    });
    return name;
}

// A NULL `endedAt` marks the open entry. The result is empty when no row is open.
std::optional<TimeEntry> ProjectsRepository::openEntry()
{
    std::optional<TimeEntry> entry;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT * FROM timeEntry WHERE endedAt IS NULL LIMIT 1");
        if (select.executeStep()) {
            const Row row(select);
            entry = TimeEntry{row.integer("id"), row.integer("projectId"), row.dateTime("startedAt"),
                              row.optionalDateTime("endedAt"), row.integer("seconds"), row.text("note")};
        }
    });
    return entry;
}

// Finds the open row by project and start rather than by id. These are the same keys a kept stop
// record carries, so it works for a row whose id was never learned, such as one written from a
// kept start record.
std::optional<qint64> ProjectsRepository::openEntryId(qint64 projectId, const QDateTime& startedAt)
{
    std::optional<qint64> id;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c,
                                 "SELECT id FROM timeEntry WHERE projectId = ? AND startedAt = ? AND endedAt IS NULL");
        bindAll(select, {projectId, startedAt});
        if (select.executeStep())
            id = select.getColumn(0).getInt64();
    });
    return id;
}

// The join leaves out entries whose project row is missing, and open entries are excluded. Entries
// are filtered by their start only, so an entry that started before `from` and ran into the range
// does not count. Sums are ordered largest first, matching the order of `Report::totals`.
QList<Total> ProjectsRepository::endedTotals(const QDateTime& from)
{
    QList<Total> totals;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT p.id, p.name, p.color, SUM(e.seconds) AS s\n"
                                    "FROM timeEntry e JOIN project p ON p.id = e.projectId\n"
                                    "WHERE e.startedAt >= ? AND e.endedAt IS NOT NULL\n"
                                    "GROUP BY p.id ORDER BY s DESC");
        bindAll(select, {from});
        while (select.executeStep()) {
            const Row row(select);
            totals << Total{row.integer("id"), row.text("name"), row.text("color"), row.integer("s")};
        }
    });
    return totals;
}

// Each key is the text that SQLite's `date(startedAt, 'localtime')` gives, the same local-day key
// that `dayBuckets` looks up.
QHash<QString, qint64> ProjectsRepository::endedSecondsPerDay(const QDateTime& from, std::optional<qint64> project)
{
    QHash<QString, qint64> perDay;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, project ? "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                              "WHERE startedAt >= ? AND endedAt IS NOT NULL AND projectId = ? GROUP BY d"
                                            : "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                              "WHERE startedAt >= ? AND endedAt IS NOT NULL GROUP BY d");
        // The two statements differ only by the `projectId` filter, so the number of bound values
        // must follow the same branch.
        if (project)
            bindAll(select, {from, *project});
        else
            bindAll(select, {from});
        while (select.executeStep())
            perDay.insert(QString::fromStdString(select.getColumn(0).getString()), select.getColumn(1).getInt64());
    });
    return perDay;
}

QMap<QDate, qint64> ProjectsRepository::endedSecondsPerDay(qint64 project, QDate first, QDate last)
{
    QMap<QDate, qint64> seconds;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement select(c, "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                    "WHERE startedAt >= ? AND startedAt < ? AND endedAt IS NOT NULL\n"
                                    "AND projectId = ? GROUP BY d");
        // The range is half-open, from the start of `first` up to the start of the day after
        // `last`. So when `first == last`, exactly one local day is read, and its whole evening is
        // included.
        bindAll(select, {first.startOfDay(), last.addDays(1).startOfDay(), project});
        while (select.executeStep()) {
            const QDate day = QDate::fromString(QString::fromStdString(select.getColumn(0).getString()), Qt::ISODate);
            // A day text that does not parse as an ISO date is skipped rather than stored under an
            // invalid key.
            if (day.isValid())
                seconds[day] += select.getColumn(1).getInt64();
        }
    });
    return seconds;
}

void ProjectsRepository::addProject(SQLite::Database& c, const QString& name, const QString& color,
                                    const QDateTime& createdAt)
{
    // The id is left to the database, and a new project always starts as not archived.
    insertRecord(c, "project", std::nullopt,
                 {{"name", name}, {"color", color}, {"createdAt", createdAt}, {"archived", false}});
}

void ProjectsRepository::renameProject(SQLite::Database& c, qint64 id, const QString& name)
{
    updateRecord(c, "project", id, {{"name", name}});
}

void ProjectsRepository::archiveProject(SQLite::Database& c, qint64 id)
{
    updateRecord(c, "project", id, {{"archived", true}});
}

qint64 ProjectsRepository::insertRunning(SQLite::Database& c, qint64 projectId, const QDateTime& startedAt)
{
    // A NULL end and zero seconds make this the open row that `openEntry` and `openEntryId` find.
    return insertRecord(c, "timeEntry", std::nullopt,
                        {{"projectId", projectId},
                         {"startedAt", startedAt},
                         {"endedAt", SqlValue()},
                         {"seconds", qint64(0)},
                         {"note", QString()}});
}

void ProjectsRepository::endOpenEntry(SQLite::Database& c, qint64 projectId, const QDateTime& startedAt,
                                      const QDateTime& endedAt, qint64 seconds)
{
    // The row is matched by project and start, and only while it is still open. Replaying the same
    // stop twice therefore changes nothing the second time.
    SQLite::Statement end(c, "UPDATE timeEntry SET endedAt = ?, seconds = ? "
                             "WHERE projectId = ? AND startedAt = ? AND endedAt IS NULL");
    bindAll(end, {endedAt, seconds, projectId, startedAt});
    // Any count other than exactly one row throws, so the caller's write fails instead of quietly
    // ending nothing.
    if (end.exec() != 1)
        throw std::runtime_error("the entry is gone");
}

void ProjectsRepository::endEntry(SQLite::Database& c, qint64 id, const QDateTime& endedAt, qint64 seconds)
{
    // Ends a row by id, for callers that know it. Like `endOpenEntry`, it throws unless exactly
    // one row changed.
    if (updateRecord(c, "timeEntry", id, {{"endedAt", endedAt}, {"seconds", seconds}}) != 1)
        throw std::runtime_error("the entry is gone");
}

void ProjectsRepository::insertEnded(SQLite::Database& c, const TimeEntry& entry)
{
    // The entry's own id is ignored and the database assigns a new one. An absent end is written
    // as NULL.
    insertRecord(c, "timeEntry", std::nullopt,
                 {{"projectId", entry.projectId},
                  {"startedAt", entry.startedAt},
                  {"endedAt", entry.endedAt ? SqlValue(*entry.endedAt) : SqlValue()},
                  {"seconds", entry.seconds},
                  {"note", entry.note}});
}

// Entries are named by project and start, so an end kept behind its start
// finds the row whatever id it got.
void ProjectsRepository::addRecordKinds(StoreWrites& writes, const QString& start, const QString& stop,
                                        const QString& manual)
{
    // Two helpers that read a record's fields: integers straight from the JSON, and times through
    // `recordTime`, the helper the store also uses when it writes these fields.
    const auto integer = [](const QJsonObject& v, const char* key) { return v.value(QLatin1String(key)).toInteger(); };
    const auto time = [](const QJsonObject& v, const char* key) { return recordTime(v.value(QLatin1String(key))); };
    // The labels are marked with `QT_TRANSLATE_NOOP` in the "StoreWrites" context. They stay as
    // plain text here while still being collected for translation. The handlers capture the
    // helpers by value, so they stay valid after this function returns.
    writes.addKind(start, QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "start the time entry")), [=](SQLite::Database& c, const QJsonObject& v) {
        insertRunning(c, integer(v, "projectId"), time(v, "startedAt"));
    });
    // A stop record names its entry by project and start, so it still finds a row created from an
    // earlier start record whose id was never known.
    writes.addKind(stop, QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "end the time entry")), [=](SQLite::Database& c, const QJsonObject& v) {
        endOpenEntry(c, integer(v, "projectId"), time(v, "startedAt"), time(v, "endedAt"), integer(v, "seconds"));
    });
    // A manual record becomes a new ended row with no id of its own, and carries the note from the
    // JSON.
    writes.addKind(manual, QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the time entry")), [=](SQLite::Database& c, const QJsonObject& v) {
        insertEnded(c, {std::nullopt, integer(v, "projectId"), time(v, "startedAt"), time(v, "endedAt"),
                        integer(v, "seconds"), v.value(QStringLiteral("note")).toString()});
    });
}

} // namespace vantrel
