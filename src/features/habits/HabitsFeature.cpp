#include "features/habits/HabitsFeature.h"

#include "features/habits/HabitsCommands.h"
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

QList<TodayLine> HabitsFeature::todayLines(const DailyValues& values, QDate today) const
{
    const auto done = values.on(dailyvalue::habitsDone, today);
    if (!done)
        return {};
    TodayLine line{QStringLiteral("Habits"), {}, {{QStringLiteral("habitsDone"), *done}}, 70};
    const auto due = values.goal(dailyvalue::habitsDone);
    if (due)
        line.figures.insert(QStringLiteral("habitsDue"), *due);
    if (*done > 0 || due.value_or(0) > 0)
        line.text = QStringLiteral("%1 of %2 done").arg(*done).arg(due.value_or(0));
    return {line};
}

QList<FeatureCommand> HabitsFeature::commands() const
{
    return habitsCommands(typedStore());
}

} // namespace vantrel
