#include "features/habits/HabitsFeature.h"

#include "features/habits/HabitsCommands.h"
#include "features/habits/HabitsMigration.h"
#include "features/habits/HabitsStore.h"

namespace vantrel {

Feature habitsFeature()
{
    Feature f;
    f.id = QStringLiteral("habits");
    f.title = QStringLiteral("Habits");
    f.systemImage = QStringLiteral("checkmark.circle");
    f.view = QStringLiteral("HabitsView.qml");
    f.migrations = [](DatabaseMigrator& migrator) {
        HabitsMigration::registerIn(migrator);
        HabitsMigration::registerStateIn(migrator);
    };
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new HabitsStore(s.database, s.clock, s.dayClock, s.notifier, s.dailyValues, s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<HabitsStore*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<HabitsStore*>(store)->writes().flush(); };
    f.categories = {{QString::fromLatin1(HabitsStore::notificationCategory),
                     {{QString::fromLatin1(HabitsStore::doneAction), QStringLiteral("Done")}}}};
    f.answered = [](QObject* store, const NotificationAnswer& answer) {
        static_cast<HabitsStore*>(store)->answer(answer);
    };
    f.reload = [](QObject* store) { static_cast<HabitsStore*>(store)->refresh(); };
    f.commands = [](QObject* store) { return habitsCommands(static_cast<HabitsStore*>(store)); };
    DailyValue done;
    done.id = dailyvalue::habitsDone;
    done.perDay = [](QObject* store, QDate first, QDate last, qint64) {
        return static_cast<HabitsStore*>(store)->donePerDay(first, last);
    };
    done.goal = [](QObject* store) { return static_cast<HabitsStore*>(store)->dueToday(); };
    f.dailyValues = {done};
    return f;
}

} // namespace vantrel
