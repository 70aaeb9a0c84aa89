#include "platform/SessionSources.h"

#include "platform/SystemLog.h"
#include "platform/WaylandConnection.h"
#include "platform/WaylandIdleMonitor.h"
#include "platform/WlrToplevelWorkspace.h"
#include "platform/X11IdleMonitor.h"
#include "platform/X11Workspace.h"

namespace vantrel {

namespace {

class NeverIdleMonitor final : public IdleMonitor {
public:
    double secondsSinceLastInput() override { return 0; }
};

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
    switch (session) {
    case DesktopSession::X11:
        return {IdleSource::X11ScreenSaver, FrontmostSource::X11ActiveWindow};
    // GNOME and KDE Plasma have services of their own for both (Mutter's
    // idle monitor, the screen saver's session idle time, a Shell extension,
    // a KWin script); until those are chosen here, the protocols their
    // compositors share with the others.
    case DesktopSession::Gnome:
    case DesktopSession::Kde:
    case DesktopSession::Wlroots:
    case DesktopSession::OtherWayland:
        return {waylandIdle(offered), waylandFrontmost(offered)};
    }
    return {IdleSource::None, FrontmostSource::None};
}

SessionSources::SessionSources(DesktopSession session, Clock& clock, const QString& waylandDisplay,
                               QStringList dataFolders)
{
    OfferedProtocols offered;
    if (session != DesktopSession::X11) {
        wayland_ = std::make_unique<WaylandConnection>(waylandDisplay);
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
        auto monitor = WaylandIdleMonitor::create(*wayland_, clock);
        SystemLog::write(QStringLiteral("Idle time from ") + WaylandIdleMonitor::describe(monitor->protocol()));
        idle_ = std::move(monitor);
        break;
    }
    case IdleSource::None:
        idle_ = std::make_unique<NeverIdleMonitor>();
        SystemLog::write(QStringLiteral("Idle time from nowhere: ") + describe(session)
                         + QStringLiteral(" offers no idle source Vantrel can use, so the user is never taken to be idle"));
        break;
    }

    switch (choice_.frontmost) {
    case FrontmostSource::X11ActiveWindow:
        workspace_ = std::make_unique<X11Workspace>(std::move(dataFolders));
        SystemLog::write(QStringLiteral("Frontmost application from the X11 active window"));
        break;
    case FrontmostSource::WlrForeignToplevel:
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
