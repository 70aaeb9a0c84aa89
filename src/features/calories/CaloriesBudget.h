#pragma once

#include "features/calories/CalorieRecords.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace vantrel::calories {

// A day counts as fully logged from this share of its budget on.
constexpr double completeShare = 0.4;
// Projections further out than this are not shown.
constexpr double projectionLimitDays = 3650;

// Meals of one exact name: its newest meal's energy, when and which that
// was, and how many there are.
struct NameCount {
    QString name;
    qint64 kcal = 0;
    QString newest; // loggedAt as stored
    qint64 newestId = 0;
    qint64 count = 0;
};

// The six most used names, names in any case together (SQLite's lower()
// folds only ASCII, so "Çorba" and "çorba" are joined here); each with its
// newest meal's energy. "Meal", the name of unnamed meals, is no chip.
std::vector<Chip> rankChips(const QList<NameCount>& names);

// Kilocalories and budgets by Julian day.
using ByDay = QHash<qint64, qint64>;

bool complete(qint64 budget, qint64 kcal);

// Today and the six days before it, today last.
std::vector<DayBar> weekBars(QDate today, const ByDay& totals, const ByDay& budgets, qint64 currentBudget);

// Whether a bar shows as too sparse to count: a past day logged under its
// share of the budget.
bool sparse(const DayBar& bar);

struct Deficits {
    int loggedDays = 0;     // finished days with meals
    int incompleteDays = 0; // of those, too sparse to count
    qint64 week = 0;        // the six finished days of the week
    qint64 allTime = 0;
    qint64 avgDaily = 0;    // over the last 14 complete days, toward zero
};
// Budget minus what was eaten, over the finished days that count (today is
// not finished).
Deficits deficits(QDate today, const ByDay& totals, const ByDay& budgets, qint64 currentBudget);

bool goalReached(const Profile& profile);
// When the goal weight is reached at the average daily deficit; none when
// it moves away from it or is too far out.
std::optional<QDate> projectedGoalDate(const Profile& profile, qint64 avgDailyDeficit, QDate today);

// When a meal added now to `day` was eaten: now on today, else this time
// of day on that day (in an hour the clocks skip, the first valid time
// after it; noon when none).
QDateTime timestampOn(QDate day, const QDateTime& now);

// "−3850 kcal" under budget, "+770 kcal" over.
QString formatDeficit(qint64 kcal);

// The local calendar day of instants (seconds since the epoch) met in time
// order. The zone's offset changes only at its transitions, found once for
// the whole span, so no instant needs a look-up of its own.
class LocalDays {
public:
    LocalDays(const QDateTime& from, const QDateTime& to);
    qint64 julianDay(qint64 secs);

private:
    static constexpr qint64 epochJulianDay = 2440588; // 1970-01-01
    std::vector<std::pair<qint64, int>> offsets_;     // from when, seconds east of UTC
    std::size_t current_ = 0;
};

} // namespace vantrel::calories
