#include "features/calories/CaloriesFeature.h"

#include "features/calories/CaloriesMigration.h"
#include "features/calories/CaloriesStore.h"

namespace vantrel {

Feature caloriesFeature()
{
    Feature f;
    f.id = QStringLiteral("calories");
    f.title = QStringLiteral("Calories");
    f.systemImage = QStringLiteral("fork.knife");
    f.view = QStringLiteral("CaloriesView.qml");
    f.migrations = &CaloriesMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new CaloriesStore(s.database, s.clock, s.dayClock, s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<CaloriesStore*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<CaloriesStore*>(store)->writes().flush(); };
    DailyValue underBudget;
    underBudget.id = dailyvalue::underCalorieBudget;
    underBudget.perDay = [](QObject* store, QDate first, QDate last, qint64) {
        return static_cast<CaloriesStore*>(store)->underBudgetDays(first, last);
    };
    f.reload = [](QObject* store) { static_cast<CaloriesStore*>(store)->refresh(); };
    DailyValue eaten;
    eaten.id = dailyvalue::caloriesEaten;
    eaten.perDay = [](QObject* store, QDate first, QDate last, qint64) {
        return static_cast<CaloriesStore*>(store)->kcalPerDay(first, last);
    };
    eaten.goal = [](QObject* store) {
        const auto& profile = static_cast<CaloriesStore*>(store)->profile();
        return profile ? profile->budget() : qint64(0);
    };
    f.dailyValues = {underBudget, eaten};
    return f;
}

} // namespace vantrel
