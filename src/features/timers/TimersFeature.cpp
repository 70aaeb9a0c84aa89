#include "features/timers/TimersFeature.h"

#include "features/timers/TimersCommands.h"
#include "features/timers/TimerEngine.h"
#include "features/timers/TimersMigration.h"

namespace vantrel {

Feature timersFeature()
{
    Feature f;
    f.id = QStringLiteral("timers");
    f.title = QStringLiteral("Timers");
    f.systemImage = QStringLiteral("timer");
    f.view = QStringLiteral("TimersView.qml");
    f.migrations = &TimersMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new TimerEngine(s.database, s.defaults, s.clock, s.notifier, s.sound, s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<TimerEngine*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<TimerEngine*>(store)->writes().flush(); };
    f.commands = [](QObject* store) { return timersCommands(static_cast<TimerEngine*>(store)); };
    f.dailyValues = {{dailyvalue::pomodoros, [](QObject* store, QDate first, QDate last, qint64) {
                          return static_cast<TimerEngine*>(store)->pomodorosPerDay(first, last);
                      },
                      {},
                      {}}};
    return f;
}

} // namespace vantrel
