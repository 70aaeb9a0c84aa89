/*
 * Opens a Wayland client connection, records the globals the compositor announces, and binds them
 * on request. It reads events whenever the socket becomes readable through a QSocketNotifier. Any
 * protocol or socket error is turned once into error_ and the lost() signal. The seat is bound
 * lazily and cached, and the destructor releases it before the registry and the display.
 */
#include "platform/wayland/WaylandConnection.h"

#include "platform/SystemLog.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantrel {

WaylandConnection::WaylandConnection(const QString& display, QObject* parent) : QObject(parent)
{
    const QByteArray name = display.toLocal8Bit();
    // An empty name passes null, so libwayland picks the display from the environment.
    display_ = wl_display_connect(name.isEmpty() ? nullptr : name.constData());
    if (!display_) {
        error_ = QStringLiteral("no Wayland compositor answered (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // The listener is static because libwayland keeps its address. `this` goes along as the
    // callback data.
    static const wl_registry_listener listener = {&WaylandConnection::onGlobal, &WaylandConnection::onGlobalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    // The globals are all announced in answer to the registry request.
    roundtrip();

    // Created only after a connection, so readEvents and checkError must expect a null notifier_
    // when connecting failed.
    notifier_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WaylandConnection::readEvents);
}

WaylandConnection::~WaylandConnection()
{
    if (!display_)
        return;
    if (seat_) {
        // wl_seat_release is a request only from that version on. Older seats are destroyed on the
        // client side alone.
        if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION)
            wl_seat_release(seat_);
        else
            wl_seat_destroy(seat_);
    }
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

void WaylandConnection::onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version)
{
    auto* self = static_cast<WaylandConnection*>(data);
    const QByteArray key(interface);
    // When an interface is announced more than once, only its first announcement is kept.
    if (!self->globals_.contains(key))
        self->globals_.insert(key, Global{name, version});
}

void WaylandConnection::onGlobalRemove(void* data, wl_registry*, uint32_t name)
{
    auto* self = static_cast<WaylandConnection*>(data);
    // Removal comes by numeric name, so the map is searched by value.
    for (auto it = self->globals_.begin(); it != self->globals_.end(); ++it) {
        if (it->name == name) {
            self->globals_.erase(it);
            return;
        }
    }
}

bool WaylandConnection::offers(const char* interfaceName) const
{
    return isConnected() && globals_.contains(QByteArray(interfaceName));
}

void* WaylandConnection::bind(const wl_interface* interface, uint32_t maxVersion)
{
    if (!isConnected())
        return nullptr;
    const auto it = globals_.constFind(QByteArray(interface->name));
    if (it == globals_.cend())
        return nullptr;
    // The version is capped by the compositor's, the caller's and the client library's. Advertised
    // 8, max 5 and library 9 give 5.
    const uint32_t version = std::min({it->version, maxVersion, uint32_t(interface->version)});
    return wl_registry_bind(registry_, it->name, interface, version);
}

wl_seat* WaylandConnection::seat()
{
    // Asking for up to the release version lets the destructor use wl_seat_release when the
    // compositor allows it. A null result is not cached, so the bind is tried again next call.
    if (!seat_)
        seat_ = static_cast<wl_seat*>(bind(&wl_seat_interface, WL_SEAT_RELEASE_SINCE_VERSION));
    return seat_;
}

bool WaylandConnection::roundtrip()
{
    if (!isConnected())
        return false;
    const bool ok = wl_display_roundtrip(display_) >= 0;
    // A roundtrip that failed, or one that put the display into error, both give false.
    checkError();
    return ok && isConnected();
}

void WaylandConnection::flush()
{
    if (!isConnected())
        return;
    // A full socket is not an error: the rest goes with the next flush.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN)
        checkError();
}

void WaylandConnection::readEvents()
{
    if (!isConnected())
        return;
    // Events already read off the socket (by a roundtrip) go first.
    while (wl_display_prepare_read(display_) != 0)
        wl_display_dispatch_pending(display_);
    // Requests are sent before reading, because the compositor may be waiting on them.
    wl_display_flush(display_);
    // On failure libwayland cancels the prepared read itself. checkError picks up the cause.
    if (wl_display_read_events(display_) < 0) {
        checkError();
        return;
    }
    wl_display_dispatch_pending(display_);
    // Handlers may have made requests.
    flush();
    checkError();
}

void WaylandConnection::checkError()
{
    // lost_ makes this happen once, so lost() is emitted only once.
    if (lost_ || !display_)
        return;
    const int code = wl_display_get_error(display_);
    if (code == 0)
        return;
    lost_ = true;
    if (code == EPROTO) {
        const wl_interface* interface = nullptr;
        uint32_t id = 0;
        // For EPROTO libwayland reports which interface and object id broke the protocol.
        const uint32_t protocolCode = wl_display_get_protocol_error(display_, &interface, &id);
        error_ = QStringLiteral("protocol error %1 on %2").arg(protocolCode).arg(
            QString::fromLatin1(interface ? interface->name : "an unknown object"));
    } else {
        error_ = QString::fromLocal8Bit(std::strerror(code));
    }
    // Disabled so that a socket the compositor closed stops firing read events.
    if (notifier_)
        notifier_->setEnabled(false);
    SystemLog::write(QStringLiteral("Wayland connection lost: ") + error_);
    Q_EMIT lost();
}

} // namespace vantrel
