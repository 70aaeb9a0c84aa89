#pragma once

#include "platform/IdleMonitor.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace vantrel {

class Clock;
class WaylandConnection;

// Idle time from the compositor's idle notification: the standard
// ext-idle-notify protocol, else KDE's older one. Both say only "idle for
// `notifyAfter` now" and "input again"; the time since the last input is
// built from those two moments on the clock.
class WaylandIdleMonitor final : public QObject, public IdleMonitor {
    Q_OBJECT

public:
    enum class Protocol { ExtIdleNotify, KdeIdle };

    // Which protocol a monitor on this connection would use; none when the
    // compositor offers neither or has no seat.
    static std::optional<Protocol> offered(const WaylandConnection& connection);
    // "the Wayland idle-notification protocol (ext-idle-notify-v1)", … for log lines.
    static QString describe(Protocol protocol);

    // Null when nothing is offered. The connection must outlive the monitor.
    static std::unique_ptr<WaylandIdleMonitor> create(WaylandConnection& connection, Clock& clock,
                                                      std::chrono::milliseconds notifyAfter = std::chrono::seconds(5),
                                                      QObject* parent = nullptr);
    ~WaylandIdleMonitor() override;

    Protocol protocol() const { return protocol_; }
    // Past `notifyAfter` without input, as last told.
    bool isIdle() const { return idledAt_.has_value(); }

    // While idle: the time since the idle notification plus `notifyAfter`.
    // Within `notifyAfter` of the return from idle: the time since then (the
    // return was an input). Otherwise 0: input may come at any moment, and
    // the compositor would have said if there had been none for a while.
    double secondsSinceLastInput() override;

Q_SIGNALS:
    void idleChanged(bool idle);

private:
    WaylandIdleMonitor(WaylandConnection& connection, Clock& clock, Protocol protocol,
                       std::chrono::milliseconds notifyAfter, QObject* parent);
    void idled();
    void resumed();
    void release();

    static void onExtIdled(void* data, ext_idle_notification_v1*);
    static void onExtResumed(void* data, ext_idle_notification_v1*);
    static void onKdeIdle(void* data, org_kde_kwin_idle_timeout*);
    static void onKdeResumed(void* data, org_kde_kwin_idle_timeout*);

    WaylandConnection& connection_;
    Clock& clock_;
    Protocol protocol_;
    std::chrono::milliseconds notifyAfter_;
    ext_idle_notifier_v1* extNotifier_ = nullptr;
    ext_idle_notification_v1* extNotification_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::optional<QDateTime> idledAt_;
    std::optional<QDateTime> resumedAt_;
};

} // namespace vantrel
