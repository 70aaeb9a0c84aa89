/*
 * Defines the session-bus Notifier's constructor and overrides; authorizationStatus answers
 * NotDetermined.
 */
#include "platform/DBusNotifier.h"

namespace vantrel {

DBusNotifier::DBusNotifier(QObject* parent) : Notifier(parent) {}

void DBusNotifier::requestPermission() {}

int DBusNotifier::authorizationStatus() const
{
    return NotDetermined;
}

void DBusNotifier::setCategories(const QList<NotificationCategory>&) {}

void DBusNotifier::post(const NotificationRequest&) {}

} // namespace vantrel
