#include "features/hydration/HydrationFeature.h"

#include "features/hydration/HydrationCommands.h"
#include "features/hydration/HydrationMigration.h"

namespace vantrel {

HydrationFeature::HydrationFeature()
    : FeatureOf({QStringLiteral("hydration"), QStringLiteral("Hydration"), QStringLiteral("drop"),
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
    millilitres.label = QStringLiteral("Hydration goal");
    millilitres.goalSource = QStringLiteral("your Hydration goal");
    return {millilitres};
}

QList<TodayLine> HydrationFeature::todayLines(const DailyValues& values, QDate today) const
{
    const QString& id = dailyvalue::waterMillilitres;
    const auto water = values.on(id, today);
    if (!water)
        return {};
    TodayLine line{QStringLiteral("Water"), {}, {{QStringLiteral("waterMl"), *water}}, 10};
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
    const QString amount = shown.value_or(QStringLiteral("%1 ml").arg(*water));
    line.text = goalShown ? QStringLiteral("%1 of %2").arg(amount, *goalShown)
                : goal    ? QStringLiteral("%1 of %2 ml").arg(amount).arg(*goal)
                          : amount;
    return {line};
}

QList<FeatureCommand> HydrationFeature::commands() const
{
    return hydrationCommands(typedStore());
}

} // namespace vantrel
