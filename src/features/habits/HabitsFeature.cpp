#include "features/habits/HabitsFeature.h"

#include "features/habits/HabitsMigration.h"

namespace vantrel {

HabitsFeature::HabitsFeature()
    : FeatureOf({QStringLiteral("habits"), QStringLiteral("Habits"), QStringLiteral("checkmark.circle"),
                 QStringLiteral("HabitsView.qml")})
{
}

void HabitsFeature::migrations(DatabaseMigrator& migrator) const
{
    HabitsMigration::registerIn(migrator);
    HabitsMigration::registerStateIn(migrator);
}

HabitsStore* HabitsFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new HabitsStore(s.database, s.clock, s.dayClock, s.notifier, s.dailyValues, s.unsavedFolders, parent);
}

void HabitsFeature::flush()
{
    typedStore()->writes().flush();
}

void HabitsFeature::reload()
{
    typedStore()->refresh();
}

StoreWrites* HabitsFeature::writes() const
{
    return &typedStore()->writes();
}

QList<NotificationCategory> HabitsFeature::notificationCategories() const
{
    return {{QString::fromLatin1(HabitsStore::notificationCategory),
             {{QString::fromLatin1(HabitsStore::doneAction), QStringLiteral("Done")}}}};
}

void HabitsFeature::answered(const NotificationAnswer& answer)
{
    typedStore()->answer(answer);
}

QList<DailyValue> HabitsFeature::dailyValues() const
{
    HabitsStore* store = typedStore();
    DailyValue done{dailyvalue::habitsDone,
                    [store](QDate first, QDate last, qint64) { return store->donePerDay(first, last); }};
    done.goal = [store] { return qint64(store->dueToday()); };
    return {done};
}

QList<FeatureCommand> HabitsFeature::commands() const
{
    HabitsStore* store = typedStore();
    return {{command::habitDone,
             [store](const QVariantList& args) { return store->completeNamed(args.value(0).toString()); }}};
}

} // namespace vantrel
