/*
 * Holds preferences in memory as one JSON object loaded once at construction. setValue and remove
 * change that object and save rewrites the whole file each time through QSaveFile with owner-only
 * permissions. Loading refuses anything that is not a regular file of at most 16 MiB. A file that
 * does not parse to an object is renamed with a time stamp and the program starts empty.
 */
#include "platform/system/JsonFileDefaults.h"

#include "platform/system/PrivateFiles.h"
#include "platform/system/RegularFile.h"
#include "platform/SystemLog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

namespace vantrel {

JsonFileDefaults::JsonFileDefaults(QString path, const Clock& clock) : path_(std::move(path))
{
    // Files written by earlier builds may be readable by everyone.
    PrivateFiles::tighten(QFileInfo(path_).absolutePath());
    // The folder is tightened before the file is read or moved aside.
    load(clock);
}

QString JsonFileDefaults::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vantrel/defaults.json");
}

void JsonFileDefaults::load(const Clock& clock)
{
    QFile file(path_);
    // With no file, values_ stays empty and nothing is written until the first change.
    if (!file.exists())
        return;
    // Preferences are a few kilobytes; the bound keeps a stray file from
    // filling memory.
    if (const QString why = RegularFile::openForReading(file, 16 << 20); !why.isEmpty()) {
        SystemLog::write(QStringLiteral("Defaults load failed: ") + why);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // openForReading opened the file through its descriptor and cleared the name, and the rename
    // below needs it back.
    file.setFileName(path_);

    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON that is not an object, such as an array, counts as corrupt too.
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        values_ = doc.object();
        return;
    }

    // Keep the user's file for inspection; the next write starts a new one.
    const QString stamp = clock.now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Gives path + ".corrupt-" + stamp, or "-2", "-3" after the stamp when that name is taken.
    const QString aside = PrivateFiles::unusedName(path_ + QStringLiteral(".corrupt"), stamp);
    if (file.rename(aside))
        SystemLog::write(QStringLiteral("Defaults file was not valid JSON; moved it to ") + aside
                         + QStringLiteral(" and using defaults"));
    else
        SystemLog::write(QStringLiteral("Defaults file was not valid JSON and could not be moved aside: ")
                         + file.errorString());
}

QJsonValue JsonFileDefaults::value(const QString& key) const
{
    return values_.value(key);
}

void JsonFileDefaults::setValue(const QString& key, const QJsonValue& value)
{
    // An undefined value is the way to delete a key through setValue.
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    values_.insert(key, value);
    save();
}

void JsonFileDefaults::remove(const QString& key)
{
    // Removing an absent key does not rewrite the file.
    if (!values_.contains(key))
        return;
    values_.remove(key);
    save();
}

void JsonFileDefaults::save()
{
    PrivateFiles::makeFolder(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    // Permissions go on the temporary file before any bytes are written. commit then renames it
    // over the old file, so a failure at any step leaves the old file in place. values_ keeps the
    // change either way.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        SystemLog::write(QStringLiteral("Defaults save failed: ") + file.errorString());
    }
}

} // namespace vantrel
