#pragma once

#include "platform/Notifier.h"
#include "platform/Sound.h"

#include <QStringList>

namespace vantrel::test {

class FakeNotifier final : public Notifier {
public:
    void requestPermission() override { ++permissionRequests; }
    int authorizationStatus() const override { return Authorized; }
    void setCategories(const QList<NotificationCategory>& c) override { categories = c; }
    void post(const NotificationRequest& request) override { posted << request; }

    int permissionRequests = 0;
    QList<NotificationCategory> categories;
    QList<NotificationRequest> posted;
};

class FakeSound final : public Sound {
public:
    void play(const QString& name) override { played << name; }
    QStringList played;
};

} // namespace vantrel::test
