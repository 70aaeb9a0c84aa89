#include "features/calories/CaloriesFeature.h"

#include "features/calories/CaloriesMigration.h"

#include <QCoreApplication>

namespace vantrel {

CaloriesFeature::CaloriesFeature()
    //: The calorie budget tool's name, on its tab
    : FeatureOf({QStringLiteral("calories"), QCoreApplication::translate("CaloriesFeature", "Calories"), QStringLiteral("fork.knife"),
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
    // Followed as yes or no: its goal is a day within the budget.
    underBudget.goal = [] { return qint64(1); };
    underBudget.shown = [](qint64 within) {
        if (within >= 1)
            //: A day's calories against the budget, as a habit following it shows the day
            return QCoreApplication::translate("CaloriesFeature", "within budget");
        //: A day's calories against the budget, as a habit following it shows the day
        return QCoreApplication::translate("CaloriesFeature", "over budget");
    };
    //: What a habit can follow: the days eaten within the calorie budget
    underBudget.label = QCoreApplication::translate("CaloriesFeature", "Under calorie budget");
    DailyValue eaten{dailyvalue::caloriesEaten,
                     [store](QDate first, QDate last, qint64) { return store->kcalPerDay(first, last); }};
    eaten.goal = [store] {
        const auto& profile = store->profile();
        return profile ? profile->budget() : qint64(0);
    };
    return {underBudget, eaten};
}

QList<TodayLine> CaloriesFeature::todayLines(const DailyValues& values, QDate today) const
{
    // Without a budget there is nothing left to count down.
    const auto budget = values.goal(dailyvalue::caloriesEaten);
    if (!budget || *budget <= 0)
        return {};
    const auto eaten = values.on(dailyvalue::caloriesEaten, today);
    if (!eaten)
        return {};
    const qint64 left = *budget - *eaten;
    //: Label of the calories line in "vantrel today"
    return {{QCoreApplication::translate("CaloriesFeature", "Calories", "today line"),
             left >= 0
                 //: Energy still to eat today within the budget, in "vantrel today"; kcal: kilocalories
                 ? QCoreApplication::translate("CaloriesFeature", "%1 kcal left").arg(left)
                 //: Energy eaten today beyond the budget, in "vantrel today"; kcal: kilocalories
                 : QCoreApplication::translate("CaloriesFeature", "%1 kcal over").arg(-left),
             {{QStringLiteral("caloriesLeft"), left}},
             40}};
}

} // namespace vantrel
