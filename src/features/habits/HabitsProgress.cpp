/*
 * Computes what the habits tab shows from habits and their logs, without touching storage. A
 * Window holds one habit's logs by offset from its first day. dayStatus turns a habit, a day and
 * its log into a status, and the streaks, both heat maps and the month rate are all built from it.
 * dueInOrder orders today's list, and linkedChanges turns a linked habit's source values into the
 * row writes the caller then stores.
 */
#include "features/habits/HabitsProgress.h"

#include "shared/DayKey.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace vantrel::habits {

using Status = DayCell::Status;

const DayLog* Window::at(const QDate& day) const
{
    // The index is the offset from the window's first day: first on March 1 and day March 3 give
    // index 2. Days before the window, past its end, or without a row give null.
    const qint64 index = first.daysTo(day);
    if (index < 0 || index >= qint64(days.size()) || !days[index])
        return nullptr;
    return &*days[index];
}

QDate parseDayKey(const char* text)
{
    if (!text)
        return {};
    // Reads `count` digits starting at `from`, or gives -1 at the first non-digit, so a sign or
    // space anywhere fails the key.
    auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // Each of the first ten characters is checked for a terminator before any is read by index, so
    // a short string stops here without reading past its end.
    for (int i = 0; i < 10; ++i)
        if (!text[i])
            return {};
    if (text[4] != '-' || text[7] != '-' || text[10] != '\0')
        return {};
    // "2024-11-05" gives 2024, 11 and 5. A well-shaped but impossible day, such as month 13, makes
    // QDate give an invalid date.
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

QDate parseDayKey(const QString& text)
{
    // Characters outside Latin-1 do not survive toLatin1 as digits or dashes, so the checks above
    // reject them.
    return parseDayKey(text.toLatin1().constData());
}

QDate creationDay(const Habit& habit, const QDate& fallback)
{
    // createdAt is taken in local time, so a habit made late in the evening belongs to that local
    // day and not the UTC one.
    const QDate day = habit.createdAt.isValid() ? habit.createdAt.toLocalTime().date() : QDate();
    return day.isValid() ? day : fallback;
}

qint64 needed(const Habit& habit)
{
    return habit.kind == Habit::Kind::Count ? habit.target : 1;
}

bool isDone(const Habit& habit, const DayLog* log)
{
    return log && !log->skipped && log->count >= needed(habit);
}

// Unscheduled wins over any log, and a skip wins over any count. For a count habit with target 3,
// a count of 0 is Missed, 1 or 2 is Partial, and 3 or more is Done. Other kinds are Done from a
// count of one. Future is never returned here.
Status dayStatus(const Habit& habit, const QDate& day, const DayLog* log)
{
    if (!habit.isScheduled(day))
        return Status::Unscheduled;
    if (log && log->skipped)
        return Status::Skipped;
    const qint64 c = log ? log->count : 0;
    if (habit.kind == Habit::Kind::Count)
        return c >= habit.target ? Status::Done : c < 1 ? Status::Missed : Status::Partial;
    return c >= 1 ? Status::Done : Status::Missed;
}

QString statusName(Status status)
{
    switch (status) {
    case Status::Unscheduled: return QStringLiteral("unscheduled");
    case Status::Done: return QStringLiteral("done");
    case Status::Partial: return QStringLiteral("partial");
    case Status::Missed: return QStringLiteral("missed");
    case Status::Skipped: return QStringLiteral("skipped");
    case Status::Future: return QStringLiteral("future");
    }
    return {};
}

QString scheduleText(const QString& schedule)
{
    //: When a habit is due.
    if (schedule == QLatin1String("1111111"))
        return QCoreApplication::translate("HabitsProgress", "every day");
    //: When a habit is due: Monday to Friday.
    if (schedule == QLatin1String("1111100"))
        return QCoreApplication::translate("HabitsProgress", "weekdays");
    //: When a habit is due: Saturday and Sunday.
    if (schedule == QLatin1String("0000011"))
        return QCoreApplication::translate("HabitsProgress", "weekends");
    // Otherwise the weekdays by the person's own short names.
    const QLocale locale;
    // Index 0 is Monday, matching QLocale's weekday 1. Characters past the seventh are ignored,
    // and any character but '1' means not due, so "1010000" gives the short names of Monday and
    // Wednesday.
    QStringList days;
    for (int i = 0; i < 7 && i < schedule.size(); ++i)
        if (schedule[i] == u'1')
            days.append(locale.standaloneDayName(i + 1, QLocale::ShortFormat));
    return days.join(u' ');
}

Streak streaks(const Habit& habit, const QDate& today, const LogLookup& logOn)
{
    const QDate created = creationDay(habit, today);
    int current = 0;
    // Starting from yesterday when today is not done leaves today out of the count without
    // breaking the run; a done today is counted first.
    QDate cursor = dayStatus(habit, today, logOn(today)) == Status::Done ? today : today.addDays(-1);
    while (true) {
        // Skipped and unscheduled days are passed over, neither counting nor breaking the run. The
        // walk stops at the first partial or missed day, or once it has stepped before the
        // creation day.
        const Status status = dayStatus(habit, cursor, logOn(cursor));
        if (status == Status::Done)
            ++current;
        else if (status == Status::Partial || status == Status::Missed)
            break;
        cursor = cursor.addDays(-1);
        if (cursor < created)
            break;
    }

    int best = 0, run = 0;
    // Today minus 365 through today is 366 days, matching recentDays. An unfinished today resets
    // `run` here, but it cannot lower `best`.
    for (QDate day = today.addDays(-365); day <= today; day = day.addDays(1)) {
        const Status status = dayStatus(habit, day, logOn(day));
        if (status == Status::Done)
            best = std::max(best, ++run);
        else if (status == Status::Partial || status == Status::Missed)
            run = 0;
    }
    // The current streak can reach back beyond these 366 days, so `best` is never reported below
    // it.
    return {current, std::max(best, current)};
}

namespace {

// Empty cells of the 26 weeks ending with the week of `today`; future
// days marked. `start` is set to the first day.
std::vector<DayCell> emptyCells(const QDate& today, QDate& start)
{
    // dayOfWeek is 1 for Monday, so a Wednesday steps back 2 days. start then lies 25 weeks before
    // that Monday, giving 182 cells that end on the coming Sunday.
    const QDate monday = today.addDays(-(today.dayOfWeek() - 1));
    start = monday.addDays(-(weeks - 1) * 7);
    std::vector<DayCell> cells(weeks * 7);
    for (int i = 0; i < weeks * 7; ++i) {
        const QDate day = start.addDays(i);
        cells[i].id = i;
        cells[i].day = dayKey(day);
        if (day > today)
            cells[i].status = Status::Future;
    }
    return cells;
}

} // namespace

HeatMap habitHeatMap(const Habit& habit, const Window& logs, const QDate& today)
{
    QDate start;
    HeatMap map{emptyCells(today, start), 0};
    const QDate created = creationDay(habit, today);
    // Days before the habit existed count only where they have a log (a
    // check-off for the day before it was made).
    auto statusOn = [&](const QDate& day) -> std::optional<Status> {
        const DayLog* log = logs.at(day);
        // Giving nullopt instead of a status lets the month rate leave these days out entirely,
        // while the cells show them as unscheduled.
        if (day < created && !log)
            return std::nullopt;
        return dayStatus(habit, day, log);
    };
    for (DayCell& cell : map.cells) {
        const QDate day = start.addDays(cell.id);
        if (day > today)
            continue;
        cell.status = statusOn(day).value_or(Status::Unscheduled);
        // A partial status needs a count of at least one, so a log exists for the day read below.
        // For example, 2 against a target of 5 fills 0.4.
        if (cell.status == Status::Done)
            cell.fraction = 1;
        else if (cell.status == Status::Partial)
            cell.fraction = double(logs.at(day)->count) / std::max<qint64>(habit.target, 1);
    }
    int counted = 0, done = 0;
    // Counts from the first of this month through today. Skipped, unscheduled and pre-creation
    // days are left out, so 4 done among 5 counted days give 0.8, and a month with none due gives
    // 0.
    for (QDate day(today.year(), today.month(), 1); day <= today; day = day.addDays(1)) {
        const auto status = statusOn(day);
        if (status == Status::Done || status == Status::Partial || status == Status::Missed) {
            ++counted;
            done += status == Status::Done ? 1 : 0;
        }
    }
    map.monthRate = counted ? double(done) / counted : 0;
    return map;
}

HeatMap allHabitsHeatMap(const std::vector<HabitLogs>& habits, const QDate& today)
{
    QDate start;
    HeatMap map{emptyCells(today, start), 0};
    // Creation days are worked out once per habit instead of once per cell.
    std::vector<QDate> created;
    created.reserve(habits.size());
    for (const HabitLogs& h : habits)
        created.push_back(creationDay(*h.habit, today));
    for (DayCell& cell : map.cells) {
        const QDate day = start.addDays(cell.id);
        if (day > today)
            continue;
        int due = 0, done = 0;
        for (size_t i = 0; i < habits.size(); ++i) {
            const Habit& h = *habits[i].habit;
            if (!h.isScheduled(day))
                continue;
            const DayLog* log = habits[i].logs->at(day);
            // As in the single-habit map, a day before a habit existed counts only where it has a
            // log.
            if (created[i] > day && !log)
                continue;
            ++due;
            // A skipped day still counts as due, but isDone is false for it, so it lowers the
            // day's share.
            done += isDone(h, log) ? 1 : 0;
        }
        // Days where no habit is due keep Unscheduled and a fraction of 0. Otherwise, 2 done of 3
        // due give about 0.67 and Partial.
        if (due == 0)
            continue;
        cell.fraction = double(done) / due;
        cell.status = done == due ? Status::Done : done > 0 ? Status::Partial : Status::Missed;
    }
    return map;
}

std::vector<Habit> dueInOrder(const std::vector<Habit>& habits, const QDate& day,
                              const QHash<qint64, Progress>& progress)
{
    std::vector<Habit> due;
    for (const Habit& h : habits)
        if (h.isScheduled(day))
            due.push_back(h);
    // A habit without an id, or without a progress entry, counts as not done.
    auto done = [&](const Habit& h) { return h.id && progress.value(*h.id).done; };
    // stable_sort keeps the input order among habits in the same group that share a sortOrder.
    std::stable_sort(due.begin(), due.end(), [&](const Habit& a, const Habit& b) {
        if (done(a) != done(b))
            return !done(a);
        return a.sortOrder < b.sortOrder;
    });
    return due;
}

std::vector<DayWrite> linkedChanges(const QDate& first, const QDate& today, const QMap<QDate, qint64>& values,
                                    const Window& logs, qint64 goal, bool settledBefore)
{
    std::vector<DayWrite> writes;
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        // A day the source has no entry for reads as 0.
        const qint64 value = values.value(day, 0);
        const DayLog* log = logs.at(day);
        // Without a settled record, a past day that already has a row is left alone; today is
        // always compared.
        if (!settledBefore && day < today && log)
            continue;
        // Only a change is written. With a goal of 30, a value of 10 over a row counting 1 writes
        // 0, and a value of 45 over no row or a zero row writes 1. Rows that already match give
        // nothing.
        if (value < goal && log && log->count >= 1)
            writes.push_back({day, 0});
        else if (value >= goal && (!log || log->count == 0))
            writes.push_back({day, 1});
    }
    return writes;
}

} // namespace vantrel::habits
