/*
 * Table test of detectDesktopSession. Each case fills an empty QProcessEnvironment with just the
 * variables it names and checks the session chosen. The cases show that X11, or no session type
 * and no Wayland display, gives X11. They show Wayland sessions told apart by XDG_CURRENT_DESKTOP
 * or a SWAYSOCK, and an unknown Wayland desktop giving OtherWayland.
 */
#include "platform/DesktopSession.h"

#include <gtest/gtest.h>

using vantrel::DesktopSession;

namespace {

struct Case {
    const char* type;
    const char* waylandDisplay;
    const char* currentDesktop;
    const char* swaySock;
    DesktopSession expected;
};

QProcessEnvironment environment(const Case& c)
{
    // An empty environment, not the process's own, so the runner's variables cannot leak into a
    // case.
    QProcessEnvironment env;
    const auto set = [&](const char* name, const char* value) {
        // A null entry leaves the variable unset, not empty, so its absence is what gets tested.
        if (value)
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    };
    set("XDG_SESSION_TYPE", c.type);
    set("WAYLAND_DISPLAY", c.waylandDisplay);
    set("XDG_CURRENT_DESKTOP", c.currentDesktop);
    set("SWAYSOCK", c.swaySock);
    return env;
}

} // namespace

TEST(DesktopSession, IsChosenFromTheSessionsEnvironment)
{
    const Case cases[] = {
        {"x11", nullptr, "GNOME", nullptr, DesktopSession::X11},
        // An X11 session that also has a Wayland display set: the session type wins.
        {"x11", "wayland-0", "KDE", nullptr, DesktopSession::X11},
        {nullptr, nullptr, nullptr, nullptr, DesktopSession::X11},
        {"wayland", "wayland-0", "ubuntu:GNOME", nullptr, DesktopSession::Gnome},
        {"wayland", "wayland-0", "KDE", nullptr, DesktopSession::Kde},
        {"wayland", "wayland-1", "sway", nullptr, DesktopSession::Wlroots},
        {"wayland", "wayland-1", nullptr, "/run/user/1000/sway-ipc.sock", DesktopSession::Wlroots},
        // No session type (started outside a login session): the display decides.
        {nullptr, "wayland-1", "sway", nullptr, DesktopSession::Wlroots},
        {"wayland", "wayland-0", "Weston", nullptr, DesktopSession::OtherWayland},
    };
    // Nulls print as "-" in the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(vantrel::detectDesktopSession(environment(c)), c.expected)
            << (c.type ? c.type : "-") << " / " << (c.currentDesktop ? c.currentDesktop : "-");
}
