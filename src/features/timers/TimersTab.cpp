#include "features/timers/TimersTab.h"

#include "features/timers/TimerEngine.h"

namespace vantrel {

TimersTab::TimersTab(TimerEngine& engine, QObject* parent)
    : NotchTab(QStringLiteral("timers"), QStringLiteral("Timers"), QStringLiteral("timer"), &engine, parent),
      engine_(engine)
{
}

QUrl TimersTab::makeView() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/features/timers/TimersView.qml"));
}

} // namespace vantrel
