/*
 * Serves the freedesktop notification interface over D-Bus so tests can see what the code under
 * test sends and can play back clicks and closes. Each server opens its own named session-bus
 * connection, exports its slots and signals at the standard path and claims the service name, and
 * `owns` tells whether both steps worked. Each Notify call is recorded in `received`, and `invoke`
 * and `close` emit the signals the client listens for.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace vantrel::test {

inline const QString serverName = QStringLiteral("org.freedesktop.Notifications");
inline const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
inline const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");

// One Notify call as the server received it, with the id it answered.
struct Received {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
    uint id = 0;
};

// A desktop notification server of the test's own, on its own connection
// to the (private) session bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationServer(QStringList capabilities) : capabilities_(std::move(capabilities))
    {
        static int started = 0;
        // The counter gives each server a distinct connection name, so a later server opens a
        // fresh connection instead of reusing an earlier one.
        connectionName_ = QStringLiteral("test-notification-server-%1").arg(++started);
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
        // The && skips claiming the name when exporting fails; claiming also fails while another
        // connection holds the name.
        owns = bus.registerObject(serverPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            && bus.registerService(serverName);
    }
    // Dropping the connection releases the service name for the next server.
    ~NotificationServer() override { QDBusConnection::disconnectFromBus(connectionName_); }

    // What a click on a button or the body, or closing, makes the server say.
    void invoke(uint id, const QString& actionKey) { Q_EMIT ActionInvoked(id, actionKey); }
    void close(uint id) { Q_EMIT NotificationClosed(id, 2); }

    bool owns = false;
    QList<Received> received;

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        // Fresh ids count up from 1 (1, 2, 3); a call replacing 2 answers 2 and leaves the counter
        // alone.
        const uint id = replacesId != 0 ? replacesId : ++lastId_;
        received.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
        return id;
    }
    QStringList GetCapabilities() { return capabilities_; }
    void CloseNotification(uint id) { close(id); }
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion)
    {
        vendor = QStringLiteral("Vantrel tests");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("test-server");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList capabilities_;
    QString connectionName_;
    uint lastId_ = 0;
};

inline bool serverOnBus()
{
    // Asks through the default session connection whether any connection holds the name.
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(serverName);
}

} // namespace vantrel::test
