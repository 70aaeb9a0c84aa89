#pragma once

#include "feature/DailyValues.h"
#include "feature/FeatureCommand.h"
#include "features/projects/ProjectsAwayWatch.h"
#include "features/projects/ProjectsReport.h"
#include "features/projects/ProjectsRepository.h"
#include "panel/RowListModel.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantrel {

class Database;
class DayClock;
class Defaults;
class IdleService;
class Notifier;
class SessionState;

// Time per project: one running entry at a time, started and stopped from
// the list, or minutes logged by hand; totals per project and per day over
// a rolling range. While an entry runs it watches for the person being
// away, and afterwards asks whether that time counts. What the tab talks
// to: the rows come from ProjectsRepository, the figures from the
// calculations in ProjectsReport, the absences from ProjectsAwayWatch.
class ProjectsStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hours tab")
    // Rows {projectId, name, label (the name as one short line), swatch
    // (its colour), seconds} of the active projects, oldest first; seconds
    // are the project's time in the range.
    Q_PROPERTY(vantrel::RowListModel* projects READ projectsModel CONSTANT)
    // The running entry's project id; 0 when none runs.
    Q_PROPERTY(double runningProject READ runningProjectValue NOTIFY runningChanged)
    Q_PROPERTY(double runningSeconds READ runningSecondsValue NOTIFY runningSecondsChanged)
    Q_PROPERTY(Range range READ range WRITE setRange NOTIFY rangeChanged)
    // Restricts the days to one project; 0 for all.
    Q_PROPERTY(double selectedProject READ selectedProjectValue WRITE setSelectedProjectValue NOTIFY
                   selectedProjectChanged)
    // Rows as in projects, largest first; the running entry counts.
    Q_PROPERTY(vantrel::RowListModel* totals READ totalsModel CONSTANT)
    // Rows as in projects and `before` (the seconds ahead of the slice) of
    // the donut: the five largest totals and the rest together (id -1).
    Q_PROPERTY(vantrel::RowListModel* slices READ slicesModel CONSTANT)
    // The range's days, first day first, for the chart: labels and whole
    // minutes; the running entry counts on the day it started.
    Q_PROPERTY(QStringList dayLabels READ dayLabels NOTIFY totalsChanged)
    Q_PROPERTY(QList<double> dayMinutes READ dayMinutes NOTIFY totalsChanged)
    // The same days named in full ("Wed 12 Mar"), for a screen reader.
    Q_PROPERTY(QStringList dayNames READ dayNames NOTIFY totalsChanged)
    Q_PROPERTY(double totalSeconds READ totalSecondsValue NOTIFY totalsChanged)
    // "You were away 47 min while «Client work» ran" while that question
    // stands; empty otherwise.
    Q_PROPERTY(QString awayQuestion READ awayQuestion NOTIFY awayQuestionChanged)
    // Minutes of absence before the question is asked; 0 never asks.
    Q_PROPERTY(int awayThreshold READ awayThreshold WRITE setAwayThreshold NOTIFY awayThresholdChanged)

public:
    enum Range { Today, Week, Month };
    Q_ENUM(Range)

    using Project = projects::Project;
    using TimeEntry = projects::TimeEntry;
    using Total = projects::Total;
    using DayBucket = projects::DayBucket;
    // An absence the person has not answered yet.
    struct AwayTime {
        qint64 entryId = 0;
        QDateTime from; // the last input, or when the session went away
        QDateTime to;   // when they came back
    };

    static const QStringList palette;
    static constexpr const char* awayThresholdKey = "projects.awayThreshold";
    static constexpr int defaultAwayThreshold = 10;
    static const QList<int> awayThresholds; // off, 5, 10, 15, 30
    static constexpr int maxManualMinutes = projects::maxManualMinutes;
    static constexpr Clock::Duration tickInterval{1000};
    static constexpr Clock::Duration idleSampleInterval = ProjectsAwayWatch::sampleInterval;

    static constexpr const char* awayCategory = "PROJECTS_AWAY";
    // The identifier of the away question's notification.
    static inline const QString awayNotification = QStringLiteral("projects.away");
    static constexpr const char* keepAction = "PROJECTS_KEEP";
    static constexpr const char* dropAction = "PROJECTS_DROP_AWAY";

    // setAsideFolders: where time entries that cannot be saved at quit are kept.
    ProjectsStore(Database& db, Clock& clock, DayClock& day, Defaults& defaults, Notifier& notifier,
                  IdleService& idle, SessionState& session, QStringList setAsideFolders = {},
                  QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    // Kinds of kept time-entry records.
    static constexpr const char* startRecord = "start";
    static constexpr const char* stopRecord = "stop";
    static constexpr const char* manualRecord = "manual";

    const QList<Project>& projects() const { return projects_; }
    const std::optional<TimeEntry>& running() const { return running_; }
    qint64 runningSeconds() const { return runningSeconds_; }
    Range range() const { return range_; }
    void setRange(Range range);
    std::optional<qint64> selectedProject() const { return selectedProject_; }
    void setSelectedProject(std::optional<qint64> id);
    const QList<Total>& totals() const { return report_.totals; }
    const QList<DayBucket>& days() const { return report_.days; }
    qint64 totalSeconds() const { return report_.totalSeconds; }
    const std::optional<AwayTime>& awayTime() const { return awayTime_; }
    QString awayQuestion() const;
    int awayThreshold() const { return away_.threshold(); }
    void setAwayThreshold(int minutes);

    // False when the name could not be saved (an empty name adds nothing and
    // renames nothing).
    bool addProject(const QString& name);
    bool rename(const Project& project, const QString& name);
    void archive(const Project& project);
    // The entry runs from now; its row is written now or kept and written
    // as soon as it can be (its id is known once it is).
    void start(const Project& project);
    // Ends the running entry (false when none runs). An end that cannot be
    // written yet is kept and written before anything recorded later.
    bool stop();
    // The same, by the project's name; answers what happened.
    CommandReply startNamed(const QString& name);
    CommandReply stopForCommand();
    void addManual(const Project& project, qint64 minutes, const QDateTime& day, const QString& note);

    // The tray's line: "Client work 1h 05m"; empty when nothing runs.
    QString statusText() const;

    // The away question's answers; either settles it.
    Q_INVOKABLE void keepAwayTime();
    Q_INVOKABLE void dropAwayTime();
    // A press on the away notification's buttons.
    void answer(const QString& actionId, const QVariantMap& userInfo);

    // Minutes per local day of a project's entries, by their start; the
    // running one counts with the seconds it has so far.
    std::optional<QMap<QDate, qint64>> minutesPerDay(qint64 projectId, QDate first, QDate last);
    // Every project, archived ones included.
    QList<DailySubject> allProjects();

    // For the view, by project id.
    Q_INVOKABLE void refresh();
    // The project list and the totals, read again.
    void reload();
    Q_INVOKABLE bool addProjectNamed(const QString& name) { return addProject(name); }
    Q_INVOKABLE bool renameProject(double id, const QString& name);
    Q_INVOKABLE void archiveProject(double id);
    Q_INVOKABLE void startProject(double id);
    Q_INVOKABLE void stopRunning() { stop(); }
    // Today or yesterday, as the view offers.
    // False, with nothing added, for anything minutesProblem refuses.
    Q_INVOKABLE bool addMinutes(double id, double minutes, bool yesterday);
    // Why the typed minutes cannot be added; empty when they can (or when
    // nothing is typed yet).
    Q_INVOKABLE QString minutesProblem(const QString& typed) const { return projects::minutesProblem(typed); }
    // 45s, 12m, 2h 05m
    Q_INVOKABLE static QString duration(double seconds) { return projects::duration(static_cast<qint64>(seconds)); }

    RowListModel* projectsModel() { return &projectRows_; }
    RowListModel* totalsModel() { return &totalRows_; }
    RowListModel* slicesModel() { return &sliceRows_; }
    QStringList dayLabels() const;
    QStringList dayNames() const;
    QList<double> dayMinutes() const;
    double runningProjectValue() const { return running_ ? double(running_->projectId) : 0; }
    double runningSecondsValue() const { return double(runningSeconds_); }
    double selectedProjectValue() const { return selectedProject_ ? double(*selectedProject_) : 0; }
    void setSelectedProjectValue(double id);
    double totalSecondsValue() const { return double(report_.totalSeconds); }

Q_SIGNALS:
    void projectsChanged();
    void runningChanged();
    void runningSecondsChanged();
    void rangeChanged();
    void selectedProjectChanged();
    void totalsChanged();
    void awayQuestionChanged();
    void awayThresholdChanged();
    // The tray line may read differently (a new minute, another entry).
    void statusChanged();

private:
    void loadProjects();
    void loadRunning();
    std::optional<Project> project(qint64 id) const;
    void setRunning(std::optional<TimeEntry> entry, qint64 seconds);
    void setRunningSeconds(qint64 seconds);
    void startTicker();
    void recordsLanded();
    void tick();
    int rangeDays() const;
    void showTotals(bool always);
    void showRows();

    // Time away.
    void cameBack(const QDateTime& from, const QDateTime& to);
    void setAwayTime(std::optional<AwayTime> away);
    void postAwayQuestion();

    Database& db_;
    Clock& clock_;
    ProjectsRepository repository_;
    StoreWrites writes_;
    Defaults& defaults_;
    Notifier& notifier_;
    ProjectsAwayWatch away_;

    QList<Project> projects_;
    std::optional<TimeEntry> running_;
    QString runningName_;
    qint64 runningSeconds_ = 0;
    Range range_ = Week;
    std::optional<qint64> selectedProject_;
    projects::Report report_;
    // What refresh() read: the ended entries of the range.
    QList<Total> endedTotals_;
    QList<DayBucket> endedDays_;
    QDateTime rangeStart_;

    RowList<projects::ProjectRow> projectRows_;
    RowList<Total> totalRows_;
    RowList<projects::Slice> sliceRows_;

    TimerHandle ticker_;
    std::optional<AwayTime> awayTime_;
};

} // namespace vantrel
