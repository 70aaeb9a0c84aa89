#pragma once

#include "storage/SqlValue.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace vantrel {
class DatabaseMigrator;
}

namespace vantrel::calories {

// The single profile; row 1 of "calorieProfile". Storage is always metric.
struct Profile {
    qint64 id = 1;
    QString sex;      // "male" or "female"
    qint64 age = 0;   // years
    double heightCm = 0;
    double weightKg = 0;
    double goalKg = 0;
    double activity = 1.2;      // activity multiplier
    double paceKgPerWeek = 0;   // negative to lose, positive to gain
    bool useImperial = false;   // display only
    QDateTime startedAt;

    // Resting energy (Mifflin-St Jeor) times the activity multiplier, in
    // kcal a day.
    qint64 maintenance() const;
    // Maintenance moved by the planned weekly change, before the floor.
    qint64 rawBudget() const;
    // The daily budget; never below the floor, which a crash diet would go under.
    qint64 budget() const;
    static constexpr qint64 budgetFloor = 1000;

    // What a person can be: beyond these a number is a typing mistake.
    static constexpr qint64 minAge = 10, maxAge = 100;
    static constexpr double minHeightCm = 100, maxHeightCm = 250;
    static constexpr double minActivity = 1.2, maxActivity = 1.9;
    static constexpr double maxPaceKgPerWeek = 2;
    // Why this profile cannot be kept; nothing when it can.
    std::optional<QString> problem() const;

    static Profile fromRow(SQLite::Statement& row);
    // Writes the profile as row 1, inserting it the first time.
    void save(SQLite::Database& db);

    bool operator==(const Profile&) const = default;

private:
    Columns columns() const;
};

// One meal; a row of "meal".
struct Meal {
    std::optional<qint64> id;
    QString name;
    qint64 kcal = 0;
    QDateTime loggedAt;

    // Above this a meal is a typing mistake, and sums stay far from overflowing.
    static constexpr qint64 maxKcal = 20000;
    static std::optional<QString> kcalProblem(qint64 kcal);

    static Meal fromRow(SQLite::Statement& row);
    // Inserts the meal and sets its id.
    void insert(SQLite::Database& db);
    bool update(SQLite::Database& db) const;

    bool operator==(const Meal&) const = default;

private:
    Columns columns() const;
};

// One weigh-in as the chart reads it from "weightLog".
struct WeightPoint {
    qint64 id = 0;
    QDateTime date; // the row's loggedAt
    double kg = 0;

    static constexpr double minKg = 20, maxKg = 400;
    static std::optional<QString> kgProblem(double kg);

    static WeightPoint fromRow(SQLite::Statement& row);
    bool operator==(const WeightPoint&) const = default;
};

// What an import may bring into the calorie tables: the tools' own bounds,
// and the profile only as row 1.
void registerRowChecks(DatabaseMigrator& migrator);

// One bar of the seven-day chart: id 6 is today, 0 six days ago.
struct DayBar {
    int id = 0;
    QString label;      // abbreviated weekday name in the user's locale
    qint64 kcal = 0;
    bool logged = false;   // at least one meal counted that day
    bool complete = false; // the day reached 40 % of its budget

    bool operator==(const DayBar&) const = default;
};

// A quick-add suggestion. Chips are the same when their names differ only
// in letter case.
struct Chip {
    QString name;
    qint64 kcal = 0;

    QString identity() const { return name.toLower(); }
    bool operator==(const Chip& other) const { return identity() == other.identity(); }
};

inline size_t qHash(const Chip& chip, size_t seed = 0)
{
    return ::qHash(chip.identity(), seed);
}

} // namespace vantrel::calories
