#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace vantrel::test {

// A session bus of the test's own (its own dbus-daemon), so the desktop
// services a test plays take their well-known names without meeting any
// other test that runs beside it on the shared session bus.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted(5000))
            while (address_.isEmpty() && daemon_.waitForReadyRead(5000))
                address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString& name : std::as_const(connections_))
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool running() const { return !address_.isEmpty(); }
    // For DBUS_SESSION_BUS_ADDRESS of a program started on this bus.
    const QString& address() const { return address_; }

    // A new connection to this bus (a peer of its own, with its own unique name).
    QDBusConnection connect()
    {
        static int made = 0;
        const QString name = QStringLiteral("private-bus-%1").arg(++made);
        connections_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

// A peer on a bus that answers from a thread of its own, so code under test
// may wait for its answers on the main thread. It owns what it serves and
// deletes it in that thread when it goes.
class ServingPeer {
public:
    explicit ServingPeer(PrivateBus& bus) : ServingPeer(bus.connect()) {}
    // On a connection made elsewhere (a bus the test started itself).
    explicit ServingPeer(QDBusConnection connection) : bus(std::move(connection))
    {
        anchor_.moveToThread(&thread_);
        thread_.start();
    }
    ~ServingPeer()
    {
        QMetaObject::invokeMethod(
            &anchor_,
            [this] {
                for (auto object = served_.rbegin(); object != served_.rend(); ++object)
                    delete *object;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    ServingPeer(const ServingPeer&) = delete;
    ServingPeer& operator=(const ServingPeer&) = delete;

    // Serves `object` at `path`, under the well-known name when one is
    // given; the object, or null when the bus refused.
    template <class T>
    T* serve(T* object, const QString& path, const QString& name = {})
    {
        served_ << object;
        object->moveToThread(&thread_);
        // Registered from its thread: the bus gives it helpers of its own.
        bool registered = false;
        QMetaObject::invokeMethod(
            &anchor_,
            [&] {
                registered = bus.registerObject(path, object,
                                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
            },
            Qt::BlockingQueuedConnection);
        return registered && (name.isEmpty() || bus.registerService(name)) ? object : nullptr;
    }

    QDBusConnection bus;

private:
    QThread thread_;
    QObject anchor_;
    QList<QObject*> served_;
};

} // namespace vantrel::test
