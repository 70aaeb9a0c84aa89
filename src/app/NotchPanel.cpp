#include "app/NotchPanel.h"

#include "panel/NotchCoordinator.h"
#include "platform/x11/X11Connection.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

namespace vantrel {

namespace {

// The dock window type of Qt's X11 backend, read from this property when
// the native window is created.
constexpr int xcbDockWindowType = 0x000004;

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
        if (item && (item->flags() & QQuickItem::ItemAcceptsInputMethod) && !hasKeyboard() && isVisible()
            && coordinator_.isOpen())
            takeKeyboardFocus();
    });
    // A session started in the panel (breathing) answers Space and Escape,
    // so it needs the keyboard while it runs.
    connect(&coordinator, &NotchCoordinator::holdOpenChanged, this, [this] {
        if (coordinator_.holdOpen() && coordinator_.isOpen() && isVisible() && !hasKeyboard())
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
    x11_ = X11Connection::application();
    if (!x11_)
        return;
    xcb_connection_t* c = x11_.get();
    create();
    const auto window = static_cast<xcb_window_t>(winId());
    // On every workspace, and out of the task bar and pager. Qt keeps these
    // states when it adds its own at mapping.
    const auto a = x11_.atoms<8>({"_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY",
                                "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE",
                                "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK"});
    netActiveWindow_ = a[6];
    netSupportingWmCheck_ = a[7];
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

void NotchPanel::focusShownTab()
{
    QQuickItem* loader = findItem(contentItem(), QStringLiteral("tabView"));
    auto* view = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    if (!view)
        return;
    // A view that knows better where typing starts (the note: at its end).
    if (view->metaObject()->indexOfMethod("focusForTyping()") >= 0) {
        QMetaObject::invokeMethod(view, "focusForTyping");
        return;
    }
    // Otherwise the first control in the tab order, with its focus ring:
    // the keyboard brought the person here.
    QQuickItem* first = view->nextItemInFocusChain(true);
    if (first && first != view && view->isAncestorOf(first))
        first->forceActiveFocus(Qt::TabFocusReason);
}

QQuickItem* NotchPanel::findItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

bool NotchPanel::hasKeyboard() const
{
    // The X server's word, not isActive(): Qt learns of a focus change only
    // when it reads the event, and holds a focus-out back a while for a
    // focus-in that may follow. Closed and reopened quickly (or on a slow
    // machine), the panel still looks active from giving the keyboard back,
    // takes nothing, and then loses the keys typed next.
    if (!x11_)
        return isActive();
    return x11_.inputFocus() == static_cast<xcb_window_t>(winId());
}

void NotchPanel::takeKeyboardFocus()
{
    // The window refuses focus from the window manager so that merely using
    // the panel leaves the frontmost application active; ask for it directly.
    if (!x11_) {
        requestActivate();
        return;
    }
    xcb_connection_t* c = x11_.get();
    const xcb_window_t root = x11_.root();
    const auto self = static_cast<xcb_window_t>(winId());
    const bool managed = x11_.isViewable(x11_.windowProperty(root, netSupportingWmCheck_));
    const xcb_window_t active = managed ? x11_.windowProperty(root, netActiveWindow_) : x11_.inputFocus();
    // Taken again while it is ours: the window from before stays the one to return to.
    if (active != self && active != XCB_NONE && active != root && active != XCB_INPUT_FOCUS_POINTER_ROOT)
        previousActive_ = active;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, self, XCB_CURRENT_TIME);
    xcb_flush(c);
}

void NotchPanel::giveKeyboardBack()
{
    if (!x11_)
        return;
    xcb_connection_t* c = x11_.get();
    const xcb_window_t root = x11_.root();
    const auto self = static_cast<xcb_window_t>(winId());
    const xcb_window_t previous = std::exchange(previousActive_, XCB_NONE);
    const bool managed = x11_.isViewable(x11_.windowProperty(root, netSupportingWmCheck_));
    // Someone else has the keyboard already (a click into another window).
    if (x11_.inputFocus() != self && !(managed && x11_.windowProperty(root, netActiveWindow_) == self))
        return;

    if (managed && x11_.isViewable(previous)) {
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
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    } else {
        // Without a window manager, or with the window gone: focus follows the
        // pointer, and a window manager picks the next window itself.
        const xcb_window_t target = x11_.isViewable(previous) ? previous : xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT);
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
    // A click on the panel gives it the keyboard, as a click on any window
    // does; merely hovering it open does not.
    case QEvent::MouseButtonPress:
        if (shapeRect().contains(static_cast<QMouseEvent*>(event)->position()) && !hasKeyboard())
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
