#include "app/NotchPanel.h"

#include "panel/NotchCoordinator.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>

#include <xcb/xcb.h>

#include <array>
#include <cstring>
#include <utility>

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

// A WINDOW-typed property of a window, or none.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = XCB_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

// The window still exists and is on screen (not closed, not minimised).
bool isViewable(xcb_connection_t* c, xcb_window_t window)
{
    if (window == XCB_NONE)
        return false;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return viewable;
}

xcb_window_t inputFocus(xcb_connection_t* c)
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    free(reply);
    return focus;
}

} // namespace

NotchPanel::NotchPanel(NotchCoordinator& coordinator, QQmlEngine& engine)
    : QQuickView(&engine, nullptr), coordinator_(coordinator)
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
        if (item && (item->flags() & QQuickItem::ItemAcceptsInputMethod) && !isActive() && isVisible()
            && coordinator_.isOpen())
            takeKeyboardFocus();
    });
    // What is typed next belongs to the window the person was in before.
    connect(&coordinator, &NotchCoordinator::isOpenChanged, this, [this] {
        if (!coordinator_.isOpen())
            giveKeyboardBack();
        // The shape under a resting pointer has changed size.
        trackPointer(pointer_);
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
    const auto a = atoms<8>(c, {"_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY",
                                "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE",
                                "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK"});
    netActiveWindow_ = a[6];
    netSupportingWmCheck_ = a[7];
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr)) {
        root_ = tree->root;
        free(tree);
    }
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
    xcb_connection_t* c = x11Connection();
    if (!c || !root_) {
        requestActivate();
        return;
    }
    const auto self = static_cast<xcb_window_t>(winId());
    const bool managed = isViewable(c, windowProperty(c, root_, netSupportingWmCheck_));
    const xcb_window_t active = managed ? windowProperty(c, root_, netActiveWindow_) : inputFocus(c);
    // Taken again while it is ours: the window from before stays the one to return to.
    if (active != self && active != XCB_NONE && active != root_ && active != XCB_INPUT_FOCUS_POINTER_ROOT)
        previousActive_ = active;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, self, XCB_CURRENT_TIME);
    xcb_flush(c);
}

void NotchPanel::giveKeyboardBack()
{
    xcb_connection_t* c = x11Connection();
    if (!c || !root_)
        return;
    const auto self = static_cast<xcb_window_t>(winId());
    const xcb_window_t previous = std::exchange(previousActive_, XCB_NONE);
    const bool managed = isViewable(c, windowProperty(c, root_, netSupportingWmCheck_));
    // Someone else has the keyboard already (a click into another window).
    if (inputFocus(c) != self && !(managed && windowProperty(c, root_, netActiveWindow_) == self))
        return;

    if (managed && isViewable(c, previous)) {
        // Asked for as a pager would, the way a task bar switches windows:
        // the window manager activates it without focus-stealing checks.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = previous;
        message.type = netActiveWindow_;
        message.data.data32[0] = 2; // source indication: pager
        message.data.data32[1] = XCB_CURRENT_TIME;
        message.data.data32[2] = self;
        xcb_send_event(c, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    } else {
        // Without a window manager, or with the window gone: focus follows the
        // pointer, and a window manager picks the next window itself.
        const xcb_window_t target = isViewable(c, previous) ? previous : xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, target, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
}

QRectF NotchPanel::shapeRect() const
{
    // Where the root view draws the notch or the open sheet: at the top
    // centre of the window, which may still be larger while it shrinks.
    const QSizeF size = coordinator_.isOpen()
        ? QSizeF(NotchCoordinator::expandedWidth, NotchCoordinator::expandedHeight)
        : coordinator_.notchRect().size();
    return QRectF(QPointF((width() - size.width()) / 2, 0), size);
}

void NotchPanel::trackPointer(std::optional<QPointF> position)
{
    pointer_ = position;
    const bool inside = pointer_ && shapeRect().contains(*pointer_);
    if (std::exchange(pointerInside_, inside) != inside)
        coordinator_.hoverChanged(inside);
}

bool NotchPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!isActive() && isTextControlAt(static_cast<QMouseEvent*>(event)->position()))
            takeKeyboardFocus();
        break;
    // The pointer is followed here, not by the items: a chart or a popup that
    // takes the hover for itself must not look like the pointer leaving.
    case QEvent::Enter:
        trackPointer(static_cast<QEnterEvent*>(event)->position());
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A drag that strays outside for a moment (a selection, a slider)
        // counts once the button is let go.
        if (mouse->buttons() == Qt::NoButton || shapeRect().contains(mouse->position()))
            trackPointer(mouse->position());
        break;
    }
    case QEvent::Leave:
        trackPointer(std::nullopt);
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

} // namespace vantrel
