/*
 * Runs the SQL behind the calorie tables. Reads go through db_.read with a callback that collects
 * rows into the returned value. Writes are static and take the caller's open connection, so they
 * run inside whatever transaction that caller holds. Days come back keyed two ways: Julian days
 * for budgets and local totals, and QDate maps for the values other tools read.
 */
#include "features/calories/CaloriesRepository.h"

#include "shared/DayKey.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <cstdio>

namespace vantrel {

using calories::ByDay;
using calories::Meal;
using calories::NameCount;
using calories::Profile;
using calories::WeightPoint;

namespace {

// Prepares the statement, binds the values in order and runs it, for statements that return no
// rows.
void exec(SQLite::Database& c, const char* sql, std::initializer_list<SqlValue> values = {})
{
    SQLite::Statement statement(c, sql);
    bindAll(statement, values);
    statement.exec();
}

// "2025-03-09" → its Julian day.
std::optional<qint64> julianDayOfKey(const char* key)
{
    int y = 0, m = 0, d = 0;
    // Missing text or fewer than three fields gives nothing. QDate then rejects impossible dates
    // such as month 13.
    if (!key || std::sscanf(key, "%4d-%2d-%2d", &y, &m, &d) != 3)
        return std::nullopt;
    const QDate date(y, m, d);
    return date.isValid() ? std::optional(date.toJulianDay()) : std::nullopt;
}

} // namespace

std::optional<Profile> CaloriesRepository::profile() const
{
    std::optional<Profile> profile;
    db_.read([&](SQLite::Database& c) {
        // No row means there is no profile yet.
        SQLite::Statement read(c, "SELECT * FROM calorieProfile WHERE id = 1");
        if (read.executeStep())
            profile = Profile::fromRow(read);
    });
    return profile;
}

std::vector<Meal> CaloriesRepository::meals(const QDateTime& from, const QDateTime& to) const
{
    std::vector<Meal> meals;
    db_.read([&](SQLite::Database& c) {
        // Half-open: a meal exactly at `to` belongs to the next range.
        SQLite::Statement read(c, "SELECT * FROM meal WHERE loggedAt >= ? AND loggedAt < ? ORDER BY loggedAt DESC");
        bindAll(read, {from, to});
        while (read.executeStep())
            meals.push_back(Meal::fromRow(read));
    });
    return meals;
}

// Each exact name brings its newest meal (the bare columns of MAX).
QList<NameCount> CaloriesRepository::mealNames() const
{
    QList<NameCount> names;
    db_.read([&](SQLite::Database& c) {
        // Grouping is by exact name, so case variants arrive separately and rankChips merges them.
        SQLite::Statement read(c, "SELECT name, kcal, MAX(loggedAt) AS newest, id, COUNT(*) AS n\n"
                                  "FROM meal GROUP BY name");
        while (read.executeStep())
            names << NameCount{QString::fromStdString(read.getColumn(0).getString()), read.getColumn(1).getInt64(),
                               QString::fromStdString(read.getColumn(2).getString()), read.getColumn(3).getInt64(),
                               read.getColumn(4).getInt64()};
    });
    return names;
}

std::vector<WeightPoint> CaloriesRepository::weights() const
{
    std::vector<WeightPoint> weights;
    db_.read([&](SQLite::Database& c) {
        // id breaks ties between weigh-ins at the same time, the same order deleteWeight uses for
        // the newest.
        SQLite::Statement read(c, "SELECT id, kg, loggedAt FROM weightLog ORDER BY loggedAt ASC, id ASC");
        while (read.executeStep())
            weights.push_back(WeightPoint::fromRow(read));
    });
    return weights;
}

ByDay CaloriesRepository::budgets() const
{
    ByDay budgets;
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement read(c, "SELECT day, budget FROM calorieBudget");
        while (read.executeStep())
            if (const auto jd = julianDayOfKey(read.getColumn(0).getText()))
                budgets.insert(*jd, read.getColumn(1).getInt64());
    });
    return budgets;
}

// Meals in time order, summed per local day as they come. Asking SQLite for
// each meal's local date and grouping by it costs a time-zone lookup and a
// sort of every meal ever logged.
ByDay CaloriesRepository::kcalPerLocalDay(const QDateTime& from, const QDateTime& until) const
{
    ByDay totals;
    db_.read([&](SQLite::Database& c) {
        // Only a lower bound on meals. Meals after `until` are still summed, with the last offset
        // known.
        SQLite::Statement read(c, "SELECT unixepoch(loggedAt), kcal FROM meal WHERE loggedAt >= ? ORDER BY loggedAt");
        bindAll(read, {from});
        calories::LocalDays local(from, until);
        std::optional<qint64> day;
        qint64 sum = 0;
        while (read.executeStep()) {
            const qint64 jd = local.julianDay(read.getColumn(0).getInt64());
            // A new day flushes the running sum. += keeps an earlier sum should the same day come
            // up again.
            if (jd != day) {
                if (day)
                    totals[*day] += sum;
                day = jd;
                sum = 0;
            }
            sum += read.getColumn(1).getInt64();
        }
        // The last day's sum is only written after the loop.
        if (day)
            totals[*day] += sum;
    });
    return totals;
}

QMap<QDate, qint64> CaloriesRepository::underBudgetDays(const QDateTime& from, const QDateTime& to, qint64 currentBudget) const
{
    QMap<QDate, qint64> days;
    db_.read([&](SQLite::Database& c) {
        // Days without meals give no row. A day with no kept budget gets NULL from the left join
        // and falls back to currentBudget.
        SQLite::Statement read(c, "SELECT t.d, t.k, b.budget FROM (\n"
                                  "    SELECT date(loggedAt, 'localtime') AS d, SUM(kcal) AS k FROM meal\n"
                                  "    WHERE loggedAt >= ? AND loggedAt < ? GROUP BY d\n"
                                  ") AS t LEFT JOIN calorieBudget AS b ON b.day = t.d");
        bindAll(read, {from, to});
        while (read.executeStep()) {
            const QDate day = QDate::fromString(QString::fromStdString(read.getColumn(0).getString()), Qt::ISODate);
            const qint64 budget = read.getColumn(2).isNull() ? currentBudget : read.getColumn(2).getInt64();
            if (day.isValid())
                days.insert(day, read.getColumn(1).getInt64() <= budget ? 1 : 0);
        }
    });
    return days;
}

std::optional<QMap<QDate, qint64>> CaloriesRepository::kcalPerDay(QDate first, QDate last) const
{
    return readPerLocalDay(db_,
                           "SELECT date(loggedAt, 'localtime') AS d, SUM(kcal) FROM meal\n"
                           "WHERE loggedAt >= ? AND loggedAt < ? GROUP BY d",
                           first, last);
}

void CaloriesRepository::saveBudget(SQLite::Database& c, QDate day, qint64 budget)
{
    // Upsert: a second save for the same day replaces its budget.
    exec(c,
         "INSERT INTO calorieBudget (day, budget) VALUES (?, ?) "
         "ON CONFLICT(day) DO UPDATE SET budget = excluded.budget",
         {dayKey(day), budget});
}

void CaloriesRepository::insertWeight(SQLite::Database& c, double kg, const QDateTime& at)
{
    insertWeightOnly(c, kg, at);
    // The profile takes this value whatever the weigh-in's time.
    exec(c, "UPDATE calorieProfile SET weightKg = ? WHERE id = 1", {kg});
}

void CaloriesRepository::insertWeightOnly(SQLite::Database& c, double kg, const QDateTime& at)
{
    exec(c, "INSERT INTO weightLog (kg, loggedAt) VALUES (?, ?)", {kg, at});
}

void CaloriesRepository::deleteMeal(SQLite::Database& c, qint64 id)
{
    exec(c, "DELETE FROM meal WHERE id = ?", {id});
}

void CaloriesRepository::deleteWeight(SQLite::Database& c, qint64 id)
{
    exec(c, "DELETE FROM weightLog WHERE id = ?", {id});
    // Newest by time, then by id. With none left, the profile keeps its weight.
    SQLite::Statement newest(c, "SELECT kg FROM weightLog ORDER BY loggedAt DESC, id DESC LIMIT 1");
    if (newest.executeStep()) {
        const double kg = newest.getColumn(0).getDouble();
        // Finishes the read before the write runs.
        newest.reset();
        exec(c, "UPDATE calorieProfile SET weightKg = ? WHERE id = 1", {kg});
    }
}

void CaloriesRepository::deleteAll(SQLite::Database& c)
{
    // The tables stay in place. Because meal and weightLog are AUTOINCREMENT, their ids are not
    // reused.
    for (const char* sql : {"DELETE FROM meal", "DELETE FROM weightLog", "DELETE FROM calorieBudget",
                            "DELETE FROM calorieProfile"})
        exec(c, sql);
}

} // namespace vantrel
