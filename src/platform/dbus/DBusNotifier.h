#pragma once

#include "platform/Notifier.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QSet>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace vantrel {

// org.freedesktop.Notifications on the session bus. Posts go out one at a
// time and asynchronously, so a repeated identifier always finds the id of
// the notification it replaces and the UI never waits for the server.
class DBusNotifier final : public Notifier {
    Q_OBJECT

public:
    explicit DBusNotifier(QObject* parent = nullptr);

    void requestPermission() override;
    int authorizationStatus() const override;
    void addCategories(const QList<NotificationCategory>& categories) override;
    void post(const NotificationRequest& request, PostAnswer answer = {}) override;
    void withdraw(const QString& identifier) override;

private Q_SLOTS:
    void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message);
    void notificationClosed(uint id, uint reason, const QDBusMessage& message);

private:
    enum class Capabilities { Unknown, Asking, WithActions, WithoutActions };

    struct Pending {
        NotificationRequest request;
        PostAnswer answer;
    };
    struct Shown {
        QString identifier;
        QVariantMap userInfo;
        QString category;
    };

    void setOwner(const QString& owner);
    void askCapabilities();
    void capabilitiesAnswered(QDBusPendingCallWatcher* call, int query);
    bool wantsButtons(const NotificationRequest& request) const;
    void sendNext();
    void notifyAnswered(QDBusPendingCallWatcher* call, const Pending& post);
    void forget(uint id);
    void close(uint id);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QString owner_; // unique name of the server, empty when there is none
    Capabilities capabilities_ = Capabilities::Unknown;
    int capabilityQuery_ = 0; // only the latest query's answer counts
    QHash<QString, QList<NotificationAction>> categories_;
    QList<Pending> queue_;
    // Withdrawn while their Notify was on its way: closed once numbered.
    QSet<QString> withdrawing_;
    bool sending_ = false;
    QHash<QString, uint> idByIdentifier_;
    QHash<uint, Shown> shown_; // by server id; userInfo never leaves the process
};

} // namespace vantrel
