/*
 * Declares a final Notifier subclass for the session bus, built with an optional QObject parent,
 * that overrides permission requests, status queries, category setup and posting.
 */
#pragma once

#include "platform/Notifier.h"

namespace vantrel {

// org.freedesktop.Notifications on the session bus.
class DBusNotifier final : public Notifier {
    Q_OBJECT

public:
    explicit DBusNotifier(QObject* parent = nullptr);

    void requestPermission() override;
    int authorizationStatus() const override;
    void setCategories(const QList<NotificationCategory>& categories) override;
    void post(const NotificationRequest& request) override;
};

} // namespace vantrel
