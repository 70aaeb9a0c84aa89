/*
 * Holds one global shortcut through the desktop portal's session-and-request protocol. Each
 * setKeys call or portal restart runs start, which closes any old session and, given keys and an
 * owner, sends CreateSession. Its Response yields the session path, and bind then sends
 * BindShortcuts, whose Response makes the state Active. step_ names the request in flight and
 * pendingRequest_ its object path, so only that Response from the portal's owner advances the
 * sequence. Activated counts only for the bound session and id while Active, and the destructor
 * closes the session.
 */
#include "platform/portal/PortalGlobalShortcut.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <utility>

namespace {

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Written as a structure (s a{sv}), so a QList of these marshals as a(sa{sv}).
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

// The reverse of the operator above; qDBusRegisterMetaType needs both directions.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

// Lets QVariant hold a PortalShortcut; the constructor's qDBusRegisterMetaType calls build on
// this.
Q_DECLARE_METATYPE(PortalShortcut)

namespace vantrel {

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

// The portal names a session by a path, some versions as a string.
QString pathText(const QVariant& value)
{
    // Only a value whose type is exactly QDBusObjectPath is read as a path. Any other value, such
    // as a plain string, goes through toString, which gives an empty string for a type it cannot
    // convert.
    return value.canConvert<QDBusObjectPath>() && value.metaType() == QMetaType::fromType<QDBusObjectPath>()
               ? value.value<QDBusObjectPath>().path()
               : value.toString();
}
} // namespace

bool PortalGlobalShortcut::offered(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // Reads the interface's version property through the standard Properties interface.
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << interface << QStringLiteral("version");
    // Once at start; a portal that is not there answers at once.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Get's reply wraps the value in a variant. A missing or non-numeric version reads as 0, and
    // so counts as not offered.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 1;
}

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, QObject* parent)
    : GlobalShortcut(parent), bus_(std::move(bus)), watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Registered here, before bind ever marshals a PortalShortcut list.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &PortalGlobalShortcut::ownerChanged);
    // From any sender and any request object: the slots keep only what the
    // portal's owner says about the request awaited.
    bus_.connect(QString(), QString(), requestInterface, QStringLiteral("Response"), this,
                 SLOT(requestAnswered(uint, QVariantMap, QDBusMessage)));
    bus_.connect(QString(), path, interface, QStringLiteral("Activated"), this,
                 SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap, QDBusMessage)));
    // Empty when no portal runs; start then reports Unsupported for any non-empty combination.
    owner_ = bus_.interface()->serviceOwner(service).value();
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    // Asks the portal to close the session without waiting for its answer.
    closeSession();
}

void PortalGlobalShortcut::setKeys(const QKeySequence& keys)
{
    keys_ = keys;
    start();
}

void PortalGlobalShortcut::start()
{
    // A session holds its shortcuts for good: a new combination needs a new one.
    closeSession();
    // Clearing pendingRequest_ makes the old request's Response match nothing.
    step_ = Step::None;
    pendingRequest_.clear();
    if (keys_.isEmpty()) {
        setState(State::Off);
        return;
    }
    if (owner_.isEmpty()) {
        setState(State::Unsupported);
        return;
    }
    setState(State::Waiting);
    createSession();
}

void PortalGlobalShortcut::ownerChanged(const QString&, const QString&, const QString& newOwner)
{
    // A restarted portal has forgotten the session.
    owner_ = newOwner;
    // Dropped without Close, since the new owner has no such session; start's closeSession then
    // does nothing.
    session_.clear();
    start();
}

void PortalGlobalShortcut::createSession()
{
    // Each request gets a fresh token, such as vantrel1 here and vantrel2 for the bind that
    // follows, so request paths do not repeat within this object.
    const QString token = QStringLiteral("vantrel%1").arg(++tokens_);
    request(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), token}}},
            token, Step::CreatingSession);
}

void PortalGlobalShortcut::bind()
{
    const KeyChord chord = KeyChord::of(keys_);
    //: The shortcut's name in the desktop's shortcut settings.
    const QString description = QCoreApplication::translate("PortalGlobalShortcut", "Open or close the Vantrel panel");
    QVariantMap properties{{QStringLiteral("description"), description}};
    // preferred_trigger is sent only when the chord has a portal form; otherwise only the
    // description goes out.
    if (const QString trigger = chord.portalTrigger(); !trigger.isEmpty())
        properties.insert(QStringLiteral("preferred_trigger"), trigger);
    const QList<PortalShortcut> shortcuts{{QString::fromLatin1(shortcutId), properties}};
    const QString token = QStringLiteral("vantrel%1").arg(++tokens_);
    // The arguments are the session, the one shortcut, an empty parent window string, and options
    // carrying the handle token.
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString(),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, Step::Binding);
}

void PortalGlobalShortcut::request(const QString& method, const QVariantList& arguments, const QString& token,
                                   Step step)
{
    QDBusMessage message = call(method);
    message.setArguments(arguments);
    // The portal answers with the request object at once and its Response
    // later; the object's path is known from the token before either comes.
    step_ = step;
    // The path is predicted before the call, so a Response that arrives ahead of the method reply
    // is still recognised. For base service :1.42 and token vantrel3 it is
    // /org/freedesktop/portal/desktop/request/1_42/vantrel3.
    pendingRequest_ = QStringLiteral("/org/freedesktop/portal/desktop/request/")
                      + bus_.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_')) + QLatin1Char('/')
                      + token;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, step, method](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (step_ != step)
            return; // started again meanwhile
        // A failed call ends the sequence: step_ returns to None and the state becomes Refused.
        if (reply.isError()) {
            SystemLog::write(QStringLiteral("Global shortcut: the desktop portal's ") + method
                             + QStringLiteral(" failed: ") + reply.error().message());
            step_ = Step::None;
            setState(State::Refused);
            return;
        }
        // The portal's returned path replaces the predicted one, in case the two differ.
        pendingRequest_ = reply.value().path();
    });
}

void PortalGlobalShortcut::requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    // Every Request object's Response reaches this slot, so besides the sender, the path must be
    // the awaited request.
    if (owner_.isEmpty() || message.service() != owner_ || message.path() != pendingRequest_)
        return;
    pendingRequest_.clear();
    // step_ returns to None before branching; bind sets it again for the next request.
    const Step step = std::exchange(step_, Step::None);
    if (response != 0) {
        // 1: the user said no in the desktop's dialog; 2: it failed.
        SystemLog::write(QStringLiteral("Global shortcut: the desktop portal declined it"));
        setState(State::Refused);
        return;
    }
    if (step == Step::CreatingSession) {
        // Takes the session path from the results, then binds at once within the same sequence.
        session_ = pathText(results.value(QStringLiteral("session_handle")));
        bind();
    } else if (step == Step::Binding) {
        setState(State::Active);
    }
}

void PortalGlobalShortcut::shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                             const QVariantMap&, const QDBusMessage& message)
{
    if (owner_.isEmpty() || message.service() != owner_)
        return;
    // Only presses of the bound session and id count, and only once binding has succeeded.
    if (state() == State::Active && session.path() == session_ && id == QLatin1String(shortcutId))
        Q_EMIT activated();
}

void PortalGlobalShortcut::closeSession()
{
    // There is nothing to close before CreateSession has answered, or after ownerChanged has
    // dropped the session.
    if (session_.isEmpty())
        return;
    bus_.asyncCall(QDBusMessage::createMethodCall(service, session_, QStringLiteral("org.freedesktop.portal.Session"),
                                                  QStringLiteral("Close")));
    // Cleared right away; the answer to Close is not awaited.
    session_.clear();
}

} // namespace vantrel
