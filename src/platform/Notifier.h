#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace vantrel {

// A button on a notification.
struct NotificationAction {
    QString id;    // "HYDRATION_LOG"
    QString title; // "Log a glass"
    bool operator==(const NotificationAction&) const = default;
};

// A named set of buttons that notifications can carry.
struct NotificationCategory {
    QString id; // "HYDRATION"
    QList<NotificationAction> actions;
    bool operator==(const NotificationCategory&) const = default;
};

struct NotificationRequest {
    // A repeated identifier replaces the notification posted earlier with it.
    QString identifier;
    QString title;
    QString body;
    QString category; // empty: no buttons
    QVariantMap userInfo;
    bool sound = true;
};

// What the user did with a notification.
struct NotificationAnswer {
    static constexpr const char* defaultAction = "default"; // a click on the body
    QString identifier;
    QString actionId;
    QVariantMap userInfo;
    QString category; // of the notification answered
};

// Local notifications with action buttons.
class Notifier : public QObject {
    Q_OBJECT

public:
    // As the platforms number it: 0 not determined, 1 denied, 2 authorized.
    enum Authorization { NotDetermined = 0, Denied = 1, Authorized = 2 };

    using QObject::QObject;

    virtual void requestPermission() = 0;
    virtual int authorizationStatus() const = 0;
    // Adds button sets to those known; one with a known id replaces it.
    virtual void addCategories(const QList<NotificationCategory>& categories) = 0;
    // What the notification server said to a post: whether it took the
    // notification and, when not, why.
    using PostAnswer = std::function<void(bool delivered, const QString& error)>;

    // Fails quietly (with a log line) when nothing can show it. The answer
    // comes later, once the server has replied.
    virtual void post(const NotificationRequest& request, PostAnswer answer = {}) = 0;
    // Takes the notification posted with this identifier off the screen, once
    // what it asked has been settled elsewhere; nothing when none shows.
    virtual void withdraw(const QString& identifier) = 0;

Q_SIGNALS:
    void answered(const vantrel::NotificationAnswer& answer);
};

} // namespace vantrel
