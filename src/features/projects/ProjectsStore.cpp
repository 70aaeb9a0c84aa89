/*
 * Keeps, for the view, the active projects, the running entry and the report for the chosen range,
 * and turns the view's actions into database writes. Starts, stops and manual entries go to
 * StoreWrites as records, which may be kept and written later. Renames, archives and the away
 * split are attempted at once. `refresh` reads the ended totals and day sums for the range, and
 * `showTotals` folds the running entry into them on every tick, telling the view only when what it
 * shows changes. An idle watch reports absences as a question, and the answer, from the tab or
 * from a notification, either keeps the time or splits the entry at the absence.
 */
#include "features/projects/ProjectsStore.h"

#include "platform/DayClock.h"
#include "platform/Defaults.h"
#include "platform/Notifier.h"
#include "platform/SystemLog.h"
#include "shared/ShortText.h"
#include "storage/Database.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vantrel {

using projects::wholeSeconds;

namespace {

// Turns the Latin-1 constants (record kinds, settings keys, categories) into QString.
QString field(const char* name)
{
    return QString::fromLatin1(name);
}

// The roles shared by the three row lists. Ids and seconds are handed over as double, and `label`
// is the name shortened by `shortLine`.
template <class Row>
QList<typename RowList<Row>::Role> colouredRows()
{
    return {{"projectId", [](const Row& r) { return QVariant(double(r.id)); }},
            {"name", [](const Row& r) { return QVariant(r.name); }},
            {"label", [](const Row& r) { return QVariant(shortLine(r.name)); }},
            {"swatch", [](const Row& r) { return QVariant(r.color); }},
            {"seconds", [](const Row& r) { return QVariant(double(r.seconds)); }}};
}

// The key function each row list gets, so rows are told apart by their id.
template <class Row>
qint64 rowId(const Row& row)
{
    return row.id;
}

} // namespace

// A new project takes the colour at `projects_.size() % 8`. For example, with 3 active projects
// the new one gets index 3, and the ninth active project reuses the first colour.
const QStringList ProjectsStore::palette = {
    QStringLiteral("#5B8DEF"), QStringLiteral("#F2994A"), QStringLiteral("#27AE60"), QStringLiteral("#EB5757"),
    QStringLiteral("#9B51E0"), QStringLiteral("#F2C94C"), QStringLiteral("#2D9CDB"), QStringLiteral("#BB6BD9"),
};

// The only minute values that `setAwayThreshold` accepts and that the constructor takes from the
// stored settings.
const QList<int> ProjectsStore::awayThresholds = {0, 5, 10, 15, 30};

ProjectsStore::ProjectsStore(Database& db, Clock& clock, DayClock& day, Defaults& defaults, Notifier& notifier,
                             IdleService& idle, SessionState& session, QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock), repository_(db),
      writes_(db, clock, QStringLiteral("Projects"), std::move(setAsideFolders)), defaults_(defaults),
      notifier_(notifier), away_(clock, idle, session),
      projectRows_(&rowId<projects::ProjectRow>, colouredRows<projects::ProjectRow>()),
      totalRows_(&rowId<Total>, colouredRows<Total>()),
      sliceRows_(&rowId<projects::Slice>, [] {
          // The donut rows need one role more than the others: `before`, the time of the slices
          // ahead of each one.
          auto roles = colouredRows<projects::Slice>();
          roles.append({"before", [](const projects::Slice& s) { return QVariant(double(s.before)); }});
          return roles;
      }())
{
    // The record kinds must be registered before `restore`, so that every kept record has a
    // handler for its kind.
    ProjectsRepository::addRecordKinds(writes_, field(startRecord), field(stopRecord), field(manualRecord));
    writes_.restore();
    // Once kept records land, `recordsLanded` looks up the running entry's id and refreshes the
    // report.
    connect(&writes_, &StoreWrites::recordsLanded, this, &ProjectsStore::recordsLanded);

    // The default is set first. A stored value replaces it only if the menu offers it; any other
    // value is logged and the default stays.
    away_.setThreshold(defaultAwayThreshold);
    const auto stored = defaults.intValue(field(awayThresholdKey), 0, 24 * 60);
    if (stored && awayThresholds.contains(*stored))
        away_.setThreshold(static_cast<int>(*stored));
    else if (stored)
        SystemLog::write(QStringLiteral("Setting %1 = %2 is not one the menu offers; using its default")
                             .arg(QLatin1String(awayThresholdKey))
                             .arg(*stored));
    connect(&away_, &ProjectsAwayWatch::cameBack, this, &ProjectsStore::cameBack);

    // Projects are loaded before the running entry, so `setRunning` finds the name in `projects_`
    // without another read. `refresh` comes last, so the first report already includes the running
    // entry.
    loadProjects();
    loadRunning();
    refresh();
    // A day change moves the rolling range, so the report is read again.
    connect(&day, &DayClock::dayChanged, this, &ProjectsStore::refresh);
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
    // A failed read is reported and treated as an empty list. Rows are rebuilt and
    // `projectsChanged` is emitted only when the list actually differs.
    QList<Project> loaded;
    try {
        loaded = repository_.activeProjects();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the projects")), error);
        loaded.clear();
    }
    if (loaded != projects_) {
        projects_ = std::move(loaded);
        showRows();
        Q_EMIT projectsChanged();
    }
}

// The open row survives a restart: the time since its start counts,
// including the time the program was not running.
void ProjectsStore::loadRunning()
{
    std::optional<TimeEntry> entry;
    try {
        entry = repository_.openEntry();
    } catch (const std::exception& error) {
        // A failed read here is only logged, and the kept records below may still supply a running
        // entry.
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
    // Only an entry that came from a kept start has no id. It is found by the same project and
    // start that its stop record would use.
    if (running_ && !running_->id) {
        try {
            running_->id = repository_.openEntryId(running_->projectId, running_->startedAt);
        } catch (const std::exception& error) {
            SystemLog::write(QStringLiteral("Projects: couldn't read the running entry: ")
                             + QString::fromUtf8(error.what()));
        }
    }
    refresh();
}

// Searches only the active projects, so an archived project's id gives no result.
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
    // `changed` is computed before the move. `runningChanged` is emitted only on a real change,
    // but `statusChanged` is always emitted.
    const bool changed = running_ != entry;
    running_ = std::move(entry);
    if (running_) {
        runningName_.clear();
        // If the project is not in the active list, for example because it was archived, its name
        // is read from the database. A failed read leaves the name empty.
        if (const auto p = project(running_->projectId)) {
            runningName_ = p->name;
        } else {
            try {
                runningName_ = repository_.projectName(running_->projectId).value_or(QString());
            } catch (const std::exception& error) {
                SystemLog::write(QStringLiteral("Projects: couldn't read the running project's name: ")
                                 + QString::fromUtf8(error.what()));
            }
        }
        startTicker();
    } else {
        // With nothing running, the ticker is dropped, the away watch stops, and any standing
        // question is cleared and withdrawn.
        ticker_.reset();
        away_.stop();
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
    // `statusChanged` is emitted only when the whole minute changes, for example going from 119 to
    // 120 seconds, not from 120 to 121.
    const qint64 before = std::exchange(runningSeconds_, seconds);
    if (before == seconds)
        return;
    Q_EMIT runningSecondsChanged();
    if (before / 60 != seconds / 60)
        Q_EMIT statusChanged();
}

void ProjectsStore::startTicker()
{
    // The QPointer lets a tick that arrives after the store is destroyed do nothing. The away
    // watch starts together with the ticker.
    QPointer<ProjectsStore> self(this);
    ticker_ = clock_.every(tickInterval, [self] {
        if (self)
            self->tick();
    });
    away_.watch();
}

void ProjectsStore::tick()
{
    if (!running_)
        return;
    // The seconds are measured again from the start on every tick rather than counted up, so a
    // missed tick does not make the total drift. `showTotals(false)` notifies the view only when
    // the text it shows changes.
    setRunningSeconds(wholeSeconds(running_->startedAt, clock_.now()));
    showTotals(false);
}

// --- operations -------------------------------------------------------------------

bool ProjectsStore::addProject(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The colour is chosen from the active projects' count before the new project exists.
    const QString color = palette[projects_.size() % palette.size()];
    const bool saved = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "add the project")), [&](SQLite::Database& c) {
        ProjectsRepository::addProject(c, trimmed, color, clock_.now());
    });
    // The list is reloaded whether or not the save worked, and the save's result is returned.
    loadProjects();
    return saved;
}

bool ProjectsStore::rename(const Project& project, const QString& name)
{
    const QString trimmed = name.trimmed();
    // A project without an id fails. An empty or unchanged name counts as success with nothing
    // written.
    if (!project.id)
        return false;
    if (trimmed.isEmpty() || trimmed == project.name)
        return true; // nothing to save

    if (!writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "rename the project")), [&](SQLite::Database& c) {
            ProjectsRepository::renameProject(c, *project.id, trimmed);
        }))
        return false;
    loadProjects();
    // Calling `setRunning` again with the same entry rereads its name from the reloaded list, so
    // the status line shows the new name.
    if (running_ && running_->projectId == *project.id)
        setRunning(running_, runningSeconds_);
    refresh();
    return true;
}

void ProjectsStore::archive(const Project& project)
{
    if (!project.id)
        return;
    // A running entry for this project is stopped first, so its end is recorded while the project
    // is still active. The archive's result is not checked, and the lists are reloaded either way.
    if (running_ && running_->projectId == *project.id)
        stop();
    writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "archive the project")),
                    [&](SQLite::Database& c) { ProjectsRepository::archiveProject(c, *project.id); });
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
    // When `record` returns true, the id is taken from the queue connection's last inserted row.
    // Otherwise it stays empty until `recordsLanded` finds it.
    if (writes_.record(field(startRecord), {{QStringLiteral("projectId"), entry.projectId},
                                            {QStringLiteral("startedAt"), recordTime(entry.startedAt)}}))
        entry.id = static_cast<qint64>(db_.queue().getLastInsertRowid());
    // Absences are measured from this entry's start.
    away_.setPresentSince(entry.startedAt);
    setRunning(entry, 0);
    refresh();
}

CommandReply ProjectsStore::startNamed(const QString& name)
{
    QStringList names;
    for (const Project& p : projects_)
        names << p.name;
    // Only active projects can be matched. A failed match returns its own refusal.
    const NameMatch match = matchName(names, name, QStringLiteral("project"));
    if (match.index < 0)
        return match.refusal;
    const Project project = projects_[match.index];
    // A project that is already running is not started again. The second check turns any case
    // where this project is still not running into a refusal.
    if (!running_ || running_->projectId != project.id)
        start(project);
    if (!running_ || running_->projectId != project.id)
        return CommandReply::refused(CommandReply::Error::Failed,
                                     tr("“%1” could not be started").arg(project.name));
    return CommandReply::done(project.name);
}

CommandReply ProjectsStore::stopForCommand()
{
    if (!running_)
        return CommandReply::refused(CommandReply::Error::NotFound, tr("No project is running"));
    // The id is captured before `stop`, because `setRunning` clears `running_`.
    const qint64 id = running_->projectId;
    if (!stop())
        return CommandReply::refused(CommandReply::Error::Failed, tr("The running entry could not be ended"));
    // A kept record at this point means the end was recorded but not written yet. It is reported
    // as a failure, with the reason from StoreWrites.
    if (writes_.hasPending())
        return CommandReply::refused(
            CommandReply::Error::Failed,
            //: %1 is why the entry could not be saved
            tr("The entry was stopped but could not be saved yet (%1); Vantrel keeps it and tries again")
                .arg(writes_.lastReason()));
    const auto project = std::find_if(projects_.cbegin(), projects_.cend(), [&](const Project& p) { return p.id == id; });
    // The name comes from the active list, so it is empty if the project is no longer active.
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
    writes_.record(field(stopRecord), {{QStringLiteral("projectId"), running_->projectId},
                                       {QStringLiteral("startedAt"), recordTime(running_->startedAt)},
                                       {QStringLiteral("endedAt"), recordTime(now)},
                                       {QStringLiteral("seconds"), seconds}});
    // The running entry is cleared whatever `record` returned, because the end is kept either way.
    setRunning(std::nullopt, 0);
    refresh();
    return true;
}

void ProjectsStore::addManual(const Project& project, qint64 minutes, const QDateTime& day, const QString& note)
{
    // Zero or negative minutes, or a project without an id, are ignored. Amounts over
    // `maxManualMinutes` are logged and not added.
    if (!project.id || minutes <= 0)
        return;
    if (minutes > maxManualMinutes) {
        SystemLog::write(QStringLiteral("Projects: not added: %1 minutes is more than a day").arg(minutes));
        return;
    }
    const QDateTime end = projects::manualEnd(day);
    // The entry ends at `manualEnd(day)` and starts that many seconds earlier. For example, 90
    // minutes gives 5400 seconds, so it runs from an hour and a half before that end up to it.
    const qint64 seconds = minutes * 60;
    writes_.record(field(manualRecord), {{QStringLiteral("projectId"), *project.id},
                                         {QStringLiteral("startedAt"), recordTime(end.addSecs(-seconds))},
                                         {QStringLiteral("endedAt"), recordTime(end)},
                                         {QStringLiteral("seconds"), seconds},
                                         {QStringLiteral("note"), note}});
    refresh();
}

// --- reports --------------------------------------------------------------------------

int ProjectsStore::rangeDays() const
{
    // Today gives 1 day, Week 7, and any other range 30.
    return range_ == Today ? 1 : range_ == Week ? 7 : 30;
}

void ProjectsStore::setRange(Range range)
{
    // `std::exchange` returns the old value, so `rangeChanged` is emitted only on a real change.
    // The report is refreshed either way.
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
    // An id at or below 0 clears the selection, which means all projects.
    setSelectedProject(id > 0 ? std::optional<qint64>(static_cast<qint64>(id)) : std::nullopt);
}

void ProjectsStore::refresh()
{
    // The range start is computed from today's local date and the number of days in the range.
    const QDateTime start = projects::rangeStart(clock_.now().toLocalTime().date(), rangeDays());

    QList<Total> totals;
    // Each read fails on its own into an empty set and is reported, so the report shows zeros
    // rather than keeping old numbers.
    try {
        totals = repository_.endedTotals(start);
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the totals")), error);
        totals.clear();
    }
    QHash<QString, qint64> perDay;
    try {
        perDay = repository_.endedSecondsPerDay(start, selectedProject_);
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the daily totals")), error);
        perDay.clear();
    }
    endedTotals_ = std::move(totals);
    // The days start from the local date of the range start. A month range is labelled by day of
    // the month.
    endedDays_ = projects::dayBuckets(start.toLocalTime().date(), rangeDays(), range_ == Month, perDay);
    rangeStart_ = start;
    // Passing true forces the view to update, because the range or the selection may have changed
    // even when the text looks the same.
    showTotals(true);
}

// Called every second while an entry runs; the view hears of it when what
// it shows changes.
void ProjectsStore::showTotals(bool always)
{
    // Only an active project is passed to `withRunning`. For an archived one it gets nothing.
    const std::optional<Project> runningProject = running_ ? project(running_->projectId) : std::nullopt;
    projects::Report next = projects::withRunning(endedTotals_, endedDays_, rangeStart_, running_, runningProject,
                                                  runningSeconds_, selectedProject_);
    // The report is replaced even when the text is unchanged, so the stored seconds stay current.
    // Only the notifications are skipped.
    const bool changed = always || projects::shownText(next) != projects::shownText(report_);
    report_ = std::move(next);
    if (!changed)
        return;
    showRows();
    Q_EMIT totalsChanged();
}

void ProjectsStore::showRows()
{
    // The project rows combine the active list with the report's totals. The totals and donut
    // slices come straight from the report.
    projectRows_.setRows(projects::projectRows(projects_, report_.totals));
    totalRows_.setRows(report_.totals);
    sliceRows_.setRows(projects::donutSlices(report_.totals));
}

QStringList ProjectsStore::dayLabels() const
{
    QStringList labels;
    for (const DayBucket& d : report_.days)
        labels << d.label;
    return labels;
}

QStringList ProjectsStore::dayNames() const
{
    const QLocale locale;
    // Each bucket's id is its offset from the range start's local date. The names use the system
    // locale with the format "ddd d MMM".
    const QDate first = rangeStart_.toLocalTime().date();
    QStringList names;
    for (const DayBucket& d : report_.days)
        names << locale.toString(first.addDays(d.id), QStringLiteral("ddd d MMM"));
    return names;
}

QList<double> ProjectsStore::dayMinutes() const
{
    QList<double> minutes;
    for (const DayBucket& d : report_.days)
        minutes << double(d.seconds) / 60;
    return minutes;
}

QString ProjectsStore::statusText() const
{
    // Empty while nothing runs.
    return running_ ? projects::statusLine(runningName_, runningSeconds_) : QString();
}

// --- for the view ---------------------------------------------------------------------

bool ProjectsStore::renameProject(double id, const QString& name)
{
    // Ids from the view arrive as double and are truncated to qint64. An unknown id returns false.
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
    // With `yesterday` set, the day moves back by one day from the local now, and `manualEnd` then
    // picks the end on that day.
    addManual(*p, static_cast<qint64>(minutes), yesterday ? now.addDays(-1) : now, QString());
    return true;
}

// --- daily values ---------------------------------------------------------------------

std::optional<QMap<QDate, qint64>> ProjectsStore::minutesPerDay(qint64 projectId, QDate first, QDate last)
{
    QMap<QDate, qint64> seconds;
    try {
        seconds = repository_.endedSecondsPerDay(projectId, first, last);
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Projects: couldn't read the daily minutes: ") + QString::fromUtf8(error.what()));
        // Returning nothing, instead of an empty map, lets the caller tell a failed read from a
        // range with no time.
        return std::nullopt;
    }
    // The running entry counts on the day it started, as it will once ended.
    if (running_ && running_->projectId == projectId) {
        const QDate started = running_->startedAt.toLocalTime().date();
        // The running seconds are added only when the entry's start day lies within `first` to
        // `last`, inclusive.
        if (started >= first && started <= last)
            seconds[started] += runningSeconds_;
    }
    // Days under one whole minute are dropped here.
    return projects::wholeMinutes(seconds);
}

QList<DailySubject> ProjectsStore::allProjects()
{
    try {
        return repository_.allProjects();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the projects")), error);
        return {};
    }
}

// --- time away ---------------------------------------------------------------------------

void ProjectsStore::setAwayThreshold(int minutes)
{
    // Values the menu does not offer, or the current one, are ignored. A new value is stored so
    // the constructor restores it.
    if (!awayThresholds.contains(minutes) || away_.threshold() == minutes)
        return;
    away_.setThreshold(minutes);
    defaults_.setValue(field(awayThresholdKey), minutes);
    Q_EMIT awayThresholdChanged();
}

void ProjectsStore::cameBack(const QDateTime& from, const QDateTime& to)
{
    // An absence can only be split on a row whose id is known, because `dropAwayTime` ends that
    // row by id.
    if (!running_ || !running_->id)
        return;
    // A newer absence replaces an unanswered one; the older one is kept.
    setAwayTime(AwayTime{*running_->id, from, to});
    postAwayQuestion();
}

void ProjectsStore::setAwayTime(std::optional<AwayTime> away)
{
    const bool had = awayTime_.has_value();
    awayTime_ = std::move(away);
    // `awayQuestionChanged` is emitted when a question existed before or exists now. A
    // notification is withdrawn only when a question is cleared.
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
    //: %1 is how long ("12 min"), %2 the project's name
    return tr("You were away %1 while «%2» ran")
        .arg(projects::awayLength(wholeSeconds(awayTime_->from, awayTime_->to)), runningName_);
}

void ProjectsStore::postAwayQuestion()
{
    NotificationRequest request;
    request.identifier = awayNotification;
    //: The notification's title: the tab's name
    request.title = tr("Hours");
    request.body = awayQuestion();
    request.category = field(awayCategory);
    // The entry id and the absence start, in milliseconds, travel with the notification, so
    // `answer` can tell whether it still belongs to the standing question. `awayTime_` is always
    // set when this runs, because `cameBack` sets it first.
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
    // A question that does not belong to the running entry is just cleared.
    if (!awayTime_ || !running_ || running_->id != awayTime_->entryId)
        return setAwayTime(std::nullopt);
    const AwayTime away = *awayTime_;
    const TimeEntry ended = *running_;
    TimeEntry next{std::nullopt, ended.projectId, away.to, std::nullopt, 0, QString()};
    // On failure nothing changed; the question stays for another try.
    if (!writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "drop the away time")), [&](SQLite::Database& c) {
            // Both writes are in one attempt. For example, with a start at 9:00, an absence from
            // 10:00 to 10:20 and a current time of 10:30, the old row is ended at 10:00 with 3600
            // seconds, and the new row runs from 10:20.
            ProjectsRepository::endEntry(c, *ended.id, away.from, wholeSeconds(ended.startedAt, away.from));
            next.id = ProjectsRepository::insertRunning(c, next.projectId, next.startedAt);
        }))
        return;
    setAwayTime(std::nullopt);
    // The new entry's seconds run from the return up to now, 600 in that example.
    setRunning(next, wholeSeconds(next.startedAt, clock_.now()));
    refresh();
}

void ProjectsStore::answer(const QString& actionId, const QVariantMap& userInfo)
{
    // Only the question still standing; an old notification answers nothing.
    if (!awayTime_ || userInfo.value(QStringLiteral("entry")).toLongLong() != awayTime_->entryId
        || userInfo.value(QStringLiteral("from")).toLongLong() != awayTime_->from.toMSecsSinceEpoch())
        return;
    // Any other action id is ignored.
    if (actionId == QLatin1String(keepAction))
        keepAwayTime();
    else if (actionId == QLatin1String(dropAction))
        dropAwayTime();
}

} // namespace vantrel
