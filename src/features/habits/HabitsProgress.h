#pragma once

#include "features/habits/HabitRecords.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What the habits tool works out from habits and their logs: due days,
// streaks, the heat map, the month's rate and the order of today's list.
// Plain functions over values, so they are tested without a database.
namespace vantrel::habits {

// How far back a refresh reads logs: the best-streak walk looks at the
// last 366 days, and the heat map and the month lie within them.
constexpr int recentDays = 366;
// The heat map's length.
constexpr int weeks = 26;

struct Progress {
    qint64 count = 0;
    bool done = false;
    bool skipped = false;
    bool operator==(const Progress&) const = default;
};

struct Streak {
    int current = 0;
    int best = 0;
    bool operator==(const Streak&) const = default;
};

struct DayCell {
    enum class Status { Unscheduled, Done, Partial, Missed, Skipped, Future };
    int id = 0; // place in the map, oldest first
    QString day;
    Status status = Status::Unscheduled;
    double fraction = 0;
    bool operator==(const DayCell&) const = default;
};

// What one day's log says; none where there is no row.
struct DayLog {
    qint64 count = 0;
    bool skipped = false;
    bool operator==(const DayLog&) const = default;
};

// A habit's logs over a run of days, oldest first.
struct Window {
    QDate first;
    std::vector<std::optional<DayLog>> days;
    const DayLog* at(const QDate& day) const;
};

// "2025-03-07" without going through QString: a refresh reads thousands.
// Invalid for anything else.
QDate parseDayKey(const char* text);
QDate parseDayKey(const QString& text);

// The local day the habit was made; `fallback` when it has no valid time.
QDate creationDay(const Habit& habit, const QDate& fallback);
// What a day's count must reach: the target of a count habit, else one.
qint64 needed(const Habit& habit);
bool isDone(const Habit& habit, const DayLog* log);
DayCell::Status dayStatus(const Habit& habit, const QDate& day, const DayLog* log);
QString statusName(DayCell::Status status);
// "every day", "weekdays", "weekends" or the weekday names.
QString scheduleText(const QString& schedule);

// The log of a day, or null; may read older days lazily.
using LogLookup = std::function<const DayLog*(const QDate&)>;
// The current streak walks back as far as the creation day, however long;
// the best looks at the last 366 days. An unfinished today neither counts
// nor breaks the current streak.
Streak streaks(const Habit& habit, const QDate& today, const LogLookup& logOn);

struct HeatMap {
    std::vector<DayCell> cells; // weeks * 7, Monday-first weeks, oldest first
    double monthRate = 0;       // of the one habit; 0 for all of them
};
// The habit's days: done, partial (with its fraction), missed or skipped,
// and the share of this month's due days that were done.
HeatMap habitHeatMap(const Habit& habit, const Window& logs, const QDate& today);
// Every habit: the share of each day's due habits that were done.
struct HabitLogs {
    const Habit* habit;
    const Window* logs;
};
HeatMap allHabitsHeatMap(const std::vector<HabitLogs>& habits, const QDate& today);

// The habits due on `day`, not-done ones first, each group by sortOrder.
std::vector<Habit> dueInOrder(const std::vector<Habit>& habits, const QDate& day,
                              const QHash<qint64, Progress>& progress);

// A linked habit's day as its source settles it.
struct DayWrite {
    QDate day;
    qint64 count = 0;
    bool operator==(const DayWrite&) const = default;
};
// The days from `first` to `today` whose row must change to follow the
// source's `values` against `goal`: reached sets 1, fallen short clears a
// count. Without a record of what was settled (`settledBefore` false), a
// past day's row stands as it was decided then; only days without one are
// filled in.
std::vector<DayWrite> linkedChanges(const QDate& first, const QDate& today, const QMap<QDate, qint64>& values,
                                    const Window& logs, qint64 goal, bool settledBefore);

} // namespace vantrel::habits
