#include "app/FeatureWiring.h"

#include "features/hydration/HydrationStore.h"
#include "features/timers/TimerEngine.h"

namespace vantrel {

void wireFeatures(const std::function<QObject*(const QString& id)>& store)
{
    auto* timers = qobject_cast<TimerEngine*>(store(QStringLiteral("timers")));
    auto* hydration = qobject_cast<HydrationStore*>(store(QStringLiteral("hydration")));
    if (timers && hydration) {
        // A focus block holds water reminders back; its break is a good moment to drink.
        hydration->focusIsRunning = [timers] { return timers->focusIsRunning(); };
        timers->onBreakStart = [hydration] { hydration->breakStarted(); };
    }
}

} // namespace vantrel
