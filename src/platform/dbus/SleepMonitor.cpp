#include "platform/dbus/SleepMonitor.h"

#include <QDBusConnection>

namespace vantrel {

SleepMonitor::SleepMonitor(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(prepareForSleep(bool)));
    }
}

void SleepMonitor::prepareForSleep(bool goingToSleep)
{
    if (goingToSleep)
        Q_EMIT this->goingToSleep();
    else
        Q_EMIT woke();
}

} // namespace vantrel
