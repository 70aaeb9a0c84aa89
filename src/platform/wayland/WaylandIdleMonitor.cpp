#include "platform/wayland/WaylandIdleMonitor.h"

#include "platform/Clock.h"
#include "platform/wayland/WaylandConnection.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>

namespace vantrel {

std::optional<WaylandIdleMonitor::Protocol> WaylandIdleMonitor::offered(const WaylandConnection& connection)
{
    if (!connection.offers(wl_seat_interface.name))
        return std::nullopt;
    if (connection.offers(ext_idle_notifier_v1_interface.name))
        return Protocol::ExtIdleNotify;
    if (connection.offers(org_kde_kwin_idle_interface.name))
        return Protocol::KdeIdle;
    return std::nullopt;
}

QString WaylandIdleMonitor::describe(Protocol protocol)
{
    switch (protocol) {
    case Protocol::ExtIdleNotify:
        return QStringLiteral("the Wayland idle-notification protocol (ext-idle-notify-v1)");
    case Protocol::KdeIdle:
        return QStringLiteral("KDE's Wayland idle protocol (org_kde_kwin_idle)");
    }
    return {};
}

std::unique_ptr<WaylandIdleMonitor> WaylandIdleMonitor::create(WaylandConnection& connection, Clock& clock,
                                                               std::chrono::milliseconds notifyAfter, QObject* parent)
{
    const std::optional<Protocol> protocol = offered(connection);
    if (!protocol)
        return nullptr;
    return std::unique_ptr<WaylandIdleMonitor>(
        new WaylandIdleMonitor(connection, clock, *protocol, notifyAfter, parent));
}

WaylandIdleMonitor::WaylandIdleMonitor(WaylandConnection& connection, Clock& clock, Protocol protocol,
                                       std::chrono::milliseconds notifyAfter, QObject* parent)
    : QObject(parent), connection_(connection), clock_(clock), protocol_(protocol), notifyAfter_(notifyAfter)
{
    wl_seat* seat = connection_.seat();
    const auto timeout = uint32_t(std::max<qint64>(1, notifyAfter_.count()));
    if (protocol_ == Protocol::ExtIdleNotify) {
        static const ext_idle_notification_v1_listener listener = {&onExtIdled, &onExtResumed};
        extNotifier_ = static_cast<ext_idle_notifier_v1*>(connection_.bind(&ext_idle_notifier_v1_interface, 1));
        extNotification_ = ext_idle_notifier_v1_get_idle_notification(extNotifier_, timeout, seat);
        ext_idle_notification_v1_add_listener(extNotification_, &listener, this);
    } else {
        static const org_kde_kwin_idle_timeout_listener listener = {&onKdeIdle, &onKdeResumed};
        kdeIdle_ = static_cast<org_kde_kwin_idle*>(connection_.bind(&org_kde_kwin_idle_interface, 1));
        kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &listener, this);
    }
    connection_.flush();
    // A lost compositor tells nothing more: never idle rather than idle forever.
    connect(&connection_, &WaylandConnection::lost, this, [this] {
        idledAt_.reset();
        resumedAt_.reset();
    });
}

WaylandIdleMonitor::~WaylandIdleMonitor()
{
    release();
}

void WaylandIdleMonitor::release()
{
    if (extNotification_)
        ext_idle_notification_v1_destroy(std::exchange(extNotification_, nullptr));
    if (extNotifier_)
        ext_idle_notifier_v1_destroy(std::exchange(extNotifier_, nullptr));
    if (kdeTimeout_)
        org_kde_kwin_idle_timeout_release(std::exchange(kdeTimeout_, nullptr));
    if (kdeIdle_)
        org_kde_kwin_idle_destroy(std::exchange(kdeIdle_, nullptr));
    connection_.flush();
}

double WaylandIdleMonitor::secondsSinceLastInput()
{
    const QDateTime now = clock_.now();
    const double notifyAfter = notifyAfter_.count() / 1000.0;
    if (idledAt_)
        return std::max<qint64>(0, idledAt_->msecsTo(now)) / 1000.0 + notifyAfter;
    if (resumedAt_) {
        const double sinceReturn = std::max<qint64>(0, resumedAt_->msecsTo(now)) / 1000.0;
        if (sinceReturn < notifyAfter)
            return sinceReturn;
    }
    return 0;
}

void WaylandIdleMonitor::idled()
{
    if (idledAt_)
        return;
    idledAt_ = clock_.now();
    Q_EMIT idleChanged(true);
}

void WaylandIdleMonitor::resumed()
{
    resumedAt_ = clock_.now();
    if (!idledAt_)
        return;
    idledAt_.reset();
    Q_EMIT idleChanged(false);
}

void WaylandIdleMonitor::onExtIdled(void* data, ext_idle_notification_v1*)
{
    static_cast<WaylandIdleMonitor*>(data)->idled();
}

void WaylandIdleMonitor::onExtResumed(void* data, ext_idle_notification_v1*)
{
    static_cast<WaylandIdleMonitor*>(data)->resumed();
}

void WaylandIdleMonitor::onKdeIdle(void* data, org_kde_kwin_idle_timeout*)
{
    static_cast<WaylandIdleMonitor*>(data)->idled();
}

void WaylandIdleMonitor::onKdeResumed(void* data, org_kde_kwin_idle_timeout*)
{
    static_cast<WaylandIdleMonitor*>(data)->resumed();
}

} // namespace vantrel
