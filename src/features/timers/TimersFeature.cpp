#include "features/timers/TimersFeature.h"

#include "features/timers/TimersMigration.h"

namespace vantrel {

TimersFeature::TimersFeature()
    : FeatureOf({QStringLiteral("timers"), QStringLiteral("Timers"), QStringLiteral("timer"),
                 QStringLiteral("TimersView.qml")})
{
}

void TimersFeature::migrations(DatabaseMigrator& migrator) const
{
    TimersMigration::registerIn(migrator);
}

TimerEngine* TimersFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new TimerEngine(s.database, s.defaults, s.clock, s.notifier, s.sound, s.unsavedFolders, parent);
}

void TimersFeature::flush()
{
    typedStore()->writes().flush();
}

StoreWrites* TimersFeature::writes() const
{
    return &typedStore()->writes();
}

QList<DailyValue> TimersFeature::dailyValues() const
{
    TimerEngine* engine = typedStore();
    return {{dailyvalue::pomodoros,
             [engine](QDate first, QDate last, qint64) { return engine->pomodorosPerDay(first, last); }}};
}

QList<FeatureCommand> TimersFeature::commands() const
{
    TimerEngine* engine = typedStore();
    // Each answers with the timer's status after the action.
    auto control = [engine](void (TimerEngine::*action)()) {
        return [engine, action](const QVariantList&) {
            if (action)
                (engine->*action)();
            return CommandReply::done(engine->status());
        };
    };
    return {{command::timerStart, control(&TimerEngine::start)},
            {command::timerPause, control(&TimerEngine::pause)},
            {command::timerReset, control(&TimerEngine::reset)},
            {command::timerStatus, control(nullptr)}};
}

} // namespace vantrel
