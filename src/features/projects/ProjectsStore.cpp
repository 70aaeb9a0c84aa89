#include "features/projects/ProjectsStore.h"

#include "platform/DayClock.h"
#include "platform/Defaults.h"
#include "platform/IdleMonitor.h"
#include "platform/Notifier.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "shared/DayKey.h"
#include "shared/DurationText.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <QHash>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

qint64 wholeSeconds(const QDateTime& from, const QDateTime& to)
{
    return std::max<qint64>(0, from.msecsTo(to) / 1000);
}

ProjectsStore::Project projectFromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    return {row.integer("id"), row.text("name"), row.text("color"), row.dateTime("createdAt"),
            row.boolean("archived")};
}

ProjectsStore::TimeEntry entryFromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    return {row.integer("id"), row.integer("projectId"), row.dateTime("startedAt"),
            row.optionalDateTime("endedAt"), row.integer("seconds"), row.text("note")};
}

// An open row for an entry that starts running; its id.
qint64 insertRunning(SQLite::Database& c, const ProjectsStore::TimeEntry& entry)
{
    return insertRecord(c, "timeEntry", std::nullopt,
                        {{"projectId", entry.projectId},
                         {"startedAt", entry.startedAt},
                         {"endedAt", SqlValue()},
                         {"seconds", qint64(0)},
                         {"note", entry.note}});
}

// "47 min", "1 h 5 min": how long someone was gone, to the nearest minute.
QString awayLength(qint64 seconds)
{
    return minutesText(std::max<qint64>(1, (seconds + 30) / 60));
}

} // namespace

const QStringList ProjectsStore::palette = {
    QStringLiteral("#5B8DEF"), QStringLiteral("#F2994A"), QStringLiteral("#27AE60"), QStringLiteral("#EB5757"),
    QStringLiteral("#9B51E0"), QStringLiteral("#F2C94C"), QStringLiteral("#2D9CDB"), QStringLiteral("#BB6BD9"),
};

const QList<int> ProjectsStore::awayThresholds = {0, 5, 10, 15, 30};

ProjectsStore::ProjectsStore(Database& db, Clock& clock, DayClock& day, Defaults& defaults, Notifier& notifier,
                             IdleMonitor& idle, SessionState& session, QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock),
      writes_(db, clock, QStringLiteral("Projects"), std::move(setAsideFolders)), defaults_(defaults),
      notifier_(notifier), idle_(idle), session_(session), awayThreshold_(defaultAwayThreshold)
{
    // Entries are named by project and start, so an end kept behind its
    // start finds the row whatever id it got.
    writes_.addKind(QString::fromLatin1(startRecord), QStringLiteral("start the time entry"),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        insertRunning(c, {std::nullopt, v.value(QStringLiteral("projectId")).toInteger(),
                                          recordTime(v.value(QStringLiteral("startedAt"))), std::nullopt, 0,
                                          QString()});
                    });
    writes_.addKind(QString::fromLatin1(stopRecord), QStringLiteral("end the time entry"),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        SQLite::Statement end(c, "UPDATE timeEntry SET endedAt = ?, seconds = ? "
                                                 "WHERE projectId = ? AND startedAt = ? AND endedAt IS NULL");
                        bindAll(end, {recordTime(v.value(QStringLiteral("endedAt"))),
                                      v.value(QStringLiteral("seconds")).toInteger(),
                                      v.value(QStringLiteral("projectId")).toInteger(),
                                      recordTime(v.value(QStringLiteral("startedAt")))});
                        if (end.exec() != 1)
                            throw std::runtime_error("the entry is gone");
                    });
    writes_.addKind(QString::fromLatin1(manualRecord), QStringLiteral("save the time entry"),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        insertRecord(c, "timeEntry", std::nullopt,
                                     {{"projectId", v.value(QStringLiteral("projectId")).toInteger()},
                                      {"startedAt", recordTime(v.value(QStringLiteral("startedAt")))},
                                      {"endedAt", recordTime(v.value(QStringLiteral("endedAt")))},
                                      {"seconds", v.value(QStringLiteral("seconds")).toInteger()},
                                      {"note", v.value(QStringLiteral("note")).toString()}});
                    });
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &ProjectsStore::recordsLanded);

    const auto stored = defaults.intValue(QString::fromLatin1(awayThresholdKey), 0, 24 * 60);
    if (stored && awayThresholds.contains(*stored))
        awayThreshold_ = static_cast<int>(*stored);
    else if (stored)
        SystemLog::write(QStringLiteral("Setting %1 = %2 is not one the menu offers; using its default")
                             .arg(QLatin1String(awayThresholdKey))
                             .arg(*stored));
    presentSince_ = clock_.now();

    loadProjects();
    loadRunning();
    refresh();
    connect(&day, &DayClock::dayChanged, this, &ProjectsStore::refresh);
    connect(&session, &SessionState::awayChanged, this, &ProjectsStore::sessionAwayChanged);
}

// --- loading ------------------------------------------------------------------

void ProjectsStore::reload()
{
    // The entry running now stays the one shown; rows added behind the
    // store's back are past ones.
    loadProjects();
    refresh();
}

void ProjectsStore::loadProjects()
{
    QList<Project> loaded;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, "SELECT * FROM project WHERE archived = 0 ORDER BY createdAt");
            while (select.executeStep())
                loaded << projectFromRow(select);
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the projects"), error);
        loaded.clear();
    }
    if (loaded != projects_) {
        projects_ = std::move(loaded);
        Q_EMIT projectsChanged();
    }
}

// The open row survives a restart: the time since its start counts,
// including the time the program was not running.
void ProjectsStore::loadRunning()
{
    std::optional<TimeEntry> entry;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, "SELECT * FROM timeEntry WHERE endedAt IS NULL LIMIT 1");
            if (select.executeStep())
                entry = entryFromRow(select);
        });
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Projects: couldn't read the running entry: ") + QString::fromUtf8(error.what()));
        entry.reset();
    }
    // A start still kept from the last run, with no end behind it, runs.
    for (auto it = writes_.pending().rbegin(); it != writes_.pending().rend(); ++it) {
        if (it->kind == QLatin1String(stopRecord))
            break;
        if (it->kind == QLatin1String(startRecord)) {
            entry = TimeEntry{std::nullopt, it->values.value(QStringLiteral("projectId")).toInteger(),
                              recordTime(it->values.value(QStringLiteral("startedAt"))), std::nullopt, 0, QString()};
            break;
        }
    }
    if (entry)
        setRunning(entry, wholeSeconds(entry->startedAt, clock_.now()));
}

// The running entry's row, written only now, gets its id.
void ProjectsStore::recordsLanded()
{
    if (running_ && !running_->id) {
        try {
            db_.read([&](SQLite::Database& c) {
                SQLite::Statement select(
                    c, "SELECT id FROM timeEntry WHERE projectId = ? AND startedAt = ? AND endedAt IS NULL");
                bindAll(select, {running_->projectId, running_->startedAt});
                if (select.executeStep())
                    running_->id = select.getColumn(0).getInt64();
            });
        } catch (const std::exception& error) {
            SystemLog::write(QStringLiteral("Projects: couldn't read the running entry: ")
                             + QString::fromUtf8(error.what()));
        }
    }
    refresh();
}

std::optional<ProjectsStore::Project> ProjectsStore::project(qint64 id) const
{
    for (const Project& p : projects_)
        if (p.id == id)
            return p;
    return std::nullopt;
}

// --- running --------------------------------------------------------------------

void ProjectsStore::setRunning(std::optional<TimeEntry> entry, qint64 seconds)
{
    const bool changed = running_ != entry;
    running_ = std::move(entry);
    if (running_) {
        runningName_.clear();
        if (const auto p = project(running_->projectId)) {
            runningName_ = p->name;
        } else {
            try {
                db_.read([&](SQLite::Database& c) {
                    SQLite::Statement select(c, "SELECT name FROM project WHERE id = ?");
                    bindAll(select, {running_->projectId});
                    if (select.executeStep())
                        runningName_ = QString::fromStdString(select.getColumn(0).getString());
                });
            } catch (const std::exception& error) {
                SystemLog::write(QStringLiteral("Projects: couldn't read the running project's name: ")
                                 + QString::fromUtf8(error.what()));
            }
        }
        startTicker();
    } else {
        ticker_.reset();
        idleSampler_.reset();
        awaySince_.reset();
        setAwayTime(std::nullopt);
    }
    runningSeconds_ = -1; // so that the seconds below always announce themselves
    setRunningSeconds(seconds);
    if (changed)
        Q_EMIT runningChanged();
    Q_EMIT statusChanged();
}

void ProjectsStore::setRunningSeconds(qint64 seconds)
{
    const qint64 before = std::exchange(runningSeconds_, seconds);
    if (before == seconds)
        return;
    Q_EMIT runningSecondsChanged();
    if (before / 60 != seconds / 60)
        Q_EMIT statusChanged();
}

void ProjectsStore::startTicker()
{
    QPointer<ProjectsStore> self(this);
    ticker_ = clock_.every(tickInterval, [self] {
        if (self)
            self->tick();
    });
    idleSampler_ = clock_.every(idleSampleInterval, [self] {
        if (self)
            self->sampleIdle();
    });
}

void ProjectsStore::tick()
{
    if (!running_)
        return;
    setRunningSeconds(wholeSeconds(running_->startedAt, clock_.now()));
    showTotals(false);
}

// --- operations -------------------------------------------------------------------

bool ProjectsStore::addProject(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QString color = palette[projects_.size() % palette.size()];
    const bool saved = writes_.attempt(QStringLiteral("add the project"), [&](SQLite::Database& c) {
        insertRecord(c, "project", std::nullopt,
                     {{"name", trimmed}, {"color", color}, {"createdAt", clock_.now()}, {"archived", false}});
    });
    loadProjects();
    return saved;
}

bool ProjectsStore::rename(const Project& project, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!project.id)
        return false;
    if (trimmed.isEmpty() || trimmed == project.name)
        return true; // nothing to save

    if (!writes_.attempt(QStringLiteral("rename the project"), [&](SQLite::Database& c) {
            updateRecord(c, "project", *project.id, {{"name", trimmed}});
        }))
        return false;
    loadProjects();
    if (running_ && running_->projectId == *project.id)
        setRunning(running_, runningSeconds_);
    refresh();
    return true;
}

void ProjectsStore::archive(const Project& project)
{
    if (!project.id)
        return;
    if (running_ && running_->projectId == *project.id)
        stop();
    writes_.attempt(QStringLiteral("archive the project"),
                    [&](SQLite::Database& c) { updateRecord(c, "project", *project.id, {{"archived", true}}); });
    loadProjects();
    refresh();
}

void ProjectsStore::start(const Project& project)
{
    if (!project.id)
        return;
    // Never two open rows: the running one ends first, and a start kept for
    // later is written after that end.
    if (running_)
        stop();
    TimeEntry entry{std::nullopt, *project.id, clock_.now(), std::nullopt, 0, QString()};
    if (writes_.record(QString::fromLatin1(startRecord), {{QStringLiteral("projectId"), entry.projectId},
                                                          {QStringLiteral("startedAt"), recordTime(entry.startedAt)}}))
        entry.id = static_cast<qint64>(db_.queue().getLastInsertRowid());
    presentSince_ = entry.startedAt;
    setRunning(entry, 0);
    refresh();
}

CommandReply ProjectsStore::startNamed(const QString& name)
{
    QStringList names;
    for (const Project& p : projects_)
        names << p.name;
    const NameMatch match = matchName(names, name, QStringLiteral("project"));
    if (match.index < 0)
        return match.refusal;
    const Project project = projects_[match.index];
    if (!running_ || running_->projectId != project.id)
        start(project);
    if (!running_ || running_->projectId != project.id)
        return CommandReply::refused(CommandReply::Error::Failed,
                                     QStringLiteral("“%1” could not be started").arg(project.name));
    return CommandReply::done(project.name);
}

CommandReply ProjectsStore::stopForCommand()
{
    if (!running_)
        return CommandReply::refused(CommandReply::Error::NotFound, QStringLiteral("No project is running"));
    const qint64 id = running_->projectId;
    if (!stop())
        return CommandReply::refused(CommandReply::Error::Failed, QStringLiteral("The running entry could not be ended"));
    if (writes_.hasPending())
        return CommandReply::refused(
            CommandReply::Error::Failed,
            QStringLiteral("The entry was stopped but could not be saved yet (%1); Vantrel keeps it and tries again")
                .arg(writes_.lastReason()));
    const auto project = std::find_if(projects_.cbegin(), projects_.cend(), [&](const Project& p) { return p.id == id; });
    return CommandReply::done(project != projects_.cend() ? project->name : QString());
}

bool ProjectsStore::stop()
{
    if (!running_)
        return false;
    const QDateTime now = clock_.now();
    const qint64 seconds = wholeSeconds(running_->startedAt, now);
    // Left open, the row would count every hour until the next launch as
    // worked: an end that cannot be written is kept, retried, and set
    // aside at quit.
    writes_.record(QString::fromLatin1(stopRecord), {{QStringLiteral("projectId"), running_->projectId},
                                                     {QStringLiteral("startedAt"), recordTime(running_->startedAt)},
                                                     {QStringLiteral("endedAt"), recordTime(now)},
                                                     {QStringLiteral("seconds"), seconds}});
    setRunning(std::nullopt, 0);
    refresh();
    return true;
}

void ProjectsStore::addManual(const Project& project, qint64 minutes, const QDateTime& day, const QString& note)
{
    if (!project.id || minutes <= 0)
        return;
    if (minutes > maxManualMinutes) {
        SystemLog::write(QStringLiteral("Projects: not added: %1 minutes is more than a day").arg(minutes));
        return;
    }
    // Noon on that day, or the first minute after it that the clock shows
    // (a clock change may skip it).
    const QDate date = day.toLocalTime().date();
    QDateTime end = day;
    for (QTime t(12, 0); t.isValid() && t >= QTime(12, 0); t = t.addSecs(60)) {
        const QDateTime candidate(date, t, Qt::LocalTime);
        if (candidate.isValid() && candidate.date() == date && candidate.time() == t) {
            end = candidate;
            break;
        }
    }
    const qint64 seconds = minutes * 60;
    writes_.record(QString::fromLatin1(manualRecord), {{QStringLiteral("projectId"), *project.id},
                                                       {QStringLiteral("startedAt"), recordTime(end.addSecs(-seconds))},
                                                       {QStringLiteral("endedAt"), recordTime(end)},
                                                       {QStringLiteral("seconds"), seconds},
                                                       {QStringLiteral("note"), note}});
    refresh();
}

// --- reports --------------------------------------------------------------------------

QDateTime ProjectsStore::rangeStart() const
{
    const QDate today = clock_.now().toLocalTime().date();
    const int back = range_ == Today ? 0 : range_ == Week ? 6 : 29;
    return today.addDays(-back).startOfDay();
}

void ProjectsStore::setRange(Range range)
{
    if (std::exchange(range_, range) != range)
        Q_EMIT rangeChanged();
    refresh();
}

void ProjectsStore::setSelectedProject(std::optional<qint64> id)
{
    if (std::exchange(selectedProject_, id) != id)
        Q_EMIT selectedProjectChanged();
    refresh();
}

void ProjectsStore::setSelectedProjectValue(double id)
{
    setSelectedProject(id > 0 ? std::optional<qint64>(static_cast<qint64>(id)) : std::nullopt);
}

void ProjectsStore::refresh()
{
    const QDateTime start = rangeStart();

    QList<Total> totals;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, "SELECT p.id, p.name, p.color, SUM(e.seconds) AS s\n"
                                        "FROM timeEntry e JOIN project p ON p.id = e.projectId\n"
                                        "WHERE e.startedAt >= ? AND e.endedAt IS NOT NULL\n"
                                        "GROUP BY p.id ORDER BY s DESC");
            bindAll(select, {start});
            while (select.executeStep()) {
                const Row row(select);
                totals << Total{row.integer("id"), row.text("name"), row.text("color"), row.integer("s")};
            }
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the totals"), error);
        totals.clear();
    }

    QHash<QString, qint64> perDay;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, selectedProject_
                                            ? "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                              "WHERE startedAt >= ? AND endedAt IS NOT NULL AND projectId = ? GROUP BY d"
                                            : "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                              "WHERE startedAt >= ? AND endedAt IS NOT NULL GROUP BY d");
            if (selectedProject_)
                bindAll(select, {start, *selectedProject_});
            else
                bindAll(select, {start});
            while (select.executeStep())
                perDay.insert(QString::fromStdString(select.getColumn(0).getString()), select.getColumn(1).getInt64());
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the daily totals"), error);
        perDay.clear();
    }
    const int n = range_ == Today ? 1 : range_ == Week ? 7 : 30;
    const QDate first = start.toLocalTime().date();
    const QLocale locale;
    QList<DayBucket> days;
    for (int i = 0; i < n; ++i) {
        const QDate day = first.addDays(i);
        const QString label = range_ == Month ? QString::number(day.day())
                                              : locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        days << DayBucket{i, label, perDay.value(dayKey(day), 0)};
    }

    endedTotals_ = std::move(totals);
    endedDays_ = std::move(days);
    rangeStart_ = start;
    showTotals(true);
}

// The running entry counts as it will once it ends: in its project's total
// and on the day it started, when that is in the range. Called every
// second while it runs; the view hears of it when what it shows changes.
void ProjectsStore::showTotals(bool always)
{
    QList<Total> totals = endedTotals_;
    QList<DayBucket> days = endedDays_;
    if (running_ && running_->startedAt >= rangeStart_) {
        if (const auto p = project(running_->projectId)) {
            const auto it = std::find_if(totals.begin(), totals.end(),
                                         [&](const Total& t) { return t.id == running_->projectId; });
            if (it != totals.end())
                it->seconds += runningSeconds_;
            else
                totals << Total{*p->id, p->name, p->color, runningSeconds_};
            std::stable_sort(totals.begin(), totals.end(),
                             [](const Total& a, const Total& b) { return a.seconds > b.seconds; });
        }
        const qint64 index = rangeStart_.toLocalTime().date().daysTo(running_->startedAt.toLocalTime().date());
        if ((!selectedProject_ || *selectedProject_ == running_->projectId) && index >= 0 && index < days.size())
            days[index].seconds += runningSeconds_;
    }
    qint64 sum = 0;
    for (const Total& t : totals)
        sum += t.seconds;

    // What the view draws of these: durations and whole minutes.
    const auto shown = [](const QList<Total>& ts, const QList<DayBucket>& ds, qint64 total) {
        QStringList texts{duration(double(total))};
        for (const Total& t : ts)
            texts << QString::number(t.id) + u' ' + duration(double(t.seconds));
        for (const DayBucket& d : ds)
            texts << QString::number(d.seconds / 60);
        return texts;
    };
    const bool changed = always || shown(totals, days, sum) != shown(totals_, days_, totalSeconds_);
    totals_ = std::move(totals);
    days_ = std::move(days);
    totalSeconds_ = sum;
    if (changed)
        Q_EMIT totalsChanged();
}

QString ProjectsStore::duration(double value)
{
    const qint64 seconds = static_cast<qint64>(value);
    if (seconds < 60)
        return QString::number(seconds) + u's';
    if (seconds < 3600)
        return QString::number(seconds / 60) + u'm';
    return QString::asprintf("%lldh %02lldm", seconds / 3600, (seconds % 3600) / 60);
}

QString ProjectsStore::statusText() const
{
    if (!running_)
        return {};
    const qint64 minutes = runningSeconds_ / 60;
    const QString time = minutes < 60 ? QString::number(minutes) + u'm'
                                      : QString::asprintf("%lldh %02lldm", minutes / 60, minutes % 60);
    return runningName_ + u' ' + time;
}

// --- for the view ---------------------------------------------------------------------

bool ProjectsStore::renameProject(double id, const QString& name)
{
    const auto p = project(static_cast<qint64>(id));
    return p && rename(*p, name);
}

void ProjectsStore::archiveProject(double id)
{
    if (const auto p = project(static_cast<qint64>(id)))
        archive(*p);
}

void ProjectsStore::startProject(double id)
{
    if (const auto p = project(static_cast<qint64>(id)))
        start(*p);
}

bool ProjectsStore::addMinutes(double id, double minutes, bool yesterday)
{
    // Checked as typed, before it could overflow a whole number.
    if (!(minutes >= 1 && minutes <= maxManualMinutes) || minutes != std::floor(minutes))
        return false;
    const QDateTime now = clock_.now().toLocalTime();
    const auto p = project(static_cast<qint64>(id));
    if (!p)
        return false;
    addManual(*p, static_cast<qint64>(minutes), yesterday ? now.addDays(-1) : now, QString());
    return true;
}

QString ProjectsStore::minutesProblem(const QString& typed) const
{
    const QString s = typed.trimmed();
    if (s.isEmpty())
        return {};
    bool whole = false;
    const qlonglong minutes = s.toLongLong(&whole);
    if (!whole)
        return QStringLiteral("Type whole minutes, like 45");
    if (minutes < 1)
        return QStringLiteral("Type at least 1 minute");
    if (minutes > maxManualMinutes)
        return QStringLiteral("A day has only %1 minutes").arg(maxManualMinutes);
    return {};
}

QVariantList ProjectsStore::projectList() const
{
    QVariantList list;
    for (const Project& p : projects_)
        list.append(QVariantMap{{QStringLiteral("id"), double(p.id.value_or(0))},
                                {QStringLiteral("name"), p.name},
                                {QStringLiteral("color"), p.color}});
    return list;
}

QVariantList ProjectsStore::totalList() const
{
    QVariantList list;
    for (const Total& t : totals_)
        list.append(QVariantMap{{QStringLiteral("id"), double(t.id)},
                                {QStringLiteral("name"), t.name},
                                {QStringLiteral("color"), t.color},
                                {QStringLiteral("seconds"), double(t.seconds)}});
    return list;
}

QVariantList ProjectsStore::dayList() const
{
    QVariantList list;
    for (const DayBucket& d : days_)
        list.append(QVariantMap{{QStringLiteral("id"), d.id},
                                {QStringLiteral("label"), d.label},
                                {QStringLiteral("seconds"), double(d.seconds)}});
    return list;
}

// --- daily values ---------------------------------------------------------------------

std::optional<QMap<QDate, qint64>> ProjectsStore::minutesPerDay(qint64 projectId, QDate first, QDate last)
{
    QMap<QDate, qint64> seconds;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) AS s FROM timeEntry\n"
                                        "WHERE startedAt >= ? AND startedAt < ? AND endedAt IS NOT NULL\n"
                                        "AND projectId = ? GROUP BY d");
            bindAll(select, {first.startOfDay(), last.addDays(1).startOfDay(), projectId});
            while (select.executeStep()) {
                const QDate day = QDate::fromString(QString::fromStdString(select.getColumn(0).getString()), Qt::ISODate);
                if (day.isValid())
                    seconds[day] += select.getColumn(1).getInt64();
            }
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The running entry counts on the day it started, as it will once ended.
    if (running_ && running_->projectId == projectId) {
        const QDate started = running_->startedAt.toLocalTime().date();
        if (started >= first && started <= last)
            seconds[started] += runningSeconds_;
    }
    QMap<QDate, qint64> minutes;
    for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
        if (it.value() >= 60)
            minutes.insert(it.key(), it.value() / 60);
    return minutes;
}

QList<DailySubject> ProjectsStore::allProjects()
{
    QList<DailySubject> subjects;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement select(c, "SELECT id, name, archived FROM project ORDER BY createdAt");
            while (select.executeStep()) {
                const Row row(select);
                subjects << DailySubject{row.integer("id"), row.text("name"), row.boolean("archived")};
            }
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the projects"), error);
        subjects.clear();
    }
    return subjects;
}

// --- time away ---------------------------------------------------------------------------

void ProjectsStore::setAwayThreshold(int minutes)
{
    if (!awayThresholds.contains(minutes) || std::exchange(awayThreshold_, minutes) == minutes)
        return;
    defaults_.setValue(QString::fromLatin1(awayThresholdKey), minutes);
    Q_EMIT awayThresholdChanged();
}

// Idle is sampled only while an entry runs. Someone idle past the threshold
// has been gone since their last input; the first sample with fresh input
// is their return.
void ProjectsStore::sampleIdle()
{
    if (!running_ || awayThreshold_ == 0 || session_.away())
        return;
    const QDateTime now = clock_.now();
    const QDateTime lastInput = now.addMSecs(-static_cast<qint64>(idle_.secondsSinceLastInput() * 1000));
    if (awaySince_) {
        if (lastInput > *awaySince_)
            cameBack(std::min(lastInput, now));
        return;
    }
    const QDateTime since = std::max({lastInput, presentSince_, running_->startedAt});
    if (wholeSeconds(since, now) >= qint64(awayThreshold_) * 60)
        awaySince_ = since;
}

void ProjectsStore::sessionAwayChanged(bool away)
{
    if (!running_ || awayThreshold_ == 0)
        return;
    if (away) {
        if (!awaySince_)
            awaySince_ = clock_.now();
    } else if (awaySince_) {
        cameBack(clock_.now());
    }
}

void ProjectsStore::cameBack(const QDateTime& at)
{
    const QDateTime since = *std::exchange(awaySince_, std::nullopt);
    presentSince_ = at;
    if (!running_ || !running_->id || wholeSeconds(since, at) < qint64(awayThreshold_) * 60)
        return;
    // A newer absence replaces an unanswered one; the older one is kept.
    setAwayTime(AwayTime{*running_->id, since, at});
    postAwayQuestion();
}

void ProjectsStore::setAwayTime(std::optional<AwayTime> away)
{
    const bool had = awayTime_.has_value();
    awayTime_ = std::move(away);
    if (had || awayTime_)
        Q_EMIT awayQuestionChanged();
    // Settled in the tab, or no longer standing: not left on the screen.
    if (had && !awayTime_)
        notifier_.withdraw(awayNotification);
}

QString ProjectsStore::awayQuestion() const
{
    if (!awayTime_)
        return {};
    return QStringLiteral("You were away %1 while «%2» ran")
        .arg(awayLength(wholeSeconds(awayTime_->from, awayTime_->to)), runningName_);
}

void ProjectsStore::postAwayQuestion()
{
    NotificationRequest request;
    request.identifier = awayNotification;
    request.title = QStringLiteral("Hours");
    request.body = awayQuestion();
    request.category = QString::fromLatin1(awayCategory);
    request.userInfo = {{QStringLiteral("entry"), awayTime_->entryId},
                        {QStringLiteral("from"), awayTime_->from.toMSecsSinceEpoch()}};
    request.sound = false;
    notifier_.post(request);
}

void ProjectsStore::keepAwayTime()
{
    setAwayTime(std::nullopt);
}

// The running entry ends where the absence began, and a new one for the
// same project runs from the return, so only the time present counts.
void ProjectsStore::dropAwayTime()
{
    if (!awayTime_ || !running_ || running_->id != awayTime_->entryId)
        return setAwayTime(std::nullopt);
    const AwayTime away = *awayTime_;
    const TimeEntry ended = *running_;
    TimeEntry next{std::nullopt, ended.projectId, away.to, std::nullopt, 0, QString()};
    // On failure nothing changed; the question stays for another try.
    if (!writes_.attempt(QStringLiteral("drop the away time"), [&](SQLite::Database& c) {
            if (updateRecord(c, "timeEntry", *ended.id,
                             {{"endedAt", away.from}, {"seconds", wholeSeconds(ended.startedAt, away.from)}}) != 1)
                throw std::runtime_error("the entry is gone");
            next.id = insertRunning(c, next);
        }))
        return;
    setAwayTime(std::nullopt);
    setRunning(next, wholeSeconds(next.startedAt, clock_.now()));
    refresh();
}

void ProjectsStore::answer(const QString& actionId, const QVariantMap& userInfo)
{
    // Only the question still standing; an old notification answers nothing.
    if (!awayTime_ || userInfo.value(QStringLiteral("entry")).toLongLong() != awayTime_->entryId
        || userInfo.value(QStringLiteral("from")).toLongLong() != awayTime_->from.toMSecsSinceEpoch())
        return;
    if (actionId == QLatin1String(keepAction))
        keepAwayTime();
    else if (actionId == QLatin1String(dropAction))
        dropAwayTime();
}

} // namespace vantrel
