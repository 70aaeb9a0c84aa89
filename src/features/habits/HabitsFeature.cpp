#include "features/habits/HabitsFeature.h"

#include "features/habits/HabitsCommands.h"
#include "features/habits/HabitsMigration.h"

#include <QCoreApplication>
#include <QLocale>

namespace vantrel {

HabitsFeature::HabitsFeature()
    //: The habits tab's title, and the label of its line in `vantrel today`.
    : FeatureOf({QStringLiteral("habits"), QCoreApplication::translate("HabitsFeature", "Habits"),
                 QStringLiteral("checkmark.circle"),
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
             //: The button of a habit's reminder that marks the habit done.
             {{QString::fromLatin1(HabitsStore::doneAction), QCoreApplication::translate("HabitsFeature", "Done")}}}};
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
    //: The habits tab's title, and the label of its line in `vantrel today`.
    TodayLine line{QCoreApplication::translate("HabitsFeature", "Habits"), {}, {{QStringLiteral("habitsDone"), *done}}, 70};
    const auto due = values.goal(dailyvalue::habitsDone);
    if (due)
        line.figures.insert(QStringLiteral("habitsDue"), *due);
    if (*done > 0 || due.value_or(0) > 0)
        //: The habits' line in `vantrel today`: %1 habits done of the %2 due today.
        line.text = QCoreApplication::translate("HabitsFeature", "%1 of %2 done")
                        .arg(QLocale().toString(*done), QLocale().toString(due.value_or(0)));
    return {line};
}

QList<FeatureCommand> HabitsFeature::commands() const
{
    return habitsCommands(typedStore());
}

} // namespace vantrel
