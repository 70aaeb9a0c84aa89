#include "features/calories/CalorieRecords.h"

#include "shared/Units.h"
#include "storage/DatabaseMigrator.h"

#include <SQLiteCpp/Database.h>

#include <QCoreApplication>

#include <cmath>

namespace {
bool within(double value, double low, double high)
{
    return value >= low && value <= high; // false for NaN
}
} // namespace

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

std::optional<QString> Profile::problem() const
{
    if (id != 1)
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the row's number
        return QCoreApplication::translate("CalorieRecords", "there is one profile, kept as row 1, not %1").arg(id);
    if (sex != QLatin1String("male") && sex != QLatin1String("female"))
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found
        return QCoreApplication::translate("CalorieRecords", "the sex is “%1”, not male or female").arg(sex.left(20));
    if (!within(double(age), double(minAge), double(maxAge)) || !within(heightCm, minHeightCm, maxHeightCm)
        || WeightPoint::kgProblem(weightKg) || WeightPoint::kgProblem(goalKg))
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)
        return QCoreApplication::translate("CalorieRecords",
                                           "age %1, height %2 cm, weight %3 kg and goal %4 kg are not all within "
                                           "age 10–100, height 100–250 cm, weight and goal 20–400 kg")
            .arg(age)
            .arg(heightCm)
            .arg(weightKg)
            .arg(goalKg);
    if (!within(activity, minActivity, maxActivity) || !within(paceKgPerWeek, -maxPaceKgPerWeek, maxPaceKgPerWeek))
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is a factor such as 1.55, %2 a number of kilograms
        return QCoreApplication::translate("CalorieRecords",
                                           "an activity of %1 or a pace of %2 kg a week is not one the tool offers")
            .arg(activity)
            .arg(paceKgPerWeek);
    return std::nullopt;
}

std::optional<QString> Meal::kcalProblem(qint64 kcal)
{
    if (kcal >= 1 && kcal <= maxKcal)
        return std::nullopt;
    //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories
    return QCoreApplication::translate("CalorieRecords", "a meal of %1 kcal; a meal is 1 to %2 kcal").arg(kcal).arg(maxKcal);
}

std::optional<QString> WeightPoint::kgProblem(double kg)
{
    if (within(kg, minKg, maxKg))
        return std::nullopt;
    //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)
    return QCoreApplication::translate("CalorieRecords", "a weight of %1 kg; a weight is %2 to %3 kg")
        .arg(kg)
        .arg(minKg)
        .arg(maxKg);
}

namespace {

std::optional<QString> budgetRowProblem(const Row& r)
{
    if (!QDate::fromString(r.text("day"), Qt::ISODate).isValid())
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found
        return QCoreApplication::translate("CalorieRecords", "the day “%1” is not a date").arg(r.text("day").left(40));
    const qint64 budget = r.integer("budget");
    if (budget < Profile::budgetFloor || budget > 100'000)
        //: Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories
        return QCoreApplication::translate("CalorieRecords", "a daily budget of %1 kcal").arg(budget);
    return std::nullopt;
}

} // namespace

void registerRowChecks(DatabaseMigrator& migrator)
{
    migrator.registerRowCheck(QStringLiteral("calorieProfile"), [](SQLite::Database&, SQLite::Statement& row) {
        return Profile::fromRow(row).problem();
    });
    migrator.registerRowCheck(QStringLiteral("meal"), [](SQLite::Database&, SQLite::Statement& row) {
        return Meal::kcalProblem(Meal::fromRow(row).kcal);
    });
    migrator.registerRowCheck(QStringLiteral("weightLog"), [](SQLite::Database&, SQLite::Statement& row) {
        return WeightPoint::kgProblem(WeightPoint::fromRow(row).kg);
    });
    migrator.registerRowCheck(QStringLiteral("calorieBudget"),
                              [](SQLite::Database&, SQLite::Statement& row) { return budgetRowProblem(Row(row)); });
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
