#include "storage/Database.h"

#include "features/breathe/BreatheMigration.h"
#include "features/calories/CaloriesMigration.h"
#include "features/clipboard/ClipboardMigration.h"
#include "features/habits/HabitsMigration.h"
#include "features/hydration/HydrationMigration.h"
#include "features/projects/ProjectsMigration.h"
#include "features/scratchpad/ScratchpadMigration.h"
#include "features/screentime/ScreenTimeMigration.h"
#include "features/timers/TimersMigration.h"
#include "platform/SystemClock.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace vantrel {

Database::NewerDatabaseError::NewerDatabaseError(QString newest)
    : std::runtime_error("The database was last used by a newer version of Vantrel ("
                         + newest.toStdString() + ")."),
      newest_(std::move(newest))
{
}

Database::Database(std::unique_ptr<SQLite::Database> queue, QString fileURL)
    : queue_(std::move(queue)), fileURL_(std::move(fileURL))
{
}

Database& Database::shared()
{
    static SystemClock clock;
    static const std::unique_ptr<Database> instance = open(standardFolder(), clock);
    return *instance;
}

QString Database::standardFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Vantrel");
}

DatabaseMigrator Database::migrator()
{
    DatabaseMigrator migrator;
    ScratchpadMigration::registerIn(migrator);
    ClipboardMigration::registerIn(migrator);
    TimersMigration::registerIn(migrator);
    ScreenTimeMigration::registerIn(migrator);
    HydrationMigration::registerIn(migrator);
    ProjectsMigration::registerIn(migrator);
    BreatheMigration::registerIn(migrator);
    HabitsMigration::registerIn(migrator);
    CaloriesMigration::registerIn(migrator);
    ClipboardMigration::registerLimitsIn(migrator);
    return migrator;
}

std::unique_ptr<Database> Database::open(const QString& folder, const Clock& clock)
{
    return open(folder, clock, migrator());
}

std::unique_ptr<Database> Database::open(const QString& folder, const Clock& clock, const DatabaseMigrator& migrator)
{
    if (folder.isEmpty())
        throw std::runtime_error("There is no folder for application data (is HOME set?).");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("The folder “" + QDir::toNativeSeparators(folder).toStdString()
                                 + "” could not be created.");

    const QString fileURL = QDir(folder).filePath(QString::fromLatin1(fileName));
    auto queue = std::make_unique<SQLite::Database>(fileURL.toStdString(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    queue->exec("PRAGMA foreign_keys = ON");
    prepare(*queue, fileURL, clock, migrator);

    SystemLog::write(QStringLiteral("Database ready at ") + fileURL);
    return std::unique_ptr<Database>(new Database(std::move(queue), fileURL));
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
            throw std::runtime_error("The database could not be backed up to “"
                                     + QDir::toNativeSeparators(backup).toStdString()
                                     + "”: " + source.errorString().toStdString());
    }

    migrator.migrate(queue, clock);
}

} // namespace vantrel
