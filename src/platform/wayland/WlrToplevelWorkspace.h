#pragma once

#include "platform/xdg/ApplicationNames.h"
#include "platform/Workspace.h"

#include <memory>
#include <vector>

struct wl_array;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace vantrel {

class WaylandConnection;

// The active window as a wlroots compositor (sway, labwc, river, …) tells
// it through the foreign-toplevel protocol: each window's app_id and
// states, the active one marked "activated". An app_id names its
// application through the desktop entries. Without the protocol nothing is
// ever reported and unavailableReason() says why.
class WlrToplevelWorkspace final : public Workspace {
public:
    // Whether the compositor offers the protocol on this connection.
    static bool offered(const WaylandConnection& connection);

    // The connection must outlive the workspace. `dataFolders`: where the
    // desktop entries are (the XDG data folders).
    explicit WlrToplevelWorkspace(WaylandConnection& connection,
                                  QStringList dataFolders = DesktopEntries::standardDataFolders(),
                                  QObject* parent = nullptr);
    ~WlrToplevelWorkspace() override;

    std::optional<RunningApplication> frontmostApplication() override;
    QImage icon(const QString& identifier, int size) override;
    QString unavailableReason() const override;

private:
    struct Toplevel {
        WlrToplevelWorkspace* workspace = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        QString appId;
        bool activated = false;
        // As sent since the last "done", which applies them together.
        QString pendingAppId;
        bool pendingActivated = false;
    };

    std::optional<RunningApplication> applicationOf(const Toplevel& toplevel);
    void applied(Toplevel& toplevel);
    void closed(Toplevel& toplevel);
    void managerFinished();

    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle);
    static void onFinished(void* data, zwlr_foreign_toplevel_manager_v1*);
    static void onAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId);
    static void onState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states);
    static void onDone(void* data, zwlr_foreign_toplevel_handle_v1*);
    static void onClosed(void* data, zwlr_foreign_toplevel_handle_v1*);

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::vector<std::unique_ptr<Toplevel>> toplevels_;
    Toplevel* active_ = nullptr;
    std::optional<RunningApplication> reported_; // for the active toplevel
    QString unavailable_;
    ApplicationNames names_;
};

} // namespace vantrel
