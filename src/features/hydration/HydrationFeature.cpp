#include "features/hydration/HydrationFeature.h"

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
    return new HydrationStore(s.database, s.defaults, s.clock, s.dayClock, s.notifier, s.idleMonitor,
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
    return {{dailyvalue::waterMillilitres,
             [store](QDate first, QDate last, qint64) { return store->millilitresPerDay(first, last); },
             {},
             [store] { return qint64(store->goalML()); },
             [store](qint64 ml) { return store->format(ml); }}};
}

QList<FeatureCommand> HydrationFeature::commands() const
{
    HydrationStore* store = typedStore();
    return {{command::logWater, [store](const QVariantList& args) { return store->logForCommand(args.value(0).toInt()); }},
            {command::logWaterAmount, [store](const QVariantList& args) {
                 return store->logTypedForCommand(args.value(0).toString());
             }}};
}

} // namespace vantrel
