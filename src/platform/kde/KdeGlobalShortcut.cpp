/*
 * Binds one combination to a single action in KDE's kglobalaccel service and turns that action's
 * presses into activated(). Each setKeys call, and each change of the service's owner, runs apply.
 * apply registers the action, asks for the combination and sets the state from the answer. A
 * generation counter drops answers to earlier calls. The service's unique owner is read at
 * construction and followed by the watcher; it gates both the binding and the presses, and with no
 * owner a non-empty combination is Unsupported.
 */
#include "platform/kde/KdeGlobalShortcut.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace vantrel {

namespace {
const QString service = QStringLiteral("org.kde.kglobalaccel");
const QString path = QStringLiteral("/kglobalaccel");
const QString interface = QStringLiteral("org.kde.KGlobalAccel");

// Set now, replacing what was stored, and not taken from the stored
// configuration at the next start.
constexpr uint setPresentNoAutoloading = 0x2 | 0x4;

// Builds, without sending, a call to the service's interface; callers send it with asyncCall.
QDBusMessage call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

// The action's identity as sent to kglobalaccel: component and action ids first, then their
// display names. The same list goes to both doRegister and setShortcut.
QStringList actionId()
{
    return {QString::fromLatin1(KdeGlobalShortcut::component), QString::fromLatin1(KdeGlobalShortcut::action),
            QStringLiteral("Vantrel"),
            //: The shortcut's name in the desktop's shortcut settings.
            QCoreApplication::translate("KdeGlobalShortcut", "Open or close the panel")};
}
} // namespace

bool KdeGlobalShortcut::offered(QDBusConnection bus)
{
    // Asks the bus daemon synchronously; a disconnected bus gives false without asking.
    return bus.isConnected() && bus.interface()->isServiceRegistered(service).value();
}

KdeGlobalShortcut::KdeGlobalShortcut(QDBusConnection bus, QObject* parent)
    : GlobalShortcut(parent), bus_(std::move(bus)), watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // A restarted service reads its stored shortcuts, not ours.
                owner_ = newOwner;
                apply();
            });
    // From any sender: the slot keeps only what the service's owner says.
    bus_.connect(QString(), QString(), QStringLiteral("org.kde.kglobalaccel.Component"),
                 QStringLiteral("globalShortcutPressed"), this,
                 SLOT(pressed(QString, QString, qlonglong, QDBusMessage)));
    // Empty when the service is not running; apply then reports Unsupported until the watcher sees
    // it start.
    owner_ = bus_.interface()->serviceOwner(service).value();
}

void KdeGlobalShortcut::setKeys(const QKeySequence& keys)
{
    keys_ = keys;
    apply();
}

void KdeGlobalShortcut::apply()
{
    // Taken before any early return, so even the no-owner path makes a setShortcut reply still in
    // flight stale.
    const int generation = ++generation_;
    if (owner_.isEmpty()) {
        setState(keys_.isEmpty() ? State::Off : State::Unsupported);
        return;
    }
    // Registered first, so the service knows the action's names.
    bus_.asyncCall(call(QStringLiteral("doRegister"), {actionId()}));
    // Only the first chord of the sequence is sent: for Ctrl+Alt+P, Ctrl+X just Ctrl+Alt+P's
    // combined int goes out. An empty sequence sends 0 instead.
    const QList<int> wanted{keys_.isEmpty() ? 0 : keys_[0].toCombined()};
    setState(keys_.isEmpty() ? State::Off : State::Waiting);
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call(QStringLiteral("setShortcut"),
                            {actionId(), QVariant::fromValue(wanted), setPresentNoAutoloading})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation, wanted](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QList<int>> reply = *w;
        // A newer apply, or an emptied combination, makes this answer stale; for the latter Off
        // was already set.
        if (generation != generation_ || keys_.isEmpty())
            return;
        const QString text = keys_.toString(QKeySequence::PortableText);
        if (reply.isError()) {
            SystemLog::write(QStringLiteral("Global shortcut: KDE's global accelerators failed: ")
                             + reply.error().message());
            setState(State::Refused);
        } else if (reply.value().value(0) != wanted.constFirst()) {
            // The service hands back what it gave the action: not ours when
            // another action has it.
            SystemLog::write(QStringLiteral("Global shortcut ") + text
                             + QStringLiteral(" is taken by another program"));
            setState(State::Taken);
        } else {
            setState(State::Active);
        }
    });
}

void KdeGlobalShortcut::pressed(const QString& componentUnique, const QString& actionUnique, qlonglong,
                                const QDBusMessage& message)
{
    if (owner_.isEmpty() || message.service() != owner_ || state() != State::Active)
        return;
    if (componentUnique == QLatin1String(component) && actionUnique == QLatin1String(action))
        Q_EMIT activated();
}

} // namespace vantrel
