#include "features/timers/TimersFeature.h"

#include "features/timers/TimersCommands.h"
#include "features/timers/TimersMigration.h"

#include <QCoreApplication>
#include <QLocale>

namespace vantrel {

TimersFeature::TimersFeature()
    : FeatureOf({QStringLiteral("timers"),
                 //: The tab's title
                 QCoreApplication::translate("TimersFeature", "Timers"), QStringLiteral("timer"),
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
    DailyValue pomodoros{dailyvalue::pomodoros,
                         [engine](QDate first, QDate last, qint64) { return engine->pomodorosPerDay(first, last); }};
    //: A value a habit can follow: the pomodoros finished in a day
    pomodoros.label = QCoreApplication::translate("TimersFeature", "Pomodoros");
    //: What a habit's target counts, after a number: "4 × Pomodoro" (reads right for any number)
    pomodoros.unit = QCoreApplication::translate("TimersFeature", "× Pomodoro");
    return {pomodoros};
}

QList<TodayLine> TimersFeature::todayLines(const DailyValues& values, QDate today) const
{
    const auto pomodoros = values.on(dailyvalue::pomodoros, today);
    if (!pomodoros)
        return {};
    //: A line of `vantrel today`, before the count
    return {{QCoreApplication::translate("TimersFeature", "Pomodoros"), QLocale().toString(*pomodoros), {{QStringLiteral("pomodoros"), *pomodoros}}, 60}};
}

QList<FeatureCommand> TimersFeature::commands() const
{
    return timersCommands(typedStore());
}

} // namespace vantrel
