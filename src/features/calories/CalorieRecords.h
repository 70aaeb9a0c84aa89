#pragma once

#include "storage/SqlValue.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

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

    static WeightPoint fromRow(SQLite::Statement& row);
    bool operator==(const WeightPoint&) const = default;
};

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
