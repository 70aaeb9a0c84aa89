#pragma once

#include "platform/IdleMonitor.h"

#include <QDBusConnection>
#include <QString>

namespace vantrel {

// Idle time asked of a desktop service on the session bus. Callers ask on
// the main thread and wait for the answer, so the wait is bounded: a service
// that is missing, fails or does not answer in time leaves the user taken
// to be active (0 s). Idle reminders then keep coming and screen time keeps
// counting — the same as on a desktop that offers no idle time at all —
// rather than the user looking idle while at work. The first failure is
// logged, and so is the answer coming back.
class BusIdleMonitor : public IdleMonitor {
public:
    // How long a caller may be held up waiting for the service.
    static constexpr int answerTimeoutMs = 250;

    double secondsSinceLastInput() override;

protected:
    // `method` answers with the idle time in milliseconds.
    BusIdleMonitor(QDBusConnection bus, QString service, QString path, QString interface, QString method);

private:
    QDBusConnection bus_;
    QString service_;
    QString path_;
    QString interface_;
    QString method_;
    bool failing_ = false;
};

// GNOME (Mutter): the core idle monitor's GetIdletime, in milliseconds.
class MutterIdleMonitor final : public BusIdleMonitor {
public:
    explicit MutterIdleMonitor(QDBusConnection bus = QDBusConnection::sessionBus());
};

// KDE Plasma: the screen locker's GetSessionIdleTime. Plasma answers in
// milliseconds (KIdleTime's idle time), not the seconds the freedesktop
// interface names. Under Plasma's Wayland session its answer is always 0:
// KIdleTime cannot poll there, so there the Wayland idle protocol is the
// source to use.
class KdeIdleMonitor final : public BusIdleMonitor {
public:
    explicit KdeIdleMonitor(QDBusConnection bus = QDBusConnection::sessionBus());
};

} // namespace vantrel
