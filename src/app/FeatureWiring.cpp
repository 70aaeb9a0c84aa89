/*
 * Links the timers feature to the hydration feature through their stores, which are looked up on
 * the host by key. Hydration learns whether a focus block is running and when a break starts. If
 * either store is missing or has another type, qobject_cast gives null and nothing is connected.
 */
#include "app/FeatureWiring.h"

#include "feature/FeatureHost.h"
#include "features/hydration/HydrationStore.h"
#include "features/timers/TimerEngine.h"

namespace vantrel {

void wireFeatures(const FeatureHost& host)
{
    auto* timers = qobject_cast<TimerEngine*>(host.store(QStringLiteral("timers")));
    auto* hydration = qobject_cast<HydrationStore*>(host.store(QStringLiteral("hydration")));
    if (timers && hydration) {
        // A focus block holds water reminders back; its break is a good moment to drink.
        auto follow = [timers, hydration] { hydration->setFocusRunning(timers->focusIsRunning()); };
        // Called once now, so the hydration store starts from the timers' current state instead of
        // waiting for the first signal.
        follow();
        // Each of these three signals makes the lambda read focusIsRunning again; with hydration
        // as the context, the connections end when it is destroyed.
        QObject::connect(timers, &TimerEngine::stateChanged, hydration, follow);
        QObject::connect(timers, &TimerEngine::modeChanged, hydration, follow);
        QObject::connect(timers, &TimerEngine::pomodoroIsBreakChanged, hydration, follow);
        QObject::connect(timers, &TimerEngine::breakStarted, hydration, &HydrationStore::breakStarted);
    }
}

} // namespace vantrel
