#pragma once

#include "platform/Clock.h"

#include <QDate>
#include <QObject>

namespace vantrel {

// Tells when the local calendar day changes: at every local midnight, and
// whenever the wall clock may have jumped (the machine woke from sleep, the
// time zone changed) and recheck() finds a new day. Whatever shows "today"
// listens to dayChanged().
class DayClock : public QObject {
    Q_OBJECT

public:
    explicit DayClock(Clock& clock, QObject* parent = nullptr);

    // The local day as of the last look.
    QDate today() const { return today_; }

public Q_SLOTS:
    // Looks at the wall clock again and re-arms for the next midnight.
    void recheck();

Q_SIGNALS:
    void dayChanged();

private:
    void armForMidnight();

    Clock& clock_;
    QDate today_;
    TimerHandle midnight_;
};

} // namespace vantrel
