#pragma once

#include "platform/xdg/DesktopEntries.h"
#include "platform/DesktopSession.h"

#include <memory>

namespace vantrel {

class Clock;
class IdleMonitor;
class WaylandConnection;
class Workspace;

// What a Wayland compositor offers, as found at start.
struct OfferedProtocols {
    bool extIdleNotify = false;
    bool kdeIdle = false;
    bool foreignToplevel = false;
};

enum class IdleSource {
    X11ScreenSaver,        // the X server's screen-saver extension
    WaylandExtIdleNotify,  // ext-idle-notify-v1
    WaylandKdeIdle,        // org_kde_kwin_idle
    MutterIdleMonitor,     // GNOME: org.gnome.Mutter.IdleMonitor
    KdeScreenSaver,        // KDE Plasma: the screen saver's session idle time
    None,                  // the user is never taken to be idle
};

enum class FrontmostSource {
    X11ActiveWindow,       // _NET_ACTIVE_WINDOW
    WlrForeignToplevel,    // zwlr_foreign_toplevel_manager_v1
    GnomeShellExtension,   // GNOME: the Shell extension Vantrel ships
    KWinScript,            // KDE Plasma: the KWin script Vantrel loads
    None,                  // nothing is ever frontmost; the workspace says why
};

struct SourceChoice {
    IdleSource idle;
    FrontmostSource frontmost;
    bool operator==(const SourceChoice&) const = default;
};

// Where idle time and the frontmost application come from in this session.
// Inside a Wayland session never from X: XWayland sees only its own windows
// and the input that reaches them.
SourceChoice chooseSources(DesktopSession session, const OfferedProtocols& offered);

// The idle monitor and the workspace for the session Vantrel runs in, built
// once at start; one log line names each source.
class SessionSources {
public:
    // `waylandDisplay`: the compositor's socket (WAYLAND_DISPLAY) when not
    // the session's own. `dataFolders`: where the desktop entries are.
    SessionSources(DesktopSession session, Clock& clock, const QString& waylandDisplay = {},
                   QStringList dataFolders = DesktopEntries::standardDataFolders());
    ~SessionSources();

    SourceChoice choice() const { return choice_; }
    IdleMonitor& idleMonitor() { return *idle_; }
    Workspace& workspace() { return *workspace_; }

private:
    // Declared first: the sources on it go before it does.
    std::unique_ptr<WaylandConnection> wayland_;
    SourceChoice choice_{IdleSource::None, FrontmostSource::None};
    std::unique_ptr<IdleMonitor> idle_;
    std::unique_ptr<Workspace> workspace_;
};

} // namespace vantrel
