#pragma once

#include "app/BusCallGate.h"
#include "feature/FeatureCommand.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

// The commands the tools declare, served on the session bus as their
// declarations say: each tool's at an object of its own
// (/org/vantrel/Vantrel/Hydration, interface org.vantrel.Vantrel.Hydration),
// and all of them, with the application's own methods, as the flat methods
// of /org/vantrel/Vantrel (interface org.vantrel.Vantrel) that callers
// written before the tools had objects use. Both answer alike: a call from
// a connection of another user is refused, a caller beyond its rate is
// refused, arguments are checked against the declaration before anything
// runs, and the work runs a little per turn of the event loop.
class CommandBus : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr const char* name = "org.vantrel.Vantrel";
    static constexpr const char* path = "/org/vantrel/Vantrel";
    static constexpr const char* errorPrefix = "org.vantrel.Vantrel.Error.";
    // The user a connection belongs to; none when the bus cannot tell.
    using UidLookup = std::function<std::optional<uint>(const QDBusConnection& bus, const QString& service)>;
    using Answer = std::function<void(const CommandReply&)>;

    // A method of the application itself, among the flat ones only. Either
    // `run` in its turn, or `start` at once, to answer when done (an export).
    struct AppMethod {
        FeatureCommand declaration;
        std::function<CommandReply(const QVariantList& args)> run;
        std::function<void(const QVariantList& args, Answer answer)> start;
    };

    // `commands` must outlive this object.
    CommandBus(const FeatureCommands& commands, QList<AppMethod> appMethods, QObject* parent = nullptr,
               BusCallGate::Limits limits = BusCallGate::Limits{});

    // By default the bus daemon is asked.
    void setUidLookup(UidLookup lookup) { uidOf_ = std::move(lookup); }

    // Puts the flat object and each tool's on `bus`, in place of whatever
    // answered there until now.
    bool serveOn(QDBusConnection bus);

    static QString errorName(CommandReply::Error error);
    // Where a tool's commands are: "/org/vantrel/Vantrel/Hydration" for "hydration".
    static QString featurePath(const QString& feature);
    static QString featureInterface(const QString& feature);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Method {
        QString feature; // none: the application's own
        FeatureCommand declaration;
        std::function<CommandReply(const QVariantList& args)> run;
        std::function<void(const QVariantList& args, Answer answer)> start;
    };
    // The methods at `objectPath`, and its interface; none for a path not served.
    std::optional<QString> featureAt(const QString& objectPath) const;
    QList<const Method*> methodsOf(const std::optional<QString>& feature) const;
    bool callerAllowed(const QDBusMessage& message, const QDBusConnection& connection);

    QList<Method> methods_;
    QStringList features_; // with commands, in order
    UidLookup uidOf_;
    QHash<QString, uint> uids_; // by unique name
    BusCallGate gate_;
};

} // namespace vantrel
