#pragma once

#include "platform/xdg/ApplicationNames.h"
#include "platform/Workspace.h"
#include "platform/x11/X11Connection.h"

#include <QAbstractNativeEventFilter>

namespace vantrel {

// The active window as the window manager announces it in the root
// window's _NET_ACTIVE_WINDOW, followed through property-change events. An
// application is named by its desktop entry: the window's
// _GTK_APPLICATION_ID or _KDE_NET_WM_DESKTOP_FILE, else its WM_CLASS matched
// against the entries, else the class itself. Without X nothing is ever
// reported; one log line says so.
class X11Workspace final : public Workspace, public QAbstractNativeEventFilter {
public:
    // `dataFolders`: where the desktop entries are (the XDG data folders).
    explicit X11Workspace(QStringList dataFolders = DesktopEntries::standardDataFolders(), QObject* parent = nullptr);
    ~X11Workspace() override;

    std::optional<RunningApplication> frontmostApplication() override;
    QImage icon(const QString& identifier, int size) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::optional<RunningApplication> applicationOf(xcb_window_t window);
    QByteArray stringProperty(xcb_window_t window, xcb_atom_t property) const;
    bool isOwnWindow(xcb_window_t window) const;
    void activeWindowChanged();
    void followWindow(xcb_window_t window);

    X11Connection x11_;
    xcb_atom_t activeWindowAtom_ = XCB_ATOM_NONE;
    xcb_atom_t gtkApplicationIdAtom_ = XCB_ATOM_NONE;
    xcb_atom_t kdeDesktopFileAtom_ = XCB_ATOM_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_window_t active_ = XCB_NONE;
    std::optional<RunningApplication> reported_; // for the active window
    ApplicationNames names_;
};

} // namespace vantrel
