/*
 * Reports the screen being locked or unlocked as lockedChanged, from up to three sources at once.
 * These are logind's Lock and Unlock signals on the system bus for this session, and ActiveChanged
 * from the freedesktop and GNOME screen savers on the session bus. Each source that cannot be
 * reached is logged and skipped. The sources are not merged: each signal is passed on as it comes.
 */
#include "platform/dbus/LockMonitor.h"

#include "platform/SystemLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <unistd.h>

namespace vantrel {

namespace {

const QString logind = QStringLiteral("org.freedesktop.login1");

// Whether someone owns the name now or the bus can start it.
bool serviceExists(const QDBusConnection& bus, const QString& service)
{
    QDBusConnectionInterface* names = bus.interface();
    if (!names)
        return false;
    // A service that is not running but can be started by the bus still counts.
    if (names->isServiceRegistered(service).value())
        return true;
    return names->activatableServiceNames().value().contains(service);
}

} // namespace

LockMonitor::LockMonitor(QObject* parent) : QObject(parent)
{
    watchLogind();
    watchScreenSaver(QStringLiteral("org.freedesktop.ScreenSaver"),
                     {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")});
    watchScreenSaver(QStringLiteral("org.gnome.ScreenSaver"), {QStringLiteral("/org/gnome/ScreenSaver")});
}

void LockMonitor::watchLogind()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        SystemLog::write(QStringLiteral("Screen lock from logind unavailable: no system bus"));
        return;
    }
    // The session the desktop started us in; else the one this process belongs to.
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    QDBusMessage call = QDBusMessage::createMethodCall(
        logind, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        sessionId.isEmpty() ? QStringLiteral("GetSessionByPID") : QStringLiteral("GetSession"));
    if (sessionId.isEmpty())
        call << uint(::getpid());
    else
        call << sessionId;
    // The one blocking call here is bounded to 2000 ms; a missing session or no answer ends in the
    // log line below.
    const QDBusReply<QDBusObjectPath> session = bus.call(call, QDBus::Block, 2000);
    if (!session.isValid()) {
        SystemLog::write(QStringLiteral("Screen lock from logind unavailable: ") + session.error().message());
        return;
    }
    const QString path = session.value().path();
    const QString interface = QStringLiteral("org.freedesktop.login1.Session");
    // Signals are matched on logind's name and this session's object path, so other sessions'
    // locks are not heard.
    bus.connect(logind, path, interface, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    bus.connect(logind, path, interface, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
}

void LockMonitor::watchScreenSaver(const QString& service, const QStringList& paths)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Checked once at construction, so a screen saver that appears later is not watched.
    if (!bus.isConnected() || !serviceExists(bus, service)) {
        SystemLog::write(QStringLiteral("Screen lock from ") + service + QStringLiteral(" unavailable: no such service"));
        return;
    }
    // Only the name's owner is heard, whichever object it announces from.
    for (const QString& path : paths)
        bus.connect(service, path, service, QStringLiteral("ActiveChanged"), this,
                    SLOT(screenSaverActiveChanged(bool)));
}

void LockMonitor::sessionLocked()
{
    Q_EMIT lockedChanged(true);
}

void LockMonitor::sessionUnlocked()
{
    Q_EMIT lockedChanged(false);
}

void LockMonitor::screenSaverActiveChanged(bool active)
{
    // A screen saver going active is taken as locked, and going inactive as unlocked.
    Q_EMIT lockedChanged(active);
}

} // namespace vantrel
