#include "platform/kde/KWinWorkspace.h"

#include "platform/system/InstalledCopy.h"
#include "platform/dbus/SingleInstance.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scriptingPath = QStringLiteral("/Scripting");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
const QString scriptInterface = QStringLiteral("org.kde.kwin.Script");
const QString receiverInterface = QStringLiteral("org.vantrel.Frontmost");

QString cannotFollow()
{
    //: KWin and Plasma are names of KDE's programs.
    return QCoreApplication::translate("KWinWorkspace",
                                       "Screen time cannot see which application is in front: KWin did not take "
                                       "Vantrel's window script. Restart Vantrel once Plasma has "
                                       "started.");
}

} // namespace

// Takes the script's calls as they come, whatever types KWin's script
// engine gave the arguments.
class KWinWorkspace::Receiver final : public QDBusVirtualObject {
public:
    explicit Receiver(KWinWorkspace* workspace) : QDBusVirtualObject(workspace), workspace_(workspace) {}

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"org.vantrel.Frontmost\">"
                              "<method name=\"Activated\">"
                              "<arg name=\"desktopFileName\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"resourceClass\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"caption\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"pid\" type=\"i\" direction=\"in\"/>"
                              "</method></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage || message.member() != QLatin1String("Activated") ||
            (!message.interface().isEmpty() && message.interface() != receiverInterface))
            return false;
        if (!workspace_->kwin_.sent(message)) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("Only KWin reports the active window")));
            return true;
        }
        workspace_->activated(message);
        connection.send(message.createReply());
        return true;
    }

private:
    KWinWorkspace* workspace_;
};

QString KWinWorkspace::installedScript(const QString& programFolder)
{
    const QString script = QStringLiteral("kwin/vantrel-frontmost/contents/code/main.js");
    for (const QString& path : InstalledCopy::resourceFolders(script, programFolder))
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

KWinWorkspace::KWinWorkspace(QString scriptPath, QDBusConnection bus, QStringList dataFolders, QObject* parent)
    : ReportedWorkspace(std::move(dataFolders), parent), bus_(std::move(bus)), scriptPath_(std::move(scriptPath)),
      kwin_(bus_, kwinService), receiver_(new Receiver(this))
{
    if (!bus_.isConnected()) {
        failed(QStringLiteral("no session bus"));
        return;
    }
    if (scriptPath_.isEmpty()) {
        setUnavailable(QCoreApplication::translate("KWinWorkspace",
                                                   "Screen time cannot see which application is in front: Vantrel's "
                                                   "KWin script is missing from this installation. Reinstall "
                                                   "Vantrel."),
                       QStringLiteral("the KWin script is not installed"));
        return;
    }
    // The script calls back the name every Vantrel holds; this process
    // holds it already unless it runs without the usual start.
    const QString ours = QString::fromLatin1(SingleInstance::serviceName);
    if (bus_.interface()->serviceOwner(ours).value() != bus_.baseService() && !bus_.registerService(ours)) {
        failed(QStringLiteral("another program holds ") + ours);
        return;
    }
    registered_ = bus_.registerVirtualObject(QString::fromLatin1(receiverPath), receiver_);
    if (!registered_) {
        failed(QStringLiteral("could not listen at ") + QString::fromLatin1(receiverPath));
        return;
    }
    connect(&kwin_, &BusNameOwner::ownerChanged, this, [this](const QString& owner) {
        loaded_ = false;
        if (!owner.isEmpty())
            load(); // KWin restarted: the script went with it
    });
    load();
}

KWinWorkspace::~KWinWorkspace()
{
    if (registered_)
        bus_.unregisterObject(QString::fromLatin1(receiverPath));
    if (loaded_) {
        // Waited for briefly: at quit nothing else would see it out.
        QDBusMessage unload = QDBusMessage::createMethodCall(kwinService, scriptingPath, scriptingInterface,
                                                             QStringLiteral("unloadScript"));
        unload << QString::fromLatin1(pluginName);
        bus_.call(unload, QDBus::Block, 500);
    }
}

void KWinWorkspace::load(bool replacing)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kwinService, scriptingPath, scriptingInterface,
                                                       replacing ? QStringLiteral("unloadScript")
                                                                 : QStringLiteral("loadScript"));
    if (replacing)
        call << QString::fromLatin1(pluginName);
    else
        call << scriptPath_ << QString::fromLatin1(pluginName);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, replacing](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            failed(reply.errorMessage());
            return;
        }
        if (replacing) {
            load(); // the copy left by an earlier Vantrel is gone
            return;
        }
        const int id = reply.arguments().value(0).toInt();
        if (id < 0) {
            // One by that name is loaded already (a Vantrel that did not
            // quit cleanly); it may call a process that is gone.
            load(true);
            return;
        }
        loaded_ = true;
        run(id);
    });
}

void KWinWorkspace::run(int id, bool olderPath)
{
    // Plasma 6 (and late 5) put a loaded script at /Scripting/Script<id>;
    // earlier Plasma 5 at /<id>.
    const QString path = olderPath ? QStringLiteral("/%1").arg(id) : QStringLiteral("/Scripting/Script%1").arg(id);
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(QDBusMessage::createMethodCall(kwinService, path, scriptInterface, QStringLiteral("run"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, olderPath](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ErrorMessage)
            return;
        if (!olderPath && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
                           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))) {
            run(id, true);
            return;
        }
        failed(reply.errorMessage());
    });
}

void KWinWorkspace::failed(const QString& detail)
{
    setUnavailable(cannotFollow(), QStringLiteral("KWin's window script: ") + detail);
}

void KWinWorkspace::activated(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    windowActivated(text(arguments, 0), text(arguments, 1), number(arguments, 3));
}

} // namespace vantrel
