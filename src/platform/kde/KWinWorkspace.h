#pragma once

#include "platform/dbus/BusNameOwner.h"
#include "platform/dbus/ReportedWorkspace.h"

#include <QDBusConnection>

namespace vantrel {

// The active window under KDE Plasma, told by a small KWin script of
// Vantrel's own. At start the script is loaded and run through KWin's
// scripting interface; it then calls Activated on this process's
// org.vantrel.Vantrel name, /org/vantrel/Vantrel/Frontmost, for every
// activated window (and once for the one active then). Calls from anyone
// but the current owner of org.kde.KWin are refused. The script is unloaded
// when this goes; should KWin restart, it is loaded into the new one.
class KWinWorkspace final : public ReportedWorkspace {
    Q_OBJECT

public:
    // The name the script is loaded under in KWin.
    static constexpr const char* pluginName = "vantrel-frontmost";
    static constexpr const char* receiverPath = "/org/vantrel/Vantrel/Frontmost";

    // The script's main.js beside the program in a build tree, under
    // share/vantrel once installed; empty when neither has it.
    static QString installedScript(const QString& programFolder = {});

    // `scriptPath`: the script's main.js. `bus`: the session bus, on which
    // this process owns (or takes) org.vantrel.Vantrel.
    explicit KWinWorkspace(QString scriptPath = installedScript(), QDBusConnection bus = QDBusConnection::sessionBus(),
                           QStringList dataFolders = DesktopEntries::standardDataFolders(), QObject* parent = nullptr);
    ~KWinWorkspace() override;

private:
    class Receiver;

    void load(bool replacing = false);
    void run(int id, bool olderPath = false);
    void failed(const QString& detail);
    void activated(const QDBusMessage& message);

    QDBusConnection bus_;
    QString scriptPath_;
    BusNameOwner kwin_;
    Receiver* receiver_ = nullptr;
    bool registered_ = false;
    bool loaded_ = false;
};

} // namespace vantrel
