#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

class QObject;

namespace vantrel {

// What a tool answers to a request made from outside the panel (the command
// line, another program on the session bus).
struct CommandReply {
    enum class Error {
        None,
        InvalidArgument, // malformed or out of range
        NotFound,        // names nothing there is
        Ambiguous,       // names more than one thing
        Failed,          // understood, but could not be done
    };
    Error error = Error::None;
    // One line for the person when it failed.
    QString message;
    QVariant value;

    bool ok() const { return error == Error::None; }
    static CommandReply done(QVariant value = {}) { return {Error::None, {}, std::move(value)}; }
    static CommandReply refused(Error error, QString message) { return {error, std::move(message), {}}; }
};

// One value a command takes, on the bus and on the command line alike.
struct CommandArgument {
    enum class Type {
        Whole, // a 32-bit whole number on the bus (D-Bus "i")
        Text,  // D-Bus "s"
    };
    Type type = Type::Text;
    // Its name on the bus ("amount"); in the usage upper case ("AMOUNT")
    // unless `placeholder` says otherwise.
    QString name;
    QString placeholder;
    // What refusals call it ("clip number"); the name when empty.
    QString noun;
    // Whole: the values taken, both ends included.
    qint64 least = INT32_MIN;
    qint64 most = INT32_MAX;
    // The command line only: the value when left out (shown as [AMOUNT]).
    // On the bus every argument is always given.
    std::optional<QVariant> omitted;
    // Text, last: every word left on the command line, joined by spaces.
    bool rest = false;

    static CommandArgument whole(QString name, qint64 least, qint64 most = INT32_MAX);
    static CommandArgument text(QString name);
    CommandArgument& shownAs(QString placeholderText);
    CommandArgument& calledInRefusals(QString nounText);
    CommandArgument& orWhenLeftOut(QVariant value);
    CommandArgument& takingTheRest();

    QString usage() const;   // "AMOUNT", "[N]"
    QString busType() const; // "i", "s"
    // `value` as the bus carries it (a whole number typed on the command
    // line comes as text), or why it is not taken (InvalidArgument).
    std::variant<QVariant, CommandReply> read(const QVariant& value) const;
};

// What a command answers when it succeeds.
enum class CommandReplyType {
    None,
    Text,     // D-Bus "s"
    TextList, // "as"
    Map,      // "a{sv}"
};

// One operation a tool offers outside the panel: on the session bus (at
// the tool's own object and among the application's flat methods) and on
// the command line. It goes through the same store as the panel and
// changes nothing when it refuses.
struct FeatureCommand {
    // The method's name on the bus ("LogWater"); never changes once released.
    QString name;
    // One line saying what it does.
    QString summary;
    // What follows "vantrel" on the command line ({"timer", "start"});
    // none: on the bus only. Commands that share the first word share one
    // line of the help, which says `verbSummary` when several do.
    QStringList words;
    QString verbSummary;
    QList<CommandArgument> arguments;
    CommandReplyType reply = CommandReplyType::None;
    // What it may refuse with, besides InvalidArgument for an argument out
    // of its range.
    QList<CommandReply::Error> errors;
    // The command line's lines for an answer, in the tool's own words;
    // the command line makes each safe for a terminal. None: nothing is
    // printed.
    std::function<QStringList(const QVariant& answer)> print;
    // Carries it out, on arguments the declaration took.
    std::function<CommandReply(const QVariantList& args)> run;

    QString busSignature() const;   // "is"
    QString replySignature() const; // "a{sv}"; empty for none
    QMetaType replyType() const;    // invalid for none
    // Whether `args` are what the bus carries for it, in number and type,
    // each within its range; the refusal otherwise.
    std::optional<CommandReply> refusal(const QVariantList& args) const;
    // "timer start", "clip list [N]", "scratchpad add TEXT".
    QString usage() const;
};

// Whether two names stand for the same thing when asked for by name: case
// and surrounding space aside.
bool sameName(const QString& a, const QString& b);

// Picks the one of `names` that is `wanted` (see sameName). None or
// several: the refusal to give, naming `kind` ("project") and telling
// several apart by `describe` of each.
struct NameMatch {
    qsizetype index = -1;
    CommandReply refusal;
};
NameMatch matchName(const QStringList& names, const QString& wanted, const QString& kind,
                    const std::function<QString(qsizetype)>& describe = {});

// The commands of every tool, by the tool that carries each out.
class FeatureCommands {
public:
    struct Bound {
        QString feature; // the tool's id
        FeatureCommand command;
    };
    void add(const QString& feature, const FeatureCommand& command);
    // None when no tool offers `name`.
    const Bound* find(const QString& name) const;
    bool has(const QString& name) const { return find(name); }
    // In the order added.
    const QList<Bound>& all() const { return commands_; }
    // Checks `args` against the declaration first; refused as failed when
    // no tool offers `name`.
    CommandReply run(const QString& name, const QVariantList& args = {}) const;

private:
    QList<Bound> commands_;
};

} // namespace vantrel
