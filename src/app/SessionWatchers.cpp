/*
 * Owns the sleep, lock and time-zone monitors as its children and wires their signals into the
 * session state and day clock passed in. Lambdas capture those two by reference, so they must
 * outlive this object.
 */
#include "app/SessionWatchers.h"

#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "platform/dbus/LockMonitor.h"
#include "platform/dbus/SleepMonitor.h"
#include "platform/system/TimeZoneMonitor.h"

namespace vantrel {

SessionWatchers::SessionWatchers(SessionState& session, DayClock& dayClock, const QString& timeZoneFile,
                                 QObject* parent)
    : QObject(parent), sleep_(new SleepMonitor(this)), lock_(new LockMonitor(this)),
      timeZone_(new TimeZoneMonitor(timeZoneFile, this))
{
    // The session is the context here, so this connection ends when the session is destroyed.
    connect(sleep_, &SleepMonitor::goingToSleep, &session, [&session] { session.setAsleep(true); });
    // Listeners of woke see an awake session and a day clock that has already been rechecked.
    connect(sleep_, &SleepMonitor::woke, this, [this, &session, &dayClock] {
        session.setAsleep(false);
        dayClock.recheck();
        Q_EMIT woke();
    });
    connect(lock_, &LockMonitor::lockedChanged, &session, &SessionState::setLocked);
    connect(timeZone_, &TimeZoneMonitor::changed, &dayClock, &DayClock::recheck);
}

} // namespace vantrel
