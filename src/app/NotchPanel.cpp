#include "app/NotchPanel.h"

#include "panel/NotchCoordinator.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>

#include <xcb/xcb.h>

#include <array>
#include <cstring>

namespace vantrel {

namespace {

// The dock window type of Qt's X11 backend, read from this property when
// the native window is created.
constexpr int xcbDockWindowType = 0x000004;

xcb_connection_t* x11Connection()
{
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

// Interns the names with one round trip for all of them.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* c, const std::array<const char*, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
    }
    return result;
}

} // namespace

NotchPanel::NotchPanel(NotchCoordinator& coordinator, QQmlEngine& engine) : QQuickView(&engine, nullptr)
{
    // Views in one folder of the module use components from another through
    // the module's qmldir, which Qt 6.4 does not look for here by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    setTitle(QStringLiteral("Vantrel"));
    setColor(Qt::transparent);
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
             | Qt::WindowDoesNotAcceptFocus);
    setProperty("_q_xcb_wm_window_type", xcbDockWindowType);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setGeometry(coordinator.panelFrame());
    setInitialProperties({{QStringLiteral("coordinator"), QVariant::fromValue(&coordinator)}});
    setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/panel/qml/NotchRootView.qml")));
    setUpX11Window();
    // A view that puts the cursor into a text field (rather than the user
    // clicking one) needs the keyboard too.
    connect(this, &QQuickWindow::activeFocusItemChanged, this, [this] {
        QQuickItem* item = activeFocusItem();
        if (item && (item->flags() & QQuickItem::ItemAcceptsInputMethod) && !isActive() && isVisible())
            takeKeyboardFocus();
    });
}

void NotchPanel::setUpX11Window()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    create();
    const auto window = static_cast<xcb_window_t>(winId());
    // On every workspace, and out of the task bar and pager. Qt keeps these
    // states when it adds its own at mapping.
    const auto a = atoms<6>(c, {"_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY",
                                "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"});
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, a[0], XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, a[1], XCB_ATOM_ATOM, 32, 4, &a[2]);
    xcb_flush(c);
}

void NotchPanel::applyFrame(const QRect& frame)
{
    setGeometry(frame);
    raise();
}

void NotchPanel::orderFront()
{
    show();
    raise();
}

bool NotchPanel::isTextControlAt(const QPointF& point) const
{
    QQuickItem* item = contentItem();
    QPointF local = point;
    // Walk down to the innermost item under the point.
    for (;;) {
        QQuickItem* child = item->childAt(local.x(), local.y());
        if (!child)
            break;
        local = item->mapToItem(child, local);
        item = child;
    }
    for (; item; item = item->parentItem())
        if (item->flags() & QQuickItem::ItemAcceptsInputMethod)
            return true;
    return false;
}

void NotchPanel::takeKeyboardFocus()
{
    // The window refuses focus from the window manager so that merely using
    // the panel leaves the frontmost application active; ask for it directly.
    if (xcb_connection_t* c = x11Connection()) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
    } else {
        requestActivate();
    }
}

bool NotchPanel::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !isActive()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (isTextControlAt(press->position()))
            takeKeyboardFocus();
    }
    return QQuickView::event(event);
}

} // namespace vantrel
