#include "storage/Database.h"

#include "platform/PrivateFiles.h"
#include "platform/SystemClock.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vantrel {

namespace {

std::string quoted(const QString& path)
{
    return "“" + QDir::toNativeSeparators(path).toStdString() + "”";
}

bool isReadOnlyFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs fs {};
    if (::statvfs(path.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
        return true;
    return ::access(path.constData(), W_OK) != 0 && errno != ENOENT;
}

SQLite::Exception explain(const SQLite::Exception& error, const QString& folder)
{
    const int code = error.getErrorCode() & 0xff;
    if ((code == SQLITE_CANTOPEN || code == SQLITE_READONLY) && isReadOnlyFolder(folder))
        return SQLite::Exception("The data folder " + quoted(folder) + " is read-only.", error.getErrorCode());
    return error;
}

std::unique_ptr<SQLite::Database> connect(const QString& fileURL)
{
    auto queue = std::make_unique<SQLite::Database>(fileURL.toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Another program reading the file (a backup tool, sqlite3) delays a
    // write instead of failing it.
    queue->setBusyTimeout(Database::busyTimeoutMs);
    // SQLite gives its journal the file's permissions.
    PrivateFiles::restrict(fileURL);
    return queue;
}

// What is wrong with the file, or nothing when it reads as a sound database.
std::optional<QString> damage(SQLite::Database& queue)
{
    QString found;
    try {
        SQLite::Statement check(queue, "PRAGMA quick_check");
        while (check.executeStep()) {
            const QString line = QString::fromStdString(check.getColumn(0).getString());
            if (line != QLatin1String("ok") && found.isEmpty())
                found = line;
        }
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode() & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)
            throw;
        found = QString::fromUtf8(error.what());
    }
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

// Moves the damaged file (and a journal left beside it, which belongs to it
// and not to the file that replaces it) to a dated name, unchanged.
QString setAside(const QString& fileURL, const QString& problem, const Clock& clock)
{
    const QDir folder = QFileInfo(fileURL).dir();
    const QString stamp = clock.now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = PrivateFiles::unusedName(folder.filePath(QString::fromLatin1(Database::damagedStem)),
                                                   stamp, QStringLiteral(".sqlite"));
    const QString journal = fileURL + QStringLiteral("-journal");
    QFile journalFile(journal), file(fileURL);
    if ((journalFile.exists() && !journalFile.rename(aside + QStringLiteral("-journal"))) || !file.rename(aside))
        throw std::runtime_error("The database is damaged (" + problem.toStdString() + ") and could not be moved aside: "
                                 + (file.error() ? file : journalFile).errorString().toStdString());
    return aside;
}

} // namespace

Database::NewerDatabaseError::NewerDatabaseError(QString newest)
    : std::runtime_error("The database was last used by a newer version of Vantrel ("
                         + newest.toStdString() + ")."),
      newest_(std::move(newest))
{
}

Database::Database(std::unique_ptr<SQLite::Database> queue, QString fileURL, std::optional<Recovery> recovery)
    : queue_(std::move(queue)), fileURL_(std::move(fileURL)), recovery_(std::move(recovery))
{
}

SQLite::Exception Database::explained(const SQLite::Exception& error) const
{
    return explain(error, QFileInfo(fileURL_).absolutePath());
}

QString Database::failureReason(const std::exception& error) const
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = sqlite ? sqlite->getErrorCode() & 0xff : SQLITE_OK;
    switch (code) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        if (isReadOnlyFolder(QFileInfo(fileURL_).absolutePath()))
            return QStringLiteral("the data folder is read-only");
        return code == SQLITE_READONLY ? QStringLiteral("the data file is read-only")
                                       : QStringLiteral("the data file could not be opened");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("another program is holding the data file");
    case SQLITE_IOERR:
        return QStringLiteral("the disk could not be written");
    default:
        return QString::fromUtf8(error.what());
    }
}

Database& Database::shared(const DatabaseMigrator& migrator)
{
    static SystemClock clock;
    static const std::unique_ptr<Database> instance = open(standardFolder(), clock, migrator);
    return *instance;
}

QString Database::standardFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Vantrel");
}

std::unique_ptr<Database> Database::open(const QString& folder, const Clock& clock, const DatabaseMigrator& migrator)
{
    if (folder.isEmpty())
        throw std::runtime_error("There is no folder for application data (is HOME set?).");
    if (!PrivateFiles::makeFolder(folder))
        throw std::runtime_error("The folder " + quoted(folder) + " could not be created.");
    // Files written by earlier builds may be readable by everyone.
    PrivateFiles::tighten(folder);

    const QString fileURL = QDir(folder).filePath(QString::fromLatin1(fileName));
    try {
        auto queue = connect(fileURL);
        std::optional<Recovery> recovery;
        if (const auto problem = damage(*queue)) {
            queue.reset();
            recovery = Recovery{*problem, setAside(fileURL, *problem, clock)};
            // Back to the last backup when it is sound, else a new file.
            const QString backup = QDir(folder).filePath(QString::fromLatin1(backupFileName));
            if (QFile::exists(backup) && QFile::copy(backup, fileURL)) {
                queue = connect(fileURL);
                recovery->fromBackup = !damage(*queue);
                if (!recovery->fromBackup) {
                    queue.reset();
                    QFile::remove(fileURL);
                }
            }
            if (!queue)
                queue = connect(fileURL);
            SystemLog::write(QStringLiteral("Database was damaged (") + recovery->problem
                             + QStringLiteral("); kept it as ") + recovery->damagedCopy
                             + (recovery->fromBackup ? QStringLiteral(" and went back to the backup")
                                                     : QStringLiteral(" and started a new file")));
        }
        queue->exec("PRAGMA foreign_keys = ON");
        prepare(*queue, fileURL, clock, migrator);

        SystemLog::write(QStringLiteral("Database ready at ") + fileURL);
        std::unique_ptr<Database> db(new Database(std::move(queue), fileURL, std::move(recovery)));
        db->rowChecks_ = migrator.rowChecks();
        return db;
    } catch (const SQLite::Exception& error) {
        throw explain(error, folder);
    }
}

void Database::prepare(SQLite::Database& queue, const QString& fileURL, const Clock& clock,
                       const DatabaseMigrator& migrator)
{
    const auto applied = DatabaseMigrator::appliedIdentifiers(queue);
    const QStringList known = migrator.identifiers();

    std::vector<QString> unknown;
    for (const auto& id : applied)
        if (!known.contains(id))
            unknown.push_back(id);
    if (!unknown.empty()) {
        // Identifiers are only ever appended, so plain-text order finds the newest.
        std::sort(unknown.begin(), unknown.end());
        throw NewerDatabaseError(unknown.back());
    }

    if (!migrator.hasCompletedMigrations(queue) && !applied.empty()) {
        const QString backup = QFileInfo(fileURL).dir().filePath(QString::fromLatin1(backupFileName));
        QFile::remove(backup);
        QFile source(fileURL);
        if (!source.copy(backup))
            throw std::runtime_error("The database could not be backed up to " + quoted(backup) + ": "
                                     + source.errorString().toStdString());
        PrivateFiles::restrict(backup);
    }

    migrator.migrate(queue, clock);
}

} // namespace vantrel
