/*
 * Decides where idle time and the frontmost application come from, then builds the objects that
 * supply them. Unless the session is X11, the constructor opens a Wayland connection and checks it
 * for the protocols it offers. It passes the findings to chooseSources and turns the choice into
 * one idle monitor and one workspace, each announced by a log line. The connection is kept because
 * the Wayland-based monitor and workspace are built on it.
 */
#include "platform/SessionSources.h"

#include "platform/dbus/BusIdleMonitor.h"
#include "platform/gnome/GnomeShellWorkspace.h"
#include "platform/kde/KWinWorkspace.h"
#include "platform/SystemLog.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandIdleMonitor.h"
#include "platform/wayland/WlrToplevelWorkspace.h"
#include "platform/x11/X11IdleMonitor.h"
#include "platform/x11/X11Workspace.h"

namespace vantrel {

namespace {

// Used when no idle source exists: reporting 0 seconds every time means the user is never idle.
class NeverIdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override { return 0; }
};

// ext-idle-notify is preferred when a compositor offers both idle protocols.
IdleSource waylandIdle(const OfferedProtocols& offered)
{
    if (offered.extIdleNotify)
        return IdleSource::WaylandExtIdleNotify;
    if (offered.kdeIdle)
        return IdleSource::WaylandKdeIdle;
    return IdleSource::None;
}

FrontmostSource waylandFrontmost(const OfferedProtocols& offered)
{
    return offered.foreignToplevel ? FrontmostSource::WlrForeignToplevel : FrontmostSource::None;
}

} // namespace

SourceChoice chooseSources(DesktopSession session, const OfferedProtocols& offered)
{
    // The X11 and GNOME choices ignore `offered`; for X11 it is all false anyway.
    switch (session) {
    case DesktopSession::X11:
        return {IdleSource::X11ScreenSaver, FrontmostSource::X11ActiveWindow};
    // GNOME and KDE Plasma keep the active window to themselves: a helper
    // inside their shell tells. Mutter's idle monitor is GNOME's own answer;
    // Plasma answers the idle protocols (its screen saver's idle time is
    // always 0 under Wayland, so it is only the last resort).
    case DesktopSession::Gnome:
        return {IdleSource::MutterIdleMonitor, FrontmostSource::GnomeShellExtension};
    case DesktopSession::Kde: {
        const IdleSource idle = waylandIdle(offered);
        // Plasma falls back to its screen saver only when neither idle protocol is offered. With
        // org_kde_kwin_idle alone, the choice is WaylandKdeIdle.
        return {idle == IdleSource::None ? IdleSource::KdeScreenSaver : idle, FrontmostSource::KWinScript};
    }
    case DesktopSession::Wlroots:
    case DesktopSession::OtherWayland:
        return {waylandIdle(offered), waylandFrontmost(offered)};
    }
    // Reached only for a session value outside the enumerators.
    return {IdleSource::None, FrontmostSource::None};
}

SessionSources::SessionSources(DesktopSession session, Clock& clock, const QString& waylandDisplay,
                               QStringList dataFolders)
{
    OfferedProtocols offered;
    // Under X11 no connection is made and wayland_ stays null. Every case below that dereferences
    // it is one chooseSources never picks for X11.
    if (session != DesktopSession::X11) {
        wayland_ = std::make_unique<WaylandConnection>(waylandDisplay);
        // A failed connection is only logged; the checks below still run on it, and the choice
        // follows what they report.
        if (!wayland_->isConnected())
            SystemLog::write(QStringLiteral("Wayland sources unavailable: ") + wayland_->error());
        const std::optional<WaylandIdleMonitor::Protocol> idle = WaylandIdleMonitor::offered(*wayland_);
        offered.extIdleNotify = idle == WaylandIdleMonitor::Protocol::ExtIdleNotify;
        offered.kdeIdle = idle == WaylandIdleMonitor::Protocol::KdeIdle;
        offered.foreignToplevel = WlrToplevelWorkspace::offered(*wayland_);
    }
    choice_ = chooseSources(session, offered);

    switch (choice_.idle) {
    case IdleSource::X11ScreenSaver:
        idle_ = std::make_unique<X11IdleMonitor>();
        SystemLog::write(QStringLiteral("Idle time from the X screen-saver extension"));
        break;
    case IdleSource::WaylandExtIdleNotify:
    case IdleSource::WaylandKdeIdle: {
        // Reached only when the check found an idle protocol, which needs a non-X11 session, so
        // wayland_ is set here.
        auto monitor = WaylandIdleMonitor::create(*wayland_, clock);
        SystemLog::write(QStringLiteral("Idle time from ") + WaylandIdleMonitor::describe(monitor->protocol()));
        idle_ = std::move(monitor);
        break;
    }
    case IdleSource::MutterIdleMonitor:
        idle_ = std::make_unique<MutterIdleMonitor>();
        SystemLog::write(QStringLiteral("Idle time from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)"));
        break;
    case IdleSource::KdeScreenSaver:
        idle_ = std::make_unique<KdeIdleMonitor>();
        SystemLog::write(QStringLiteral("Idle time from Plasma's screen saver (GetSessionIdleTime)"));
        break;
    case IdleSource::None:
        idle_ = std::make_unique<NeverIdleMonitor>();
        SystemLog::write(QStringLiteral("Idle time from nowhere: ") + describe(session)
                         + QStringLiteral(" offers no idle source Vantrel can use, so the user is never taken to be idle"));
        break;
    }

    switch (choice_.frontmost) {
    case FrontmostSource::X11ActiveWindow:
        // Exactly one case runs, so dataFolders is moved only once, into whichever workspace is
        // built.
        workspace_ = std::make_unique<X11Workspace>(std::move(dataFolders));
        SystemLog::write(QStringLiteral("Frontmost application from the X11 active window"));
        break;
    case FrontmostSource::GnomeShellExtension:
        workspace_ = std::make_unique<GnomeShellWorkspace>(QDBusConnection::sessionBus(), std::move(dataFolders));
        SystemLog::write(QStringLiteral("Frontmost application from the GNOME Shell extension ")
                         + QLatin1String(GnomeShellWorkspace::extensionUuid));
        break;
    case FrontmostSource::KWinScript:
        workspace_ = std::make_unique<KWinWorkspace>(KWinWorkspace::installedScript(), QDBusConnection::sessionBus(),
                                                     std::move(dataFolders));
        SystemLog::write(QStringLiteral("Frontmost application from the KWin script ")
                         + QLatin1String(KWinWorkspace::pluginName));
        break;
    case FrontmostSource::WlrForeignToplevel:
    // For None the same workspace type is still built, so callers always get a workspace, and its
    // unavailableReason supplies the log text. None never occurs under X11, so wayland_ is set
    // here.
    case FrontmostSource::None:
        // Without the protocol (or a compositor) it reports nothing and says why.
        workspace_ = std::make_unique<WlrToplevelWorkspace>(*wayland_, std::move(dataFolders));
        SystemLog::write(choice_.frontmost == FrontmostSource::None
                             ? QStringLiteral("Frontmost application from nowhere: ") + workspace_->unavailableReason()
                             : QStringLiteral("Frontmost application from the wlroots foreign-toplevel protocol"));
        break;
    }
}

SessionSources::~SessionSources() = default;

} // namespace vantrel
