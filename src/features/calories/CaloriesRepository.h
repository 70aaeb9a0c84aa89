#pragma once

#include "features/calories/CaloriesBudget.h"
#include "features/calories/CalorieRecords.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>
#include <vector>

namespace SQLite {
class Database;
}

namespace vantrel {

class Database;

// The calorie tables: the profile, meals, weigh-ins and each day's budget.
// Reads throw on a failed read; the writes run inside the caller's
// transaction (a store's StoreWrites).
class CaloriesRepository {
public:
    explicit CaloriesRepository(Database& db) : db_(db) {}

    std::optional<calories::Profile> profile() const;
    // Meals from `from` until before `to`, newest first.
    std::vector<calories::Meal> meals(const QDateTime& from, const QDateTime& to) const;
    // Every name meals were logged under, exactly as typed.
    QList<calories::NameCount> mealNames() const;
    // Oldest first.
    std::vector<calories::WeightPoint> weights() const;
    // The budget kept for each day, by Julian day.
    calories::ByDay budgets() const;
    // Kilocalories eaten per local day (Julian day) from `from` on; `until`
    // bounds the time-zone transitions looked at.
    calories::ByDay kcalPerLocalDay(const QDateTime& from, const QDateTime& until) const;
    // Per local day from `from` until before `to`: 1 when the meals stayed
    // within the day's budget (`currentBudget` for a day with none kept).
    QMap<QDate, qint64> underBudgetDays(const QDateTime& from, const QDateTime& to, qint64 currentBudget) const;
    std::optional<QMap<QDate, qint64>> kcalPerDay(QDate first, QDate last) const;

    static void saveBudget(SQLite::Database& c, QDate day, qint64 budget);
    // A weigh-in; the profile's weight follows it.
    static void insertWeight(SQLite::Database& c, double kg, const QDateTime& at);
    // Only the weigh-in, as the profile form's own weight.
    static void insertWeightOnly(SQLite::Database& c, double kg, const QDateTime& at);
    static void deleteMeal(SQLite::Database& c, qint64 id);
    // The profile's weight becomes the newest weigh-in left.
    static void deleteWeight(SQLite::Database& c, qint64 id);
    static void deleteAll(SQLite::Database& c);

private:
    Database& db_;
};

} // namespace vantrel
