/*
 * Builds the timers tab: a NotchTab showing the engine with the timers view, keeping the engine
 * for engine().
 */
#include "features/timers/TimersTab.h"

#include "features/timers/TimerEngine.h"

namespace vantrel {

TimersTab::TimersTab(TimerEngine& engine, QObject* parent)
    : NotchTab(QStringLiteral("timers"), QStringLiteral("Timers"), QStringLiteral("timer"), &engine,
               moduleView(QStringLiteral("features/timers/TimersView.qml")), parent),
      engine_(engine)
{
}

} // namespace vantrel
