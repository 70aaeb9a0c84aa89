#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>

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

// One operation a tool offers outside the panel. It goes through the same
// store as the panel (bound to it when the tool declares the command) and
// changes nothing when it refuses.
struct FeatureCommand {
    QString name; // one of the names in `command`
    std::function<CommandReply(const QVariantList& args)> run;
};

// The operations the application asks for by name, so it never names the
// tool that carries them out.
namespace command {
inline const QString addScratchpadLine = QStringLiteral("AddScratchpadLine"); // (text)
inline const QString listClips = QStringLiteral("ClipList");                  // (count) → list of text
inline const QString copyClip = QStringLiteral("ClipCopy");                   // (position from 1) → text
inline const QString logWater = QStringLiteral("LogWater");                   // (ml, 0: a glass) → map
inline const QString logWaterAmount = QStringLiteral("LogWaterAmount");       // (typed amount, empty: a glass) → map
inline const QString timerStart = QStringLiteral("TimerStart");               // → status map
inline const QString timerPause = QStringLiteral("TimerPause");
inline const QString timerReset = QStringLiteral("TimerReset");
inline const QString timerStatus = QStringLiteral("TimerStatus");
inline const QString projectStart = QStringLiteral("ProjectStart"); // (name)
inline const QString projectStop = QStringLiteral("ProjectStop");   // → the project's name
inline const QString habitDone = QStringLiteral("HabitDone");       // (name)
} // namespace command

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

// The commands of every tool.
class FeatureCommands {
public:
    void add(const FeatureCommand& command);
    bool has(const QString& name) const;
    // Refused as failed when no tool offers `name`.
    CommandReply run(const QString& name, const QVariantList& args = {}) const;

private:
    std::map<QString, FeatureCommand> commands_;
};

} // namespace vantrel
