#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace vantrel {

// The Qt application's own X connection, for what Qt does not do itself
// (window states, the keyboard focus, idle time). False when not on X11.
class X11Connection {
public:
    static X11Connection application();

    explicit operator bool() const { return connection_ != nullptr; }
    xcb_connection_t* get() const { return connection_; }
    xcb_window_t root() const { return root_; }

    // Interns the names with one round trip for all of them.
    template <std::size_t N>
    std::array<xcb_atom_t, N> atoms(const std::array<const char*, N>& names) const
    {
        std::array<xcb_intern_atom_cookie_t, N> cookies{};
        for (std::size_t i = 0; i < N; ++i)
            cookies[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, N> result{};
        for (std::size_t i = 0; i < N; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[i], nullptr);
            result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        return result;
    }

    // A WINDOW-typed property of a window, or none.
    xcb_window_t windowProperty(xcb_window_t window, xcb_atom_t property) const;
    // The window still exists and is on screen (not closed, not minimised).
    bool isViewable(xcb_window_t window) const;
    xcb_window_t inputFocus() const;

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

} // namespace vantrel
