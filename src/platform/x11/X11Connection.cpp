#include "platform/x11/X11Connection.h"

#include <QGuiApplication>

namespace vantrel {

X11Connection X11Connection::application()
{
    X11Connection x;
    // Qt's offscreen platform offers the X11 interface with no connection behind it.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        x.connection_ = x11->connection();
        x.root_ = xcb_setup_roots_iterator(xcb_get_setup(x.connection_)).data->root;
    }
    return x;
}

xcb_window_t X11Connection::windowProperty(xcb_window_t window, xcb_atom_t property) const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = XCB_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

bool X11Connection::isViewable(xcb_window_t window) const
{
    if (window == XCB_NONE)
        return false;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

xcb_window_t X11Connection::inputFocus() const
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

} // namespace vantrel
