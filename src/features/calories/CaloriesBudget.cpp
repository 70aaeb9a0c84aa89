/*
 * Turns stored totals into what the calorie tab shows: ranked quick-add chips, the seven-day bars,
 * the deficits, the projected goal date and the time given to a meal added to another day. The day
 * functions take totals and budgets keyed by Julian day. A day with no kept budget falls back to
 * the current one, and complete() decides which days count. LocalDays maps epoch seconds to local
 * Julian days from offsets found once for a span, so instants must reach it in rising order.
 */
#include "features/calories/CaloriesBudget.h"

#include "shared/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel::calories {

// Names are grouped by case folding, and the unnamed "meal" is skipped. Each group adds up its
// counts and keeps the name and energy of its newest member. Example: "Soup" 3 times, newest
// Monday, and "soup" 2 times, newest Tuesday, give one chip "soup" counted 5.
std::vector<Chip> rankChips(const QList<NameCount>& names)
{
    // Newest by stored timestamp text; when two share it, the higher id wins.
    const auto newerThan = [](const NameCount& a, const NameCount& b) {
        return a.newest != b.newest ? a.newest > b.newest : a.newestId > b.newestId;
    };
    QHash<QString, NameCount> groups;
    for (NameCount found : names) {
        const QString key = found.name.toCaseFolded();
        if (key == QLatin1String("meal"))
            continue;
        auto it = groups.find(key);
        if (it == groups.end()) {
            groups.insert(key, found);
            continue;
        }
        found.count += it->count;
        // When the stored entry stays the newer, only its count grows.
        if (!newerThan(found, *it))
            it->count = found.count;
        else
            *it = found;
    }
    std::vector<NameCount> ranked(groups.cbegin(), groups.cend());
    // Most used first, and on equal counts the more recent name. Distinct meal ids make this a
    // full order, so the result does not depend on the hash's order.
    std::sort(ranked.begin(), ranked.end(), [&](const NameCount& a, const NameCount& b) {
        return a.count != b.count ? a.count > b.count : newerThan(a, b);
    });
    std::vector<Chip> chips;
    for (std::size_t i = 0; i < ranked.size() && i < 6; ++i)
        chips.push_back({ranked[i].name, ranked[i].kcal});
    return chips;
}

bool complete(qint64 budget, qint64 kcal)
{
    // With a budget of 2000, a day needs 800 kcal to count; 799 does not.
    return double(budget) * completeShare <= double(kcal);
}

// Bar i is the day i − 6 days from today. A day absent from totals stays unlogged at 0 kcal.
std::vector<DayBar> weekBars(QDate today, const ByDay& totals, const ByDay& budgets, qint64 currentBudget)
{
    const QLocale locale;
    std::vector<DayBar> week;
    for (int i = 0; i < 7; ++i) {
        const QDate date = today.addDays(i - 6);
        DayBar bar{i, locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)};
        if (const auto it = totals.constFind(date.toJulianDay()); it != totals.cend()) {
            bar.kcal = *it;
            bar.logged = true;
            bar.complete = complete(budgets.value(it.key(), currentBudget), *it);
        }
        week.push_back(bar);
    }
    return week;
}

bool sparse(const DayBar& bar)
{
    // Today's bar (id 6) is never sparse while its day is still going.
    return bar.logged && !bar.complete && bar.id < 6;
}

Deficits deficits(QDate today, const ByDay& totals, const ByDay& budgets, qint64 currentBudget)
{
    const qint64 todayJd = today.toJulianDay();
    const auto budgetOf = [&](qint64 jd) { return budgets.value(jd, currentBudget); };
    Deficits d;
    std::vector<std::pair<qint64, qint64>> completeDays; // Julian day, budget − kcal
    // Each logged day before today counts as logged, but only complete days add budget − kcal.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        if (it.key() == todayJd)
            continue; // an unfinished day says nothing yet
        ++d.loggedDays;
        if (complete(budgetOf(it.key()), it.value()))
            completeDays.emplace_back(it.key(), budgetOf(it.key()) - it.value());
    }
    d.incompleteDays = d.loggedDays - int(completeDays.size());
    for (const auto& [jd, deficit] : completeDays) {
        d.allTime += deficit;
        // The six days before today, the same days as bars 0 to 5.
        if (jd >= todayJd - 6 && jd < todayJd)
            d.week += deficit;
    }
    // Newest first, so the first n entries are the latest complete days whatever order the hash
    // gave.
    std::sort(completeDays.begin(), completeDays.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t n = std::min<std::size_t>(14, completeDays.size());
    qint64 recent = 0;
    for (std::size_t i = 0; i < n; ++i)
        recent += completeDays[i].second;
    // Integer division cuts toward zero: deficits 500, 300 and −100 average 233.
    d.avgDaily = n == 0 ? 0 : recent / qint64(n);
    return d;
}

bool goalReached(const Profile& p)
{
    // A pace of zero never reaches the goal.
    return (p.paceKgPerWeek < 0 && p.weightKg <= p.goalKg) || (p.paceKgPerWeek > 0 && p.weightKg >= p.goalKg);
}

// Days = kg still to go × kcal per kg ÷ average daily deficit. This holds only when the average
// moves toward the goal by at least 1 kcal a day; the fraction of a day is cut off.
std::optional<QDate> projectedGoalDate(const Profile& profile, qint64 avgDailyDeficit, QDate today)
{
    const double toGo = profile.weightKg - profile.goalKg;
    const double avg = double(avgDailyDeficit);
    std::optional<double> days;
    if (avg >= 1 && toGo > 0)
        days = toGo * units::kcalPerKilogram / avg;
    else if (avg <= -1 && toGo < 0)
        days = -toGo * units::kcalPerKilogram / -avg;
    if (days && *days < projectionLimitDays)
        return today.addDays(qint64(*days));
    return std::nullopt;
}

QDateTime timestampOn(QDate day, const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    if (local.date() == day)
        return now;
    const QTime time = local.time().isValid() ? QTime(local.time().hour(), local.time().minute(), local.time().second())
                                              : QTime(12, 0);
    QDateTime at;
    // Walks forward minute by minute, for up to three hours, past a gap where the clocks skip.
    for (int minutes = 0; minutes <= 180; ++minutes) {
        const QTime wanted = time.addSecs(minutes * 60);
        at = QDateTime(day, wanted, Qt::LocalTime);
        // Qt may move a time that does not exist, so the result must keep both the asked time and
        // the day.
        if (at.isValid() && at.time() == wanted && at.date() == day)
            break;
        at = {};
    }
    if (!at.isValid())
        at = day.startOfDay(Qt::LocalTime).addSecs(12 * 3600);
    return at.toUTC();
}

QString formatDeficit(qint64 kcal)
{
    // A positive deficit gets a minus sign (U+2212), a surplus gets a plus.
    const QString figure = (kcal >= 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + QString::number(std::abs(kcal));
    //: A calorie deficit ("−3850 kcal") or surplus ("+770 kcal"); %1 is the signed number, kcal the unit
    return QCoreApplication::translate("CaloriesBudget", "%1 kcal").arg(figure);
}

LocalDays::LocalDays(const QDateTime& from, const QDateTime& to)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The first entry, keyed at the lowest possible second, holds the offset in force at `from`;
    // each transition up to `to` adds the offset that starts there.
    offsets_.push_back({std::numeric_limits<qint64>::min(), zone.offsetFromUtc(from)});
    for (const QTimeZone::OffsetData& t : zone.transitions(from, to))
        offsets_.push_back({t.atUtc.toSecsSinceEpoch(), t.offsetFromUtc});
}

qint64 LocalDays::julianDay(qint64 secs)
{
    // Moves only forward: an earlier instant after a later one keeps the later offset.
    while (current_ + 1 < offsets_.size() && offsets_[current_ + 1].first <= secs)
        ++current_;
    const qint64 local = secs + offsets_[current_].second;
    // Floor division puts a local time before the epoch on the day before: −1 second gives day −1,
    // not 0.
    const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    return days + epochJulianDay;
}

} // namespace vantrel::calories
