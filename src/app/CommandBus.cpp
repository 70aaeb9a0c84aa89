/*
 * Serves declared commands as virtual D-Bus objects. The constructor merges the application's
 * methods with every feature command into methods_ and records each feature that has commands.
 * serveOn registers this one object at the flat path and at each feature's path. Both introspect
 * and handleMessage resolve a path through featureAt and methodsOf. handleMessage checks
 * interface, method, caller, signature and declared refusal in that order, then either calls start
 * at once or queues run on gate_. Replies from both routes are shaped by busReply and sent by
 * send.
 */
#include "app/CommandBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <unistd.h>

namespace vantrel {

namespace {

QString flatPath()
{
    return QString::fromLatin1(CommandBus::path);
}

// A command's reply as the bus carries it: the declared type, even for an
// answer without a value.
BusCallGate::Reply busReply(const CommandReply& reply, QMetaType answer)
{
    // An error carries no value. Its name comes from errorName, so any kind without its own name
    // becomes Failed.
    if (!reply.ok())
        return {std::nullopt, CommandBus::errorName(reply.error), reply.message};
    // An invalid type means the method answers nothing, so the reply has no arguments.
    // handleMessage passes an empty type for refusals, which the check above has already returned
    // for.
    if (!answer.isValid())
        return {};
    QVariant value = reply.value;
    // The value is converted in place to the method's declared reply type before it goes on the
    // bus.
    value.convert(answer);
    return {value, {}, {}};
}

void send(const QDBusConnection& connection, const QDBusMessage& call, const BusCallGate::Reply& reply)
{
    // An error name wins over a value, and a missing value gives an empty reply.
    connection.send(!reply.errorName.isEmpty() ? call.createErrorReply(reply.errorName, reply.errorMessage)
                    : reply.value            ? call.createReply(*reply.value)
                                             : call.createReply());
}

// One method's part of an interface's introspection.
QString methodXml(const FeatureCommand& command)
{
    // Values are HTML-escaped so that quotes or angle brackets in a summary stay valid inside the
    // XML attribute.
    const auto annotation = [](const QString& indent, const QString& name, const QString& value) {
        return QStringLiteral("%1<annotation name=\"%2\" value=\"%3\"/>\n").arg(indent, name, value.toHtmlEscaped());
    };
    const QString prefix = QString::fromLatin1(CommandBus::name) + u'.';
    QString xml = QStringLiteral("    <method name=\"%1\">\n").arg(command.name);
    if (!command.summary.isEmpty())
        xml += annotation(QStringLiteral("      "), prefix + QStringLiteral("Summary"), command.summary);
    QStringList errors;
    // Any method with arguments can be refused by the declared check, so InvalidArgument is listed
    // first. Names already listed are skipped.
    if (!command.arguments.isEmpty())
        errors << CommandBus::errorName(CommandReply::Error::InvalidArgument);
    for (const CommandReply::Error error : command.errors)
        if (const QString name = CommandBus::errorName(error); !errors.contains(name))
            errors << name;
    if (!errors.isEmpty())
        xml += annotation(QStringLiteral("      "), prefix + QStringLiteral("Errors"), errors.join(u' '));
    for (const CommandArgument& argument : command.arguments) {
        // Only whole-number arguments narrower than the full 32-bit range get a Range annotation,
        // for example least 0 and most 10 gives "0..10". Such an arg element stays open for its
        // child and is closed after it; other args are self-closing.
        const bool ranged = argument.type == CommandArgument::Type::Whole
                            && (argument.least > INT32_MIN || argument.most < INT32_MAX);
        xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"in\"%3>\n")
                   .arg(argument.name, argument.busType(), ranged ? QString() : QStringLiteral("/"));
        if (ranged)
            xml += annotation(QStringLiteral("        "), prefix + QStringLiteral("Range"),
                              QStringLiteral("%1..%2").arg(argument.least).arg(argument.most))
                   + QStringLiteral("      </arg>\n");
    }
    // A method with an empty reply signature declares no out argument.
    if (const QString out = command.replySignature(); !out.isEmpty()) {
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"out\"/>\n").arg(out);
        // What Qt's own tools need to read a map back.
        if (command.reply == CommandReplyType::Map)
            xml += annotation(QStringLiteral("      "), QStringLiteral("org.qtproject.QtDBus.QtTypeName.Out0"),
                              QStringLiteral("QVariantMap"));
    }
    return xml + QStringLiteral("    </method>\n");
}

} // namespace

CommandBus::CommandBus(const FeatureCommands& commands, QList<AppMethod> appMethods, QObject* parent,
                       BusCallGate::Limits limits)
    : QDBusVirtualObject(parent), gate_(limits, this)
{
    // Application methods come first with an empty feature. They are listed at the flat path,
    // which lists every method.
    for (AppMethod& method : appMethods)
        methods_ << Method{{}, std::move(method.declaration), std::move(method.run), std::move(method.start)};
    for (const FeatureCommands::Bound& bound : commands.all()) {
        const QString method = bound.command.name;
        methods_ << Method{bound.feature, bound.command,
                           [&commands, method](const QVariantList& args) { return commands.run(method, args); },
                           {}};
        // features_ keeps first-seen order without duplicates, which is also the order in which
        // serveOn registers their paths.
        if (!features_.contains(bound.feature))
            features_ << bound.feature;
    }
    // Default lookup: with no daemon interface or an invalid reply it gives none, and
    // callerAllowed refuses on none.
    uidOf_ = [](const QDBusConnection& bus, const QString& service) -> std::optional<uint> {
        QDBusConnectionInterface* daemon = bus.interface();
        if (!daemon)
            return std::nullopt;
        const auto reply = daemon->serviceUid(service);
        return reply.isValid() ? std::optional(reply.value()) : std::nullopt;
    };
}

QString CommandBus::errorName(CommandReply::Error error)
{
    // Error::None, Failed and any value the switch does not name all fall back to Failed.
    const char* kind = "Failed";
    switch (error) {
    case CommandReply::Error::InvalidArgument: kind = "InvalidArgument"; break;
    case CommandReply::Error::NotFound: kind = "NotFound"; break;
    case CommandReply::Error::Ambiguous: kind = "Ambiguous"; break;
    case CommandReply::Error::None:
    case CommandReply::Error::Failed: break;
    }
    return QLatin1String(errorPrefix) + QLatin1String(kind);
}

QString CommandBus::featurePath(const QString& feature)
{
    // Ids are lower-case words, which object paths take as they are.
    QString element = feature;
    // Only the first letter is capitalised, so "hydration" becomes /org/vantrel/Vantrel/Hydration.
    if (!element.isEmpty())
        element[0] = element[0].toUpper();
    return flatPath() + u'/' + element;
}

QString CommandBus::featureInterface(const QString& feature)
{
    // Takes the part after the flat path and turns slashes into dots: "/Hydration" becomes
    // ".Hydration", giving org.vantrel.Vantrel.Hydration.
    return QString::fromLatin1(name) + featurePath(feature).mid(flatPath().size()).replace(u'/', u'.');
}

bool CommandBus::serveOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    QStringList paths{flatPath()};
    for (const QString& feature : std::as_const(features_))
        paths << featurePath(feature);
    bool served = true;
    for (const QString& at : std::as_const(paths)) {
        // Unregistering first lets this object replace whatever held the path. Registration is
        // tried for every path even after one fails, and the result is false if any failed.
        bus.unregisterObject(at);
        served = bus.registerVirtualObject(at, this) && served;
    }
    return served;
}

std::optional<QString> CommandBus::featureAt(const QString& objectPath) const
{
    // An empty string marks the flat object, as opposed to nullopt for a path that is not served.
    if (objectPath == flatPath())
        return QString();
    for (const QString& feature : features_)
        if (objectPath == featurePath(feature))
            return feature;
    return std::nullopt;
}

QList<const CommandBus::Method*> CommandBus::methodsOf(const std::optional<QString>& feature) const
{
    QList<const Method*> found;
    // An unserved path yields nothing. The flat path yields every method, feature methods
    // included, and a feature path yields only that feature's methods.
    if (!feature)
        return found;
    for (const Method& method : methods_)
        if (feature->isEmpty() || method.feature == *feature)
            found << &method;
    return found;
}

QString CommandBus::introspect(const QString& objectPath) const
{
    const auto feature = featureAt(objectPath);
    if (!feature)
        return {};
    QString xml = QStringLiteral("  <interface name=\"%1\">\n")
                      .arg(feature->isEmpty() ? QString::fromLatin1(name) : featureInterface(*feature));
    for (const Method* method : methodsOf(feature))
        xml += methodXml(method->declaration);
    return xml + QStringLiteral("  </interface>\n");
}

bool CommandBus::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const auto feature = featureAt(message.path());
    if (!feature)
        return false;
    const QString interface = feature->isEmpty() ? QString::fromLatin1(name) : featureInterface(*feature);
    // Introspection and the other standard interfaces are Qt's to answer.
    if (!message.interface().isEmpty() && message.interface() != interface)
        return false;
    const Method* method = nullptr;
    // There is no break, so if two methods share a name the last one listed wins.
    for (const Method* candidate : methodsOf(feature))
        if (candidate->declaration.name == message.member())
            method = candidate;
    if (!method) {
        // With no interface named, an unknown member is left to Qt, such as a standard call sent
        // without an interface. With this interface named, it is answered with UnknownMethod here.
        if (message.interface().isEmpty())
            return false;
        connection.send(
            message.createErrorReply(QDBusError::UnknownMethod,
                                     //: %1 is a D-Bus method, %2 a D-Bus interface, %3 an object path.
                                     tr("No method %1 in %2 at %3").arg(message.member(), interface, message.path())));
        return true;
    }
    // The caller check comes after method lookup, so an unknown-method call spends no token. On
    // refusal, callerAllowed has already sent its own error reply.
    if (!callerAllowed(message, connection))
        return true;
    const FeatureCommand& declared = method->declaration;
    // The wire signature must equal the declared one exactly; no conversion is attempted.
    if (message.signature() != declared.busSignature()) {
        connection.send(message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1 takes (%2), not (%3)").arg(declared.name, declared.busSignature(), message.signature())));
        return true;
    }
    const QVariantList args = message.arguments();
    // Declared checks refuse before any work runs. The empty reply type is harmless here because a
    // refusal is never ok.
    if (const auto refused = declared.refusal(args)) {
        send(connection, message, busReply(*refused, {}));
        return true;
    }
    const QMetaType answer = declared.replyType();
    // A method with start skips the gate's queue and begins at once. The callback holds copies of
    // the message and connection so it can reply whenever the work finishes.
    if (method->start) {
        method->start(args, [call = message, bus = connection, answer](const CommandReply& reply) {
            send(bus, call, busReply(reply, answer));
        });
        return true;
    }
    // Other methods wait in the gate's queue. run and args are captured by value because the work
    // runs on a later turn.
    gate_.enqueue(message, connection, [run = method->run, args, answer] { return busReply(run(args), answer); });
    return true;
}

bool CommandBus::callerAllowed(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString caller = message.service();
    // First, as it costs nothing: a flood is turned away before any work.
    if (!gate_.admit(caller)) {
        connection.send(message.createErrorReply(QString::fromLatin1(BusCallGate::tooManyRequests),
                                                 tr("Too many calls at once; try again in a moment")));
        return false;
    }
    // A connection's user never changes, and its unique name is never reused.
    std::optional<uint> uid;
    // The cache is checked first. A failed lookup is not cached, so it is tried again on the next
    // call.
    if (const auto known = uids_.constFind(caller); known != uids_.constEnd())
        uid = *known;
    else if ((uid = uidOf_ ? uidOf_(connection, caller) : std::nullopt)) {
        // Once 1000 names are cached the whole cache is dropped rather than pruned; those names
        // are simply looked up again later.
        if (uids_.size() >= 1000)
            uids_.clear();
        uids_.insert(caller, *uid);
    }
    // An unknown uid is refused just like a different one. The comparison is with the real uid
    // this process runs as.
    if (uid && *uid == ::getuid())
        return true;
    connection.send(
        message.createErrorReply(QDBusError::AccessDenied, tr("Vantrel answers only the user it runs for")));
    return false;
}

} // namespace vantrel
