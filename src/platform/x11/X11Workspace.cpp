/*
 * Tracks the frontmost application in an X11 session by watching _NET_ACTIVE_WINDOW on the root
 * window and the naming properties of the active window, and emits applicationActivated when
 * either change brings a different application forward. The constructor adds PropertyChange to the
 * root's event mask and installs the native event filter. active_ and reported_ hold the last
 * active window and the application reported for it, so repeated events do not emit twice.
 * applicationOf names a window from its GTK application id, its KDE desktop file or its WM_CLASS
 * through names_. frontmostApplication reads the active window afresh instead of using the cached
 * state.
 */
#include "platform/x11/X11Workspace.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <unistd.h>

namespace vantrel {

X11Workspace::X11Workspace(QStringList dataFolders, QObject* parent)
    : Workspace(parent), x11_(X11Connection::application()), names_(std::move(dataFolders))
{
    // Without a connection no filter is installed, and frontmostApplication returns nothing.
    if (!x11_) {
        SystemLog::write(QStringLiteral("Frontmost application unavailable: not an X11 session"));
        return;
    }
    const auto atoms = x11_.atoms<4>(
        {"_NET_ACTIVE_WINDOW", "_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE", "_NET_WM_PID"});
    activeWindowAtom_ = atoms[0];
    gtkApplicationIdAtom_ = atoms[1];
    kdeDesktopFileAtom_ = atoms[2];
    pidAtom_ = atoms[3];

    // Add property changes to what Qt already hears from the root window.
    xcb_connection_t* c = x11_.get();
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, x11_.root()), nullptr);
    // your_event_mask is this client's current selection on the root window; writing
    // PropertyChange alone would replace it.
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(c, x11_.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);

    // The starting application is recorded without emitting, so only later switches are announced.
    active_ = x11_.windowProperty(x11_.root(), activeWindowAtom_);
    followWindow(active_);
    if (active_ != XCB_NONE)
        reported_ = applicationOf(active_);
}

X11Workspace::~X11Workspace()
{
    if (x11_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<RunningApplication> X11Workspace::frontmostApplication()
{
    if (!x11_)
        return std::nullopt;
    const xcb_window_t window = x11_.windowProperty(x11_.root(), activeWindowAtom_);
    return window == XCB_NONE ? std::nullopt : applicationOf(window);
}

bool X11Workspace::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window == x11_.root() && property->atom == activeWindowAtom_) {
        activeWindowChanged();
    } else if (property->window == active_ && active_ != XCB_NONE &&
               (property->atom == XCB_ATOM_WM_CLASS || property->atom == gtkApplicationIdAtom_ ||
                property->atom == kdeDesktopFileAtom_)) {
        // The active window renamed its application: a new one is frontmost.
        std::optional<RunningApplication> now = applicationOf(active_);
        // Comparing with reported_ means a property change that leaves the name unchanged emits
        // nothing.
        if (now && now != reported_) {
            reported_ = now;
            Q_EMIT applicationActivated(*now);
        }
    }
    return false; // Qt still sees every event
}

void X11Workspace::activeWindowChanged()
{
    const xcb_window_t window = x11_.windowProperty(x11_.root(), activeWindowAtom_);
    // A repeated notification naming the same window changes nothing.
    if (window == active_)
        return;
    active_ = window;
    // Reset first, so reported_ stays empty when no window is active or the new one cannot be
    // named.
    reported_.reset();
    if (window == XCB_NONE)
        return; // nothing is active: no application was activated
    followWindow(window);
    // A window that is gone by now has nothing to report.
    reported_ = applicationOf(window);
    if (reported_)
        Q_EMIT applicationActivated(*reported_);
}

void X11Workspace::followWindow(xcb_window_t window)
{
    // Qt chooses what it hears from its own windows.
    if (window == XCB_NONE || isOwnWindow(window))
        return;
    // Errors from a window that has just gone stay with this request.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Earlier followed windows keep their selection, but their events are ignored because the
    // filter only acts on active_.
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(x11_.get(), window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(x11_.get(), cookie.sequence);
    xcb_flush(x11_.get());
}

// Reads up to 1024 32-bit units (4096 bytes) of any type, and keeps the value only when it is
// 8-bit. A NONE atom, a missing property or another format gives an empty array.
QByteArray X11Workspace::stringProperty(xcb_window_t window, xcb_atom_t property) const
{
    if (property == XCB_ATOM_NONE)
        return {};
    xcb_connection_t* c = x11_.get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray value;
    if (reply && reply->format == 8)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// A window counts as this process's own if Qt holds a native window with that id, or if its
// _NET_WM_PID equals getpid().
bool X11Workspace::isOwnWindow(xcb_window_t window) const
{
    for (QWindow* own : QGuiApplication::allWindows())
        if (own->handle() && own->winId() == window)
            return true;
    xcb_connection_t* c = x11_.get();
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool own = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        own = *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == uint32_t(::getpid());
    std::free(reply);
    return own;
}

std::optional<RunningApplication> X11Workspace::applicationOf(xcb_window_t window)
{
    // The application's own windows are named even when they are not viewable.
    if (!x11_.isViewable(window) && !isOwnWindow(window)) {
        // Gone between the event and now (or never shown): report it only
        // if it still has a class to name it by.
        if (stringProperty(window, XCB_ATOM_WM_CLASS).isEmpty())
            return std::nullopt;
    }
    // An id the toolkit states outright wins over the window class.
    QString stated = QString::fromUtf8(stringProperty(window, gtkApplicationIdAtom_));
    if (stated.trimmed().isEmpty())
        stated = QString::fromUtf8(stringProperty(window, kdeDesktopFileAtom_));
    // WM_CLASS holds the instance and then the class, each ending in NUL, so "foo\0Foo\0" splits
    // into "foo", "Foo" and a trailing empty part.
    const QList<QByteArray> parts = stringProperty(window, XCB_ATOM_WM_CLASS).split('\0');
    const QString instance = parts.size() > 0 ? QString::fromUtf8(parts[0]).trimmed() : QString();
    const QString windowClass = parts.size() > 1 ? QString::fromUtf8(parts[1]).trimmed() : QString();

    // Only a stated id that reduces to a non-empty bare id is used; otherwise the instance and
    // class decide.
    RunningApplication app = ApplicationNames::bareId(stated).isEmpty()
                                 ? names_.fromWindowClass(instance, windowClass)
                                 : names_.fromStatedId(stated, windowClass);
    // This is computed for every window so callers can tell this application's own windows apart.
    app.own = isOwnWindow(window);
    return app;
}

// Delegates to names_, with no X access.
QImage X11Workspace::icon(const QString& identifier, int size)
{
    return names_.icon(identifier, size);
}

} // namespace vantrel
