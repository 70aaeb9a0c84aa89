/*
 * Shows notifications through the freedesktop notification server on the session bus and reports
 * button presses back as answered. post() appends to a queue, and sendNext() sends one Notify at a
 * time. The reply gives the server's id, which is kept per identifier for replacing and
 * withdrawing, and in shown_ for mapping the server's signals back to requests. Posts that want
 * buttons wait until the server has said whether it shows actions. A change of server owner drops
 * every id and the known capabilities, since they belonged to the old server.
 */
#include "platform/dbus/DBusNotifier.h"

#include "platform/SystemLog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vantrel {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString appId = QStringLiteral("org.vantrel.Vantrel");

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}
} // namespace

DBusNotifier::DBusNotifier(QObject* parent)
    : Notifier(parent), bus_(QDBusConnection::sessionBus()),
      watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    if (!bus_.isConnected())
        return;
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &DBusNotifier::ownerChanged);
    // From any sender: the slots themselves keep only what the server's owner says.
    bus_.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString, QDBusMessage)));
    bus_.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint, QDBusMessage)));
    // Asked once (the bus itself answers at once); the watcher tells every change after.
    setOwner(bus_.interface()->serviceOwner(service).value());
}

void DBusNotifier::requestPermission()
{
    // Nothing to grant on this desktop; ask the server again what it can show.
    if (!owner_.isEmpty())
        askCapabilities();
}

int DBusNotifier::authorizationStatus() const
{
    // Authorized whenever a server holds the name; there is no per-application grant to ask for.
    return owner_.isEmpty() ? NotDetermined : Authorized;
}

void DBusNotifier::addCategories(const QList<NotificationCategory>& categories)
{
    for (const auto& category : categories)
        categories_.insert(category.id, category.actions);
}

void DBusNotifier::post(const NotificationRequest& request, PostAnswer answer)
{
    if (!bus_.isConnected()) {
        const QString error = QStringLiteral("no session bus");
        SystemLog::write(QStringLiteral("Notification failed: ") + error);
        if (answer)
            answer(false, error);
        return;
    }
    // Posted again: the earlier one in flight is replaced, not withdrawn.
    withdrawing_.remove(request.identifier);
    queue_.append(Pending{request, std::move(answer)});
    sendNext();
}

void DBusNotifier::ownerChanged(const QString&, const QString&, const QString& newOwner)
{
    setOwner(newOwner);
}

void DBusNotifier::setOwner(const QString& owner)
{
    if (owner == owner_)
        return;
    owner_ = owner;
    // Ids and capabilities are the old server's; a new one starts afresh.
    idByIdentifier_.clear();
    shown_.clear();
    capabilities_ = Capabilities::Unknown;
    // Bumping the counter voids any GetCapabilities answer still on its way from the old server.
    ++capabilityQuery_;
    if (!owner_.isEmpty())
        askCapabilities();
    sendNext();
}

void DBusNotifier::askCapabilities()
{
    capabilities_ = Capabilities::Asking;
    // Each query gets a new number, and capabilitiesAnswered drops any answer whose number is no
    // longer the latest.
    const int query = ++capabilityQuery_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, query](QDBusPendingCallWatcher* finished) { capabilitiesAnswered(finished, query); });
}

void DBusNotifier::capabilitiesAnswered(QDBusPendingCallWatcher* watcher, int query)
{
    watcher->deleteLater();
    if (query != capabilityQuery_)
        return;
    const QDBusPendingReply<QStringList> reply = *watcher;
    // A server that cannot say is taken to show no buttons.
    capabilities_ = !reply.isError() && reply.value().contains(QStringLiteral("actions"))
        ? Capabilities::WithActions
        : Capabilities::WithoutActions;
    sendNext();
}

bool DBusNotifier::wantsButtons(const NotificationRequest& request) const
{
    // Buttons are wanted only for a category that was registered with at least one action.
    return !request.category.isEmpty() && !categories_.value(request.category).isEmpty();
}

// One Notify at a time: a repeated identifier needs the id the earlier one got.
void DBusNotifier::sendNext()
{
    if (sending_ || queue_.isEmpty())
        return;
    // Only posts with buttons wait for the capabilities, but the queue keeps its order, so the
    // posts behind one also wait.
    if (wantsButtons(queue_.first().request)) {
        if (capabilities_ == Capabilities::Unknown)
            askCapabilities();
        if (capabilities_ == Capabilities::Asking)
            return;
    }
    const Pending post = queue_.takeFirst();
    const NotificationRequest& request = post.request;

    QStringList actions;
    // Actions go as a flat list of id and title pairs; a server without actions gets none, and the
    // notification shows without buttons.
    if (capabilities_ == Capabilities::WithActions && wantsButtons(request)) {
        for (const auto& action : categories_.value(request.category))
            actions << action.id << action.title;
    }
    QVariantMap hints{{QStringLiteral("desktop-entry"), appId}};
    if (request.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    // An id of 0 asks the server for a new notification; a known identifier replaces the one it
    // showed before.
    const uint replaces = request.identifier.isEmpty() ? 0 : idByIdentifier_.value(request.identifier, 0);

    QDBusMessage message = call(QStringLiteral("Notify"));
    // The final -1 leaves the expiry time to the server.
    message.setArguments({QStringLiteral("Vantrel"), replaces, appId, request.title, request.body, actions, hints,
                          -1});
    // Set before the call, so posts arriving meanwhile only queue; notifyAnswered clears it and
    // sends the next one.
    sending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, post](QDBusPendingCallWatcher* finished) { notifyAnswered(finished, post); });
}

void DBusNotifier::notifyAnswered(QDBusPendingCallWatcher* watcher, const Pending& post)
{
    watcher->deleteLater();
    sending_ = false;
    const NotificationRequest& request = post.request;
    const QDBusPendingReply<uint> reply = *watcher;
    QString error;
    if (reply.isError()) {
        error = reply.error().message().isEmpty() ? reply.error().name() : reply.error().message();
        SystemLog::write(QStringLiteral("Notification failed: ") + error);
    } else if (reply.reply().service() == owner_) {
        // A reply from a server that has since gone names nothing we can answer.
        const uint id = reply.value();
        if (!request.identifier.isEmpty()) {
            const uint previous = idByIdentifier_.value(request.identifier, 0);
            // When the server gives a new id for the same identifier, the old id is left behind,
            // so its entry is dropped from shown_.
            if (previous != 0 && previous != id)
                shown_.remove(previous);
            idByIdentifier_.insert(request.identifier, id);
        }
        shown_.insert(id, Shown{request.identifier, request.userInfo, request.category});
        if (withdrawing_.remove(request.identifier))
            close(id);
    }
    // The answer runs on both error and success, and a reply from a server that is no longer the
    // owner counts as success.
    if (post.answer)
        post.answer(!reply.isError(), error);
    sendNext();
}

void DBusNotifier::actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message)
{
    // Any connection can send this signal; only the server's own counts.
    if (owner_.isEmpty() || message.service() != owner_)
        return;
    const auto it = shown_.constFind(id);
    if (it == shown_.cend())
        return; // another application's notification
    // Hands back the identifier, action key, userInfo and category recorded when the post got its
    // id.
    Q_EMIT answered(NotificationAnswer{it->identifier, actionKey, it->userInfo, it->category});
}

void DBusNotifier::notificationClosed(uint id, uint, const QDBusMessage& message)
{
    if (owner_.isEmpty() || message.service() != owner_)
        return;
    // Closed by the server for any reason: the id and its identifier mapping are forgotten.
    forget(id);
}

void DBusNotifier::withdraw(const QString& identifier)
{
    if (identifier.isEmpty())
        return;
    // Not sent yet: never shown.
    for (qsizetype i = queue_.size() - 1; i >= 0; --i) {
        if (queue_[i].request.identifier != identifier)
            continue;
        const Pending dropped = queue_.takeAt(i);
        if (dropped.answer)
            dropped.answer(false, QStringLiteral("withdrawn before it was shown"));
    }
    // The Notify in flight may be this identifier's, so the identifier is marked and
    // notifyAnswered closes it once the server gives it an id.
    if (sending_)
        withdrawing_.insert(identifier);
    if (const uint id = idByIdentifier_.value(identifier, 0))
        close(id);
}

void DBusNotifier::close(uint id)
{
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message.setArguments({id});
    // Fire and forget: the reply is not awaited, and the id is forgotten at once.
    bus_.asyncCall(message);
    forget(id);
}

void DBusNotifier::forget(uint id)
{
    const auto it = shown_.find(id);
    if (it == shown_.end())
        return;
    // The identifier mapping is removed only while it still points at this id, so a newer
    // notification under the same identifier keeps its entry.
    if (!it->identifier.isEmpty() && idByIdentifier_.value(it->identifier) == id)
        idByIdentifier_.remove(it->identifier);
    shown_.erase(it);
}

} // namespace vantrel
