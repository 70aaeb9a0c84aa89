#pragma once

#include "features/projects/ProjectsReport.h"
#include "feature/DailyValues.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <optional>

namespace SQLite {
class Database;
class StoreWrites;
}

namespace vantrel {

class Database;
class StoreWrites;

// The projects and their time entries in the database. Reads throw on a
// failed read; the writes run inside the caller's transaction (a store's
// StoreWrites) and throw when nothing was changed that should have been.
class ProjectsRepository {
public:
    explicit ProjectsRepository(Database& db) : db_(db) {}

    // Not archived, oldest first.
    QList<projects::Project> activeProjects();
    // Every project, archived ones included.
    QList<DailySubject> allProjects();
    std::optional<QString> projectName(qint64 id);
    // The entry left open (at most one).
    std::optional<projects::TimeEntry> openEntry();
    std::optional<qint64> openEntryId(qint64 projectId, const QDateTime& startedAt);
    // Ended entries started since `from`: per project, largest first, and
    // per local day ("yyyy-MM-dd"), of one project or all.
    QList<projects::Total> endedTotals(const QDateTime& from);
    QHash<QString, qint64> endedSecondsPerDay(const QDateTime& from, std::optional<qint64> project);
    // Ended entries of a project by the local day they started, first to last.
    QMap<QDate, qint64> endedSecondsPerDay(qint64 project, QDate first, QDate last);

    static void addProject(SQLite::Database& c, const QString& name, const QString& color, const QDateTime& createdAt);
    static void renameProject(SQLite::Database& c, qint64 id, const QString& name);
    static void archiveProject(SQLite::Database& c, qint64 id);
    // An open row for an entry that starts running; its id.
    static qint64 insertRunning(SQLite::Database& c, qint64 projectId, const QDateTime& startedAt);
    // Ends the open entry named by its project and start.
    static void endOpenEntry(SQLite::Database& c, qint64 projectId, const QDateTime& startedAt, const QDateTime& endedAt,
                             qint64 seconds);
    static void endEntry(SQLite::Database& c, qint64 id, const QDateTime& endedAt, qint64 seconds);
    static void insertEnded(SQLite::Database& c, const projects::TimeEntry& entry);
    // How the kept records of starts, stops and manual entries are written.
    static void addRecordKinds(StoreWrites& writes, const QString& start, const QString& stop, const QString& manual);

private:
    Database& db_;
};

} // namespace vantrel
