/*
 * Follows the owner of one well-known bus name. It asks the bus once at construction, then updates
 * from the watcher's owner-change signal, and emits ownerChanged only when the owner really
 * differs.
 */
#include "platform/dbus/BusNameOwner.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace vantrel {

BusNameOwner::BusNameOwner(QDBusConnection bus, QString name, QObject* parent)
    : QObject(parent), watcher_(name, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    if (!bus.isConnected() || !bus.interface())
        return;
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { setOwner(newOwner); });
    // Asked once (the bus itself answers at once); the watcher tells every change after.
    owner_ = bus.interface()->serviceOwner(name).value();
}

bool BusNameOwner::sent(const QDBusMessage& message) const
{
    // With no owner, nothing counts as sent, not even a message whose sender is also empty.
    return !owner_.isEmpty() && message.service() == owner_;
}

void BusNameOwner::setOwner(const QString& owner)
{
    if (owner == owner_)
        return;
    owner_ = owner;
    Q_EMIT ownerChanged(owner_);
}

} // namespace vantrel
