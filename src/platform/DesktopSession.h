#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace vantrel {

// The kind of desktop session Vantrel runs in. It decides where idle time,
// the frontmost application and global shortcuts come from; the panel itself
// always runs as an X11 window (XWayland under Wayland).
enum class DesktopSession {
    X11,          // an X11 session, whatever the desktop
    Gnome,        // GNOME Shell on Wayland
    Kde,          // KDE Plasma (KWin) on Wayland
    Wlroots,      // sway and other wlroots compositors on Wayland
    OtherWayland, // any other Wayland compositor
};

// From XDG_SESSION_TYPE, WAYLAND_DISPLAY, XDG_CURRENT_DESKTOP and SWAYSOCK.
DesktopSession detectDesktopSession(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// "X11", "GNOME on Wayland", … for log lines.
QString describe(DesktopSession session);

} // namespace vantrel
