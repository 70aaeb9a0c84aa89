/*
 * Asks a desktop service on the session bus for the idle time with one blocking call bounded by
 * answerTimeoutMs, and turns the millisecond answer into seconds. Any failure answers 0 s.
 * failing_ lets only the change into failure and the change back out of it reach the log.
 */
#include "platform/dbus/BusIdleMonitor.h"

#include "platform/SystemLog.h"

#include <QDBusMessage>

namespace vantrel {

BusIdleMonitor::BusIdleMonitor(QDBusConnection bus, QString service, QString path, QString interface, QString method)
    : bus_(std::move(bus)), service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface)),
      method_(std::move(method))
{
}

double BusIdleMonitor::secondsSinceLastInput()
{
    QString error;
    qulonglong milliseconds = 0;
    if (!bus_.isConnected()) {
        error = QStringLiteral("no session bus");
    } else {
        const QDBusMessage reply = bus_.call(QDBusMessage::createMethodCall(service_, path_, interface_, method_),
                                             QDBus::Block, answerTimeoutMs);
        bool number = false;
        // Only a reply with a first argument is converted; an empty reply leaves number false and
        // so counts as not a number.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            milliseconds = reply.arguments().constFirst().toULongLong(&number);
        // An error reply is named by its message, or by its error name when the message is empty.
        if (reply.type() == QDBusMessage::ErrorMessage)
            error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        else if (!number)
            error = QStringLiteral("an answer that is not a number");
    }
    if (!error.isEmpty()) {
        if (!std::exchange(failing_, true))
            SystemLog::write(QStringLiteral("Idle time from ") + service_ + QStringLiteral(" unavailable: ") + error +
                             QStringLiteral("; the user is taken to be active"));
        return 0;
    }
    // The flag is set back on the first good answer after a failure, so the next failure is logged
    // again.
    if (std::exchange(failing_, false))
        SystemLog::write(QStringLiteral("Idle time from ") + service_ + QStringLiteral(" answers again"));
    // For example, 4250 ms becomes 4.25 s.
    return double(milliseconds) / 1000.0;
}

MutterIdleMonitor::MutterIdleMonitor(QDBusConnection bus)
    : BusIdleMonitor(std::move(bus), QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                     QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                     QStringLiteral("GetIdletime"))
{
}

KdeIdleMonitor::KdeIdleMonitor(QDBusConnection bus)
    : BusIdleMonitor(std::move(bus), QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
                     QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"))
{
}

} // namespace vantrel
