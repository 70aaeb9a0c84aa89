#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;
class QSocketNotifier;

namespace vantrel {

// Vantrel's own connection to the Wayland compositor, beside whatever Qt
// draws its windows through (XWayland, usually). It lists the compositor's
// globals, binds the ones asked for, and reads and dispatches events in the
// Qt event loop whenever the socket has some: no thread, no polling.
class WaylandConnection : public QObject {
    Q_OBJECT

public:
    // `display`: a socket name or path as in WAYLAND_DISPLAY; empty for the
    // session's own.
    explicit WaylandConnection(const QString& display = {}, QObject* parent = nullptr);
    ~WaylandConnection() override;

    // Connected, and not lost since.
    bool isConnected() const { return display_ != nullptr && !lost_; }
    // Why there is no connection (or why it was lost); empty while there is one.
    QString error() const { return error_; }

    // Whether the compositor announces a global of this interface name.
    bool offers(const char* interfaceName) const;
    // Binds the first global of the interface at the highest version both
    // sides know, at most `maxVersion`; null when it is not offered. The
    // caller owns the proxy.
    void* bind(const wl_interface* interface, uint32_t maxVersion);
    // The session's first seat, bound on first use; null when there is none.
    wl_seat* seat();

    // Waits until the compositor has handled every request sent so far and
    // its answers have been dispatched. For start-up, where a source needs
    // the compositor's first answers before it can say anything.
    bool roundtrip();
    // Sends the requests made so far.
    void flush();

Q_SIGNALS:
    // The compositor closed the connection or reported a protocol error.
    void lost();

private:
    struct Global {
        uint32_t name;
        uint32_t version;
    };

    void readEvents();
    void checkError();

    static void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void onGlobalRemove(void* data, wl_registry* registry, uint32_t name);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QHash<QByteArray, Global> globals_; // by interface name, the first announced
    bool lost_ = false;
    QString error_;
};

} // namespace vantrel
