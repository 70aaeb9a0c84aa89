#pragma once

#include "platform/dbus/BusNameOwner.h"
#include "platform/dbus/ReportedWorkspace.h"

#include <QDBusConnection>

namespace vantrel {

// The active window under GNOME Shell, which offers no interface for it:
// Vantrel ships a small Shell extension (vantrel-frontmost@vantrel.org) that
// publishes, on the Shell's own bus connection, /org/vantrel/Frontmost with
// FocusedApp() and a FocusChanged signal, each carrying the focused window's
// application id, window class, title and process id. Only what comes from
// the current owner of org.gnome.Shell is believed. Until the extension
// answers, unavailableReason() says how to install it (when no data folder
// has it) or turn it on; its first signal clears that, so turning it on
// works without a restart.
class GnomeShellWorkspace final : public ReportedWorkspace {
    Q_OBJECT

public:
    static constexpr const char* extensionUuid = "vantrel-frontmost@vantrel.org";

    explicit GnomeShellWorkspace(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QStringList dataFolders = DesktopEntries::standardDataFolders(),
                                 QObject* parent = nullptr);

private Q_SLOTS:
    void focusChanged(const QDBusMessage& message);

private:
    void askFocusedApp();
    void report(const QVariantList& arguments);
    // In one of the data folders, for this user or for everyone.
    bool extensionInstalled() const;

    QDBusConnection bus_;
    BusNameOwner shell_;
    QStringList dataFolders_;
};

} // namespace vantrel
