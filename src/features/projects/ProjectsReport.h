#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace vantrel::projects {

struct Project {
    std::optional<qint64> id;
    QString name;
    QString color;
    QDateTime createdAt;
    bool archived = false;
    bool operator==(const Project&) const = default;
};

struct TimeEntry {
    std::optional<qint64> id;
    qint64 projectId = 0;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    qint64 seconds = 0;
    QString note;
    bool operator==(const TimeEntry&) const = default;
};

// A project's time in the range.
struct Total {
    qint64 id = 0;
    QString name;
    QString color;
    qint64 seconds = 0;
    bool operator==(const Total&) const = default;
};

struct DayBucket {
    int id = 0; // position in the range, 0 = its first day
    QString label;
    qint64 seconds = 0;
    bool operator==(const DayBucket&) const = default;
};

// A piece of the donut: `before` is the time of the slices ahead of it.
struct Slice {
    qint64 id = 0; // -1 for the rest together
    QString name;
    QString color;
    qint64 seconds = 0;
    qint64 before = 0;
    bool operator==(const Slice&) const = default;
};

// A category in the list with its time in the range.
struct ProjectRow {
    qint64 id = 0;
    QString name;
    QString color;
    qint64 seconds = 0;
    bool operator==(const ProjectRow&) const = default;
};

// What the range shows: the ended entries' time as read, with the running
// entry added as it will count once it ends.
struct Report {
    QList<Total> totals; // largest first
    QList<DayBucket> days;
    qint64 totalSeconds = 0;
};

qint64 wholeSeconds(const QDateTime& from, const QDateTime& to);

// The first moment of a rolling range of `dayCount` days ending today.
QDateTime rangeStart(QDate today, int dayCount);

// One bucket per day from `first`, labelled by weekday or, for a month,
// by the day of the month; seconds by local day ("yyyy-MM-dd").
QList<DayBucket> dayBuckets(QDate first, int dayCount, bool dayOfMonthLabels, const QHash<QString, qint64>& secondsByDay);

// The running entry counts in its project's total and on the day it
// started, when that is in the range; `selected` restricts the days.
Report withRunning(const QList<Total>& endedTotals, const QList<DayBucket>& endedDays, const QDateTime& rangeStart,
                   const std::optional<TimeEntry>& running, const std::optional<Project>& runningProject,
                   qint64 runningSeconds, std::optional<qint64> selected);

// What the view draws of a report: durations and whole minutes. Two reports
// that read the same need not be shown again.
QStringList shownText(const Report& report);

// The five largest, and the rest together as "Other".
QList<Slice> donutSlices(const QList<Total>& totals);

// Each active project with its time in the range.
QList<ProjectRow> projectRows(const QList<Project>& projects, const QList<Total>& totals);

// 45s, 12m, 2h 05m
QString duration(qint64 seconds);
// The tray's line: "Client work 1h 05m".
QString statusLine(const QString& name, qint64 seconds);
// "47 min", "1 h 5 min": how long someone was gone, to the nearest minute.
QString awayLength(qint64 seconds);

constexpr int maxManualMinutes = 1440;
// Why typed minutes cannot be added; empty when they can (or nothing is typed).
QString minutesProblem(const QString& typed);
// Where a manual entry ends: noon on the day, or the first minute after it
// that the clock shows (a clock change may skip it).
QDateTime manualEnd(const QDateTime& day);

// Whole minutes per day of at least one minute.
QMap<QDate, qint64> wholeMinutes(const QMap<QDate, qint64>& secondsPerDay);

} // namespace vantrel::projects
