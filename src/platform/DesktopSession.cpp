/*
 * Classifies the desktop session from environment variables and names it for log lines. Wayland is
 * chosen when XDG_SESSION_TYPE says so, or when that variable is empty and WAYLAND_DISPLAY is set;
 * otherwise the answer is X11 whatever the desktop. Under Wayland, GNOME is tested first, then
 * KDE, then the wlroots family, and anything else counts as another Wayland compositor.
 */
#include "platform/DesktopSession.h"

#include <QStringList>

namespace vantrel {

DesktopSession detectDesktopSession(const QProcessEnvironment& env)
{
    const QString type = env.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    const bool wayland = type == QLatin1String("wayland")
                         || (type.isEmpty() && !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty());
    if (!wayland)
        return DesktopSession::X11;
    // XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME").
    const QStringList desktops = env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).toLower().split(QLatin1Char(':'));
    const auto names = [&](std::initializer_list<const char*> candidates) {
        for (const char* candidate : candidates)
            if (desktops.contains(QLatin1String(candidate)))
                return true;
        return false;
    };
    if (names({"gnome", "gnome-classic"}))
        return DesktopSession::Gnome;
    if (names({"kde", "plasma"}))
        return DesktopSession::Kde;
    // SWAYSOCK by itself is enough, so sway is recognised even when XDG_CURRENT_DESKTOP is unset.
    if (names({"sway", "wlroots", "river", "hyprland", "labwc", "wayfire", "niri", "dwl"})
        || env.contains(QStringLiteral("SWAYSOCK")))
        return DesktopSession::Wlroots;
    return DesktopSession::OtherWayland;
}

QString describe(DesktopSession session)
{
    switch (session) {
    case DesktopSession::X11:
        return QStringLiteral("X11");
    case DesktopSession::Gnome:
        return QStringLiteral("GNOME on Wayland");
    case DesktopSession::Kde:
        return QStringLiteral("KDE Plasma on Wayland");
    case DesktopSession::Wlroots:
        return QStringLiteral("a wlroots compositor on Wayland");
    case DesktopSession::OtherWayland:
        return QStringLiteral("another Wayland compositor");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return {};
}

} // namespace vantrel
