#include "features/calories/CaloriesFeature.h"

#include "features/calories/CaloriesMigration.h"

namespace vantrel {

CaloriesFeature::CaloriesFeature()
    : FeatureOf({QStringLiteral("calories"), QStringLiteral("Calories"), QStringLiteral("fork.knife"),
                 QStringLiteral("CaloriesView.qml")})
{
}

void CaloriesFeature::migrations(DatabaseMigrator& migrator) const
{
    CaloriesMigration::registerIn(migrator);
}

CaloriesStore* CaloriesFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new CaloriesStore(s.database, s.clock, s.dayClock, s.unsavedFolders, parent);
}

void CaloriesFeature::flush()
{
    typedStore()->writes().flush();
}

void CaloriesFeature::reload()
{
    typedStore()->refresh();
}

StoreWrites* CaloriesFeature::writes() const
{
    return &typedStore()->writes();
}

QList<DailyValue> CaloriesFeature::dailyValues() const
{
    CaloriesStore* store = typedStore();
    DailyValue underBudget{dailyvalue::underCalorieBudget, [store](QDate first, QDate last, qint64) {
                               return store->underBudgetDays(first, last);
                           }};
    DailyValue eaten{dailyvalue::caloriesEaten,
                     [store](QDate first, QDate last, qint64) { return store->kcalPerDay(first, last); }};
    eaten.goal = [store] {
        const auto& profile = store->profile();
        return profile ? profile->budget() : qint64(0);
    };
    return {underBudget, eaten};
}

} // namespace vantrel
