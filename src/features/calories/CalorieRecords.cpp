#include "features/calories/CalorieRecords.h"

#include "shared/Units.h"

#include <SQLiteCpp/Database.h>

#include <cmath>

namespace vantrel::calories {

qint64 Profile::maintenance() const
{
    const double s = sex == QLatin1String("male") ? 5 : -161;
    const double resting = 10 * weightKg + 6.25 * heightCm - 5 * double(age) + s;
    return std::llround(resting * activity); // halves away from zero
}

qint64 Profile::rawBudget() const
{
    const double dailyChange = paceKgPerWeek * units::kcalPerKilogram / 7;
    return std::llround(dailyChange + double(maintenance()));
}

qint64 Profile::budget() const
{
    const qint64 raw = rawBudget();
    return raw <= budgetFloor ? budgetFloor : raw;
}

Profile Profile::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    Profile p;
    p.id = row.integer("id");
    p.sex = row.text("sex");
    p.age = row.integer("age");
    p.heightCm = row.real("heightCm");
    p.weightKg = row.real("weightKg");
    p.goalKg = row.real("goalKg");
    p.activity = row.real("activity");
    p.paceKgPerWeek = row.real("paceKgPerWeek");
    p.useImperial = row.boolean("useImperial");
    p.startedAt = row.dateTime("startedAt");
    return p;
}

Columns Profile::columns() const
{
    return {{"sex", sex},
            {"age", age},
            {"heightCm", heightCm},
            {"weightKg", weightKg},
            {"goalKg", goalKg},
            {"activity", activity},
            {"paceKgPerWeek", paceKgPerWeek},
            {"useImperial", useImperial},
            {"startedAt", startedAt}};
}

void Profile::save(SQLite::Database& db)
{
    id = 1;
    if (updateRecord(db, "calorieProfile", id, columns()) == 0)
        insertRecord(db, "calorieProfile", id, columns());
}

Meal Meal::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    Meal m;
    if (row.has("id"))
        m.id = row.optionalInteger("id");
    m.name = row.text("name");
    m.kcal = row.integer("kcal");
    m.loggedAt = row.dateTime("loggedAt");
    return m;
}

Columns Meal::columns() const
{
    return {{"name", name}, {"kcal", kcal}, {"loggedAt", loggedAt}};
}

void Meal::insert(SQLite::Database& db)
{
    id = insertRecord(db, "meal", id, columns());
}

bool Meal::update(SQLite::Database& db) const
{
    return id && updateRecord(db, "meal", *id, columns()) > 0;
}

WeightPoint WeightPoint::fromRow(SQLite::Statement& statement)
{
    const Row row(statement);
    return {row.integer("id"), row.dateTime("loggedAt"), row.real("kg")};
}

} // namespace vantrel::calories
