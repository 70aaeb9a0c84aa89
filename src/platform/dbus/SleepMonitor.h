#pragma once

#include <QObject>

namespace vantrel {

// Tells when the machine goes to sleep and wakes (logind's PrepareForSleep on the
// system bus). Without logind or a system bus it simply never fires.
class SleepMonitor : public QObject {
    Q_OBJECT

public:
    explicit SleepMonitor(QObject* parent = nullptr);

Q_SIGNALS:
    void goingToSleep();
    void woke();

private Q_SLOTS:
    void prepareForSleep(bool goingToSleep);
};

} // namespace vantrel
