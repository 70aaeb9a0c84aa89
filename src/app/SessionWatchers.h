#pragma once

#include <QObject>
#include <QString>

namespace vantrel {

class DayClock;
class LockMonitor;
class SessionState;
class SleepMonitor;
class TimeZoneMonitor;

// Follows the machine for the whole application: sleep and wake and the
// screen lock go into the session state, and a wake or a new time zone makes
// the day clock look again (either can move the wall clock past midnight
// without its timer noticing). Made once the application has launched, as
// the watchers reach the system and session buses.
class SessionWatchers : public QObject {
    Q_OBJECT

public:
    // timeZoneFile: the file that names the local zone.
    SessionWatchers(SessionState& session, DayClock& dayClock, const QString& timeZoneFile,
                    QObject* parent = nullptr);

Q_SIGNALS:
    // The machine woke, after the session state and the day clock heard it.
    void woke();

private:
    SleepMonitor* sleep_;
    LockMonitor* lock_;
    TimeZoneMonitor* timeZone_;
};

} // namespace vantrel
