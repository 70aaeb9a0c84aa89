#pragma once

#include "platform/xdg/DesktopEntries.h"
#include "platform/Workspace.h"

#include <QElapsedTimer>
#include <QImage>

#include <optional>

namespace vantrel {

// Names applications the way the desktop does, from what a window says
// about itself, and finds their icons. Every kind of workspace (X11, the
// Wayland protocols, the desktops' own services) names through this.
class ApplicationNames {
public:
    // `dataFolders`: where the desktop entries are (the XDG data folders).
    explicit ApplicationNames(QStringList dataFolders = DesktopEntries::standardDataFolders());

    // An id the desktop or toolkit states outright (a Wayland app_id, a
    // GTK application id, a desktop file's name or path). An app_id that is
    // no entry's id is also tried as a window class ("firefox"). `fallbackName`
    // names an application without an entry (else the id does).
    RunningApplication fromStatedId(QString stated, const QString& fallbackName = {});
    // From an X11 WM_CLASS (instance and class).
    RunningApplication fromWindowClass(const QString& instance, const QString& windowClass);

    // The icon of the application, at about size × size pixels; a generic
    // one when it has none, a null image when not even that.
    QImage icon(const QString& identifier, int size);

    // "org.gnome.Terminal" from "/usr/share/applications/org.gnome.Terminal.desktop".
    static QString bareId(QString stated);

private:
    // The entries as last read; read again when `stale` and a while has passed.
    const DesktopEntries& entries(bool stale = false);

    QStringList dataFolders_;
    std::optional<DesktopEntries> entries_;
    QElapsedTimer entriesRead_;
};

} // namespace vantrel
