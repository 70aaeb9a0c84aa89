/*
 * Stateless helpers behind the projects report. They turn time spans into whole seconds, lay out
 * day buckets for a range, fold the running entry's live seconds into the totals and days built
 * from ended entries, cut totals into donut slices, and format durations, status lines and typed
 * minutes. withRunning expects totals and days for the same range that its rangeStart opens, with
 * days indexed from that range's first day.
 */
#include "features/projects/ProjectsReport.h"

#include "shared/DayKey.h"
#include "shared/DurationText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace vantrel::projects {

qint64 wholeSeconds(const QDateTime& from, const QDateTime& to)
{
    // Division truncates toward zero and negatives clamp to 0: 1999 ms gives 1 s, and a `to`
    // before `from` gives 0.
    return std::max<qint64>(0, from.msecsTo(to) / 1000);
}

QDateTime rangeStart(QDate today, int dayCount)
{
    // The range ends on today: a dayCount of 7 starts six days back at local midnight, and 1
    // starts today.
    return today.addDays(-(dayCount - 1)).startOfDay();
}

QList<DayBucket> dayBuckets(QDate first, int dayCount, bool dayOfMonthLabels, const QHash<QString, qint64>& secondsByDay)
{
    const QLocale locale;
    QList<DayBucket> days;
    for (int i = 0; i < dayCount; ++i) {
        const QDate day = first.addDays(i);
        // Labels are the day of the month or the short weekday name in the default locale.
        const QString label = dayOfMonthLabels ? QString::number(day.day())
                                               : locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        // A day missing from the map counts as 0 seconds; keys are matched through dayKey.
        days << DayBucket{i, label, secondsByDay.value(dayKey(day), 0)};
    }
    return days;
}

Report withRunning(const QList<Total>& endedTotals, const QList<DayBucket>& endedDays, const QDateTime& rangeStart,
                   const std::optional<TimeEntry>& running, const std::optional<Project>& runningProject,
                   qint64 runningSeconds, std::optional<qint64> selected)
{
    Report report{endedTotals, endedDays, 0};
    // A running entry begun before the range is left out altogether, even for its time inside the
    // range.
    if (running && running->startedAt >= rangeStart) {
        // Without a project id the totals stay as they were, but the day bucket below still gets
        // the running seconds.
        if (runningProject && runningProject->id) {
            auto& totals = report.totals;
            const auto it = std::find_if(totals.begin(), totals.end(),
                                         [&](const Total& t) { return t.id == running->projectId; });
            if (it != totals.end())
                it->seconds += runningSeconds;
            else
                totals << Total{*runningProject->id, runningProject->name, runningProject->color, runningSeconds};
            // Totals are re-sorted by seconds, most first; stable_sort keeps the earlier order
            // among ties.
            std::stable_sort(totals.begin(), totals.end(),
                             [](const Total& a, const Total& b) { return a.seconds > b.seconds; });
        }
        // The index counts local dates from the range's first day: a range opening Monday and an
        // entry begun Wednesday give 2. An index outside the buckets is dropped, and with a
        // project selected only that project's running time is added to the days.
        const qint64 index = rangeStart.toLocalTime().date().daysTo(running->startedAt.toLocalTime().date());
        if ((!selected || *selected == running->projectId) && index >= 0 && index < report.days.size())
            report.days[index].seconds += runningSeconds;
    }
    for (const Total& t : report.totals)
        report.totalSeconds += t.seconds;
    return report;
}

QStringList shownText(const Report& report)
{
    // A flat list of every figure the report shows: the total, each "id duration", then each day's
    // whole minutes.
    QStringList texts{duration(report.totalSeconds)};
    for (const Total& t : report.totals)
        texts << QString::number(t.id) + u' ' + duration(t.seconds);
    for (const DayBucket& d : report.days)
        texts << QString::number(d.seconds / 60);
    return texts;
}

QList<Slice> donutSlices(const QList<Total>& totals)
{
    // The first five totals, in the order given, become slices, each carrying `before`, the
    // seconds of the slices ahead of it. With seven totals, the sixth and seventh are summed into
    // one grey "Other" slice with id -1 that starts after the first five.
    constexpr int shown = 5;
    QList<Slice> slices;
    qint64 before = 0;
    for (int i = 0; i < totals.size() && i < shown; ++i) {
        const Total& t = totals[i];
        slices << Slice{t.id, t.name, t.color, t.seconds, before};
        before += t.seconds;
    }
    qint64 rest = 0;
    for (int i = shown; i < totals.size(); ++i)
        rest += totals[i].seconds;
    // "Other" appears only when the remainder is at least one second.
    if (rest >= 1)
        //: The donut's slice for the categories too small to show on their own
        slices << Slice{-1, QCoreApplication::translate("ProjectsReport", "Other"), QStringLiteral("#777777"), rest, before};
    return slices;
}

QList<ProjectRow> projectRows(const QList<Project>& projects, const QList<Total>& totals)
{
    QList<ProjectRow> rows;
    for (const Project& p : projects) {
        // A project with no id is shown with id 0.
        const qint64 id = p.id.value_or(0);
        const auto total = std::find_if(totals.cbegin(), totals.cend(), [&](const Total& t) { return t.id == id; });
        // A project with no total shows 0 seconds; totals for projects not in the list are left
        // out.
        rows << ProjectRow{id, p.name, p.color, total != totals.cend() ? total->seconds : 0};
    }
    return rows;
}

QString duration(qint64 seconds)
{
    return compactDurationText(seconds, MinuteDigits::Two);
}

QString statusLine(const QString& name, qint64 seconds)
{
    // Whole minutes, the first one too, so the line does not change every second.
    const qint64 minutes = std::max<qint64>(seconds / 60, 0);
    //: No time yet, in the tray's tooltip after the project's name: 0 minutes
    const QString none = QCoreApplication::translate("ProjectsReport", "0m");
    return name + u' ' + (minutes == 0 ? none : compactDurationText(minutes * 60, MinuteDigits::Two));
}

QString awayLength(qint64 seconds)
{
    // Rounds to the nearest minute, at least one: 10 s and 89 s give 1 minute, and 90 s gives 2.
    return minutesText(std::max<qint64>(1, (seconds + 30) / 60));
}

QString minutesProblem(const QString& typed)
{
    // An empty answer means no problem: either nothing is typed or the whole number lies from 1 to
    // maxManualMinutes. "4.5" is not whole, and "0" is too small.
    const QString s = typed.trimmed();
    if (s.isEmpty())
        return {};
    bool whole = false;
    const qlonglong minutes = s.toLongLong(&whole);
    if (!whole)
        return QCoreApplication::translate("ProjectsReport", "Type whole minutes, like 45");
    if (minutes < 1)
        return QCoreApplication::translate("ProjectsReport", "Type at least 1 minute");
    if (minutes > maxManualMinutes)
        return QCoreApplication::translate("ProjectsReport", "A day has only %1 minutes").arg(maxManualMinutes);
    return {};
}

QDateTime manualEnd(const QDateTime& day)
{
    const QDate date = day.toLocalTime().date();
    // Scans from noon a minute at a time for the first local time that exists on that date,
    // stepping past a clock jump. The loop ends when addSecs wraps past midnight; if no time fits,
    // the day is answered unchanged.
    for (QTime t(12, 0); t.isValid() && t >= QTime(12, 0); t = t.addSecs(60)) {
        const QDateTime candidate(date, t, Qt::LocalTime);
        // The date and time checks reject a candidate that Qt moved to another time or date.
        if (candidate.isValid() && candidate.date() == date && candidate.time() == t)
            return candidate;
    }
    return day;
}

QMap<QDate, qint64> wholeMinutes(const QMap<QDate, qint64>& secondsPerDay)
{
    QMap<QDate, qint64> minutes;
    for (auto it = secondsPerDay.cbegin(); it != secondsPerDay.cend(); ++it)
        if (it.value() >= 60)
            minutes.insert(it.key(), it.value() / 60);
    return minutes;
}

} // namespace vantrel::projects
