#include "storage/Database.h"

#include "platform/system/PrivateFiles.h"
#include "platform/system/SystemClock.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace vantrel {

namespace {

    QString quoted(const QString& path)
    {
        return QDir::toNativeSeparators(path);
    }

    // The sentences in errors are for the person, in their language.
    std::string text(const QString& sentence)
    {
        return sentence.toStdString();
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
        //: %1 is a folder's path.
        return SQLite::Exception(
            text(QCoreApplication::translate("Database", "The data folder “%1” is read-only.").arg(quoted(folder))),
            error.getErrorCode());
    return error;
}

std::unique_ptr<SQLite::Database> connect(const QString& fileURL)
{
    auto queue = std::make_unique<SQLite::Database>(fileURL.toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Another program writing the file delays a write instead of failing
    // it (Database replaces this with its own wait once it owns the
    // connection).
    queue->setBusyTimeout(Database::busyTimeoutMs);
    // SQLite gives its journal and log the file's permissions.
    PrivateFiles::restrict(fileURL);
    return queue;
}

// The files SQLite keeps beside the database, which belong to it: the
// rollback journal, or the write-ahead log and its index.
const QStringList companionSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Closing the last connection to a file in write-ahead-log mode copies the
// log into the file. A file that is refused or set aside must stay as it
// was found, log included.
void leaveAsFoundOnClose(SQLite::Database& queue)
{
    sqlite3_db_config(queue.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Readers then never hold up a write, and a write never waits for them.
// A file system that cannot share the log's index (some network shares)
// keeps the rollback journal, with one log line.
void useWriteAheadLog(SQLite::Database& queue)
{
    try {
        const std::string mode = queue.execAndGet("PRAGMA journal_mode = WAL").getString();
        if (mode != "wal")
            SystemLog::write(QStringLiteral("Database keeps the journal mode ") + QString::fromStdString(mode)
                             + QStringLiteral(": write-ahead log unavailable"));
    } catch (const SQLite::Exception& error) {
        SystemLog::write(QStringLiteral("Database keeps its journal mode: ") + QString::fromUtf8(error.what()));
    }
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

// Moves the damaged file (and a journal or log left beside it, which
// belongs to it and not to the file that replaces it) to a dated name,
// unchanged.
QString setAside(const QString& fileURL, const QString& problem, const Clock& clock)
{
    const QDir folder = QFileInfo(fileURL).dir();
    const QString stamp = clock.now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = PrivateFiles::unusedName(folder.filePath(QString::fromLatin1(Database::damagedStem)),
                                                   stamp, QStringLiteral(".sqlite"));
    auto failed = [&](const QFile& file) {
        //: %1 is what is wrong with the file, %2 the system's reason.
        return std::runtime_error(text(
            QCoreApplication::translate("Database", "The database is damaged (%1) and could not be moved aside: %2")
                .arg(problem, file.errorString())));
    };
    for (const QString& suffix : companionSuffixes) {
        QFile companion(fileURL + suffix);
        if (companion.exists() && !companion.rename(aside + suffix))
            throw failed(companion);
    }
    QFile file(fileURL);
    if (!file.rename(aside))
        throw failed(file);
    return aside;
}

} // namespace

Database::NewerDatabaseError::NewerDatabaseError(QString newest)
    //: %1 is the newer version's number.
    : std::runtime_error(
        text(QCoreApplication::translate("Database", "The database was last used by a newer version of Vantrel (%1).")
                 .arg(newest)))
    , newest_(std::move(newest))
{
}

Database::Database(std::unique_ptr<SQLite::Database> queue, QString fileURL, std::optional<Recovery> recovery,
                   std::shared_ptr<Writers> writers, bool patient)
    : queue_(std::move(queue)), writers_(std::move(writers)), lockWait_{writers_.get(), patient},
      fileURL_(std::move(fileURL)), recovery_(std::move(recovery))
{
    sqlite3_busy_handler(queue_->getHandle(), &Database::waitForLock, &lockWait_);
}

Database::~Database()
{
    if (!journalAtClose_)
        return;
    try {
        queue_->exec("PRAGMA journal_mode = DELETE");
    } catch (const SQLite::Exception& error) {
        // Another program has the file open: the log stays, and SQLite
        // reads it with the file next time.
        const int code = error.getErrorCode() & 0xff;
        SystemLog::write(QStringLiteral("Database keeps its write-ahead log: ")
                         + (code == SQLITE_BUSY || code == SQLITE_LOCKED
                                ? QStringLiteral("another program has the file open")
                                : QString::fromUtf8(error.what())));
    }
}

int Database::waitForLock(void* context, int attempts)
{
    using Clock = std::chrono::steady_clock;
    auto* wait = static_cast<LockWait*>(context);
    // Per thread: each connection is used by one thread.
    thread_local Clock::time_point since;
    const auto now = Clock::now();
    const bool ownWriter = wait->writers->load() > 0;
    if (ownWriter && !wait->patient)
        return 0;
    if (attempts == 0)
        ++wait->waits;
    // Another connection of ours writing holds the lock only for a moment;
    // the time limit is for other programs.
    if (attempts == 0 || ownWriter)
        since = now;
    else if (now - since >= std::chrono::milliseconds(busyTimeoutMs))
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(attempts < 10 ? 1 : 10));
    return 1;
}

std::unique_ptr<Database> Database::connectAgain() const
{
    try {
        auto queue = connect(fileURL_);
        queue->exec("PRAGMA foreign_keys = ON");
        std::unique_ptr<Database> db(new Database(std::move(queue), fileURL_, std::nullopt, writers_, true));
        db->rowChecks_ = rowChecks_;
        return db;
    } catch (const SQLite::Exception& error) {
        throw explained(error);
    }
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
        if (writers_->load() > 0)
            return QStringLiteral("an import is still running");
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
        throw std::runtime_error(
            text(QCoreApplication::translate("Database", "There is no folder for application data (is HOME set?).")));
    if (!PrivateFiles::makeFolder(folder))
        //: %1 is a folder's path.
        throw std::runtime_error(
            text(QCoreApplication::translate("Database", "The folder “%1” could not be created.").arg(quoted(folder))));
    // Files written by earlier builds may be readable by everyone.
    PrivateFiles::tighten(folder);

    const QString fileURL = QDir(folder).filePath(QString::fromLatin1(fileName));
    try {
        auto queue = connect(fileURL);
        std::optional<Recovery> recovery;
        if (const auto problem = damage(*queue)) {
            leaveAsFoundOnClose(*queue);
            queue.reset();
            recovery = Recovery{*problem, setAside(fileURL, *problem, clock)};
            // Back to the last backup when it is sound, else a new file.
            const QString backup = QDir(folder).filePath(QString::fromLatin1(backupFileName));
            if (QFile::exists(backup) && QFile::copy(backup, fileURL)) {
                queue = connect(fileURL);
                recovery->fromBackup = !damage(*queue);
                if (!recovery->fromBackup) {
                    queue.reset();
                    for (const QString& suffix : QStringList{QString()} + companionSuffixes)
                        QFile::remove(fileURL + suffix);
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
        try {
            prepare(*queue, fileURL, clock, migrator);
        } catch (const NewerDatabaseError&) {
            leaveAsFoundOnClose(*queue);
            throw;
        }

        SystemLog::write(QStringLiteral("Database ready at ") + fileURL);
        std::unique_ptr<Database> db(new Database(std::move(queue), fileURL, std::move(recovery)));
        db->journalAtClose_ = true;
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

    // Only now: switching writes the file's header.
    useWriteAheadLog(queue);

    if (!migrator.hasCompletedMigrations(queue) && !applied.empty()) {
        // Through SQLite, not as a file copy: committed data may still be
        // in the log beside the file.
        const QString backup = QFileInfo(fileURL).dir().filePath(QString::fromLatin1(backupFileName));
        for (const QString& suffix : QStringList{QString()} + companionSuffixes)
            QFile::remove(backup + suffix);
        try {
            SQLite::Database copy(backup.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup(copy, queue).executeStep();
        } catch (const SQLite::Exception& error) {
            QFile::remove(backup);
            //: %1 is a file's path, %2 the reason.
            throw std::runtime_error(
                text(QCoreApplication::translate("Database", "The database could not be backed up to “%1”: %2")
                         .arg(quoted(backup), QString::fromUtf8(error.what()))));
        }
        PrivateFiles::restrict(backup);
    }

    migrator.migrate(queue, clock);
}

} // namespace vantrel
