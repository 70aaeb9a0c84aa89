#include "features/hydration/HydrationFeature.h"

#include "features/hydration/HydrationCommands.h"
#include "features/hydration/HydrationMigration.h"

#include <QCoreApplication>

namespace vantrel {

HydrationFeature::HydrationFeature()
    //: The water intake tool's name, on its tab
    : FeatureOf({QStringLiteral("hydration"), QCoreApplication::translate("HydrationFeature", "Hydration"), QStringLiteral("drop"),
                 QStringLiteral("HydrationView.qml")})
{
}

void HydrationFeature::migrations(DatabaseMigrator& migrator) const
{
    HydrationMigration::registerIn(migrator);
}

HydrationStore* HydrationFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new HydrationStore(s.database, s.defaults, s.clock, s.dayClock, s.notifier, s.idle,
                              s.unsavedFolders, parent);
}

void HydrationFeature::flush()
{
    typedStore()->writes().flush();
}

void HydrationFeature::reload()
{
    typedStore()->refresh();
}

StoreWrites* HydrationFeature::writes() const
{
    return &typedStore()->writes();
}

QList<NotificationCategory> HydrationFeature::notificationCategories() const
{
    return {HydrationStore::reminderButtons()};
}

void HydrationFeature::answered(const NotificationAnswer& answer)
{
    typedStore()->answer(answer.actionId);
}

QList<DailyValue> HydrationFeature::dailyValues() const
{
    HydrationStore* store = typedStore();
    DailyValue millilitres{dailyvalue::waterMillilitres,
                           [store](QDate first, QDate last, qint64) { return store->millilitresPerDay(first, last); }};
    millilitres.goal = [store] { return qint64(store->goalML()); };
    millilitres.shown = [store](qint64 ml) { return store->format(ml); };
    //: What a habit can follow: the days the water goal was met
    millilitres.label = QCoreApplication::translate("HydrationFeature", "Hydration goal");
    //: Where a habit's target comes from, said in the habit's settings after "uses"
    millilitres.goalSource = QCoreApplication::translate("HydrationFeature", "your Hydration goal");
    return {millilitres};
}

QList<TodayLine> HydrationFeature::todayLines(const DailyValues& values, QDate today) const
{
    const QString& id = dailyvalue::waterMillilitres;
    const auto water = values.on(id, today);
    if (!water)
        return {};
    //: Label of the water line in "vantrel today"
    TodayLine line{QCoreApplication::translate("HydrationFeature", "Water"), {}, {{QStringLiteral("waterMl"), *water}}, 10};
    const auto goal = values.goal(id);
    if (goal)
        line.figures.insert(QStringLiteral("waterGoalMl"), *goal);
    // The same in the unit the person chose, for people to read.
    const auto shown = values.shown(id, *water);
    const auto goalShown = goal ? values.shown(id, *goal) : std::nullopt;
    if (shown)
        line.figures.insert(QStringLiteral("water"), *shown);
    if (goalShown)
        line.figures.insert(QStringLiteral("waterGoal"), *goalShown);
    //: Water drunk today in millilitres, in "vantrel today"
    const QString amount = shown.value_or(QCoreApplication::translate("HydrationFeature", "%1 ml").arg(*water));
    //: Water drunk today against the goal, in "vantrel today": "550 ml of 2.5 L"
    line.text = goalShown ? QCoreApplication::translate("HydrationFeature", "%1 of %2").arg(amount, *goalShown)
                //: Water drunk today against the goal in millilitres, in "vantrel today": "550 ml of 2500 ml"
                : goal ? QCoreApplication::translate("HydrationFeature", "%1 of %2 ml").arg(amount).arg(*goal)
                       : amount;
    return {line};
}

QList<FeatureCommand> HydrationFeature::commands() const
{
    return hydrationCommands(typedStore());
}

} // namespace vantrel
