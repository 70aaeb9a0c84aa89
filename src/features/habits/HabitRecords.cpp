/*
 * Maps habits and their daily logs to and from database rows. fromRow decodes a row, throwing
 * DecodeError for an unknown kind or source; columns() gives the values that insert and update
 * write. Kind and source are stored as text through small lookups, and a stored source may also be
 * a legacy name or a value id. problem() checks imported rows; registerHabitRowChecks hooks it
 * into the migrator for both tables. isScheduled reads the seven-character weekday schedule.
 */
#include "features/habits/HabitRecords.h"

#include "feature/DailyValues.h"
#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace vantrel {

namespace {

// Both rawValue and kindFromRaw go through this table, so a Kind missing from it is stored as an
// empty string and cannot be read back.
constexpr std::array<std::pair<Habit::Kind, const char*>, 3> kinds{{
    {Habit::Kind::Check, "check"},
    {Habit::Kind::Count, "count"},
    {Habit::Kind::Linked, "linked"},
}};

// A linear search where the first matching pair wins; a value missing from the table gives an
// empty string.
template <class Enum, std::size_t N>
QString toRaw(const std::array<std::pair<Enum, const char*>, N>& table, Enum value)
{
    for (const auto& [e, raw] : table)
        if (e == value)
            return QString::fromLatin1(raw);
    return {};
}

// An exact, case-sensitive match; unknown text gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> fromRaw(const std::array<std::pair<Enum, const char*>, N>& table, const QString& raw)
{
    for (const auto& [e, text] : table)
        if (raw == QLatin1String(text))
            return e;
    return std::nullopt;
}

} // namespace

QString Habit::rawValue(Kind kind) { return toRaw(kinds, kind); }
QString Habit::rawSource(const QString& source)
{
    // An empty source is stored as "none", and sourceFromRaw turns "none" back into an empty
    // string, so the pair round-trips.
    return source.isEmpty() ? QStringLiteral("none") : source;
}
std::optional<Habit::Kind> Habit::kindFromRaw(const QString& raw) { return fromRaw(kinds, raw); }
std::optional<QString> Habit::sourceFromRaw(const QString& raw)
{
    if (raw == QLatin1String("none"))
        return QString();
    // What the first builds stored before a habit kept the value's id.
    static const std::array<std::pair<const char*, const QString*>, 5> earlier{{
        {"hydration", &dailyvalue::waterMillilitres},
        {"breathe", &dailyvalue::breathingSeconds},
        {"pomodoro", &dailyvalue::pomodoros},
        {"category", &dailyvalue::projectMinutes},
        {"calories", &dailyvalue::underCalorieBudget},
    }};
    // A legacy name reads as the value id it now stands for, e.g. "hydration" becomes
    // dailyvalue::waterMillilitres.
    for (const auto& [name, id] : earlier)
        if (raw == QLatin1String(name))
            return *id;
    // A value's id is "<tool>.<name>".
    static const QRegularExpression valueId(QStringLiteral("^[a-z][A-Za-z0-9]*\\.[A-Za-z0-9]+$"));
    // One dot between a lowercase-led name and letters or digits: "water.ml" passes, while
    // "Water.ml" and "a.b.c" fail; a failure gives nullopt, which fromRow turns into a
    // DecodeError.
    if (valueId.match(raw).hasMatch())
        return raw;
    return std::nullopt;
}

std::optional<QString> Habit::problem() const
{
    // The checks run in order and only the first problem is reported: exactly seven 0s and 1s, a
    // target from 1 to 1000000, a reminder from minute 0 to 1439; the quoted schedule is cut to 20
    // characters.
    static const QRegularExpression week(QStringLiteral("^[01]{7}$"));
    //: Why an imported habit is refused: %1 its stored weekdays, which must be seven 0s and 1s.
    if (!week.match(schedule).hasMatch())
        return QCoreApplication::translate("Habit", "the schedule “%1” is not seven 0s and 1s").arg(schedule.left(20));
    //: Why an imported habit is refused: its target, %1, is out of range.
    if (target < 1 || target > 1'000'000)
        return QCoreApplication::translate("Habit", "a target of %1").arg(target);
    //: Why an imported habit is refused: its reminder, at minute %1 of the day, is out of range.
    if (reminderMinutes && (*reminderMinutes < 0 || *reminderMinutes >= 24 * 60))
        return QCoreApplication::translate("Habit", "a reminder at minute %1 of the day").arg(*reminderMinutes);
    return std::nullopt;
}

std::optional<QString> HabitLog::problem() const
{
    //: Why an imported day of a habit is refused: %1 its stored date.
    if (!QDate::fromString(day, Qt::ISODate).isValid() || day.size() != 10)
        return QCoreApplication::translate("HabitLog", "the day “%1” is not a date").arg(day.left(40));
    //: Why an imported day of a habit is refused: its count, %1, is below zero.
    if (count < 0)
        return QCoreApplication::translate("HabitLog", "a count of %1").arg(count);
    return std::nullopt;
}

void registerHabitRowChecks(DatabaseMigrator& migrator)
{
    // Each row is decoded and then checked; decoding throws DecodeError for an unknown kind or
    // source, before problem() runs.
    migrator.registerRowCheck(QStringLiteral("habit"), [](SQLite::Database&, SQLite::Statement& row) {
        return Habit::fromRow(row).problem();
    });
    migrator.registerRowCheck(QStringLiteral("habitLog"), [](SQLite::Database&, SQLite::Statement& row) {
        return HabitLog::fromRow(row).problem();
    });
}

// A malformed schedule or an invalid date is never scheduled; a Wednesday (day 3) reads
// schedule[2].
bool Habit::isScheduled(const QDate& day) const
{
    // Qt numbers Monday 1 … Sunday 7; the schedule starts with Monday.
    return schedule.size() == 7 && day.isValid() && schedule[day.dayOfWeek() - 1] == u'1';
}

bool Habit::isScheduled(const QDateTime& instant) const
{
    // The instant is turned into local time first, so the weekday is the one on the local
    // calendar.
    return isScheduled(instant.toLocalTime().date());
}

Habit Habit::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    Habit habit;
    habit.id = row.integer("id");
    habit.name = row.text("name");
    habit.icon = row.text("icon");
    habit.color = row.text("color");
    habit.schedule = row.text("schedule");
    const QString kind = row.text("kind");
    const QString source = row.text("source");
    const auto k = kindFromRaw(kind);
    const auto s = sourceFromRaw(source);
    // Both lookups are done before either is checked, and an unknown kind is reported ahead of an
    // unknown source.
    if (!k)
        throw DecodeError("unknown habit kind: " + kind.toStdString());
    if (!s)
        throw DecodeError("unknown habit source: " + source.toStdString());
    habit.kind = *k;
    habit.source = *s;
    habit.target = row.integer("target");
    habit.sourceCategoryId = row.optionalInteger("sourceCategoryId");
    habit.reminderMinutes = row.optionalInteger("reminderMinutes");
    habit.sortOrder = row.integer("sortOrder");
    habit.archived = row.boolean("archived");
    habit.createdAt = row.dateTime("createdAt");
    return habit;
}

Columns Habit::columns() const
{
    // The id is not among the columns; insertRecord and updateRecord take it on its own.
    return {{"name", name},
            {"icon", icon},
            {"color", color},
            {"schedule", schedule},
            {"kind", rawValue(kind)},
            {"target", target},
            {"source", rawSource(source)},
            {"sourceCategoryId", sourceCategoryId},
            {"reminderMinutes", reminderMinutes},
            {"sortOrder", sortOrder},
            {"archived", archived},
            {"createdAt", createdAt}};
}

void Habit::insert(SQLite::Database& db)
{
    // The struct takes the id that insertRecord returns.
    id = insertRecord(db, "habit", id, columns());
}

bool Habit::update(SQLite::Database& db) const
{
    // A habit with no id is not written and gives false; true only when at least one row changed.
    return id && updateRecord(db, "habit", *id, columns()) > 0;
}

HabitLog HabitLog::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    HabitLog log;
    log.id = row.integer("id");
    log.habitId = row.integer("habitId");
    log.day = row.text("day");
    log.count = row.integer("count");
    log.skipped = row.boolean("skipped");
    log.completedAt = row.optionalDateTime("completedAt");
    return log;
}

Columns HabitLog::columns() const
{
    // As for habits, the id is passed apart from these columns.
    return {{"habitId", habitId}, {"day", day}, {"count", count}, {"skipped", skipped}, {"completedAt", completedAt}};
}

void HabitLog::insert(SQLite::Database& db)
{
    id = insertRecord(db, "habitLog", id, columns());
}

bool HabitLog::update(SQLite::Database& db) const
{
    // False for a log without an id or when no row changed.
    return id && updateRecord(db, "habitLog", *id, columns()) > 0;
}

} // namespace vantrel
