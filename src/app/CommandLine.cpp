#include "app/CommandLine.h"

#include "app/AppCommands.h"
#include "app/FeatureList.h"
#include "platform/system/PrivateFiles.h"
#include "platform/dbus/SingleInstance.h"
#include "platform/system/SystemClock.h"
#include "platform/SystemLog.h"
#include "shared/NumberText.h"
#include "storage/DataTransfer.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QThread>
#include <QVariantMap>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::CommandLine {

namespace {

using Kind = Request::Kind;

// An ordinary call waits this long for an answer; an export or import as
// long as the data takes.
constexpr int callTimeoutMs = 25'000;
constexpr int transferTimeoutMs = 30 * 60 * 1000;
// How long a command waits for a Vantrel that is still starting.
constexpr int startingWaitMs = 10'000;
constexpr unsigned long retryMs = 100;

QString usageLine(const QString& usage)
{
    //: %1 is the command's usage, such as "export FILE [--csv DIR]"; the words in it stay as they are.
    return QCoreApplication::translate("CommandLine", "Usage: vantrel %1").arg(usage);
}

Request invalid(const QString& error)
{
    Request r;
    r.kind = Kind::Invalid;
    r.error = error;
    return r;
}

Request call(const QString& method, QVariantList args = {}, std::function<QString(const QVariant&)> print = {})
{
    Request r;
    r.kind = Kind::Call;
    r.calls = {{method, std::move(args)}};
    r.print = std::move(print);
    return r;
}

// Stored text in a printed line.
QString shown(const QVariant& value)
{
    return printable(value.toString());
}

// Lines the running Vantrel wrote, each made printable.
QString linesText(const QVariant& answer)
{
    QStringList lines;
    for (const QString& line : answer.toStringList())
        lines << printable(line);
    return lines.join(u'\n');
}

QString todayJson(const QVariant& answer)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(answer.toMap())).toJson(QJsonDocument::Compact));
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

struct Verb {
    QString usage;
    QString summary;
    std::function<Request(const QStringList& rest)> parse;
};

// The line printed for an answer: the command's own lines, each made safe.
std::function<QString(const QVariant&)> printer(std::function<QStringList(const QVariant&)> print)
{
    if (!print)
        return {};
    return [print = std::move(print)](const QVariant& answer) {
        QStringList lines = print(answer);
        for (QString& line : lines)
            line = printable(line);
        return lines.join(u'\n');
    };
}

// The words after the verb for one of the commands that share it.
Request parseDeclared(const FeatureCommand& command, const QStringList& given, const QString& usage, bool alone)
{
    const QList<CommandArgument>& arguments = command.arguments;
    const bool takesTheRest = !arguments.isEmpty() && arguments.constLast().rest;
    if (!takesTheRest && given.size() > arguments.size()) {
        // "toggle takes at most one tab"
        if (alone && arguments.size() == 1)
            //: %1 is a command such as "water", %2 what it takes, such as "amount" or "tab".
            return invalid(QCoreApplication::translate("CommandLine", "%1 takes at most one %2")
                               .arg(command.words.join(u' '),
                                    arguments[0].noun.isEmpty() ? arguments[0].name : arguments[0].noun));
        return invalid(usageLine(usage));
    }
    QVariantList args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const CommandArgument& argument = arguments[i];
        QVariant typed;
        if (argument.rest && i < given.size())
            typed = given.mid(i).join(u' ');
        else if (i < given.size())
            typed = given[i];
        else if (argument.omitted)
            typed = *argument.omitted;
        else
            return invalid(usageLine(usage));
        // Refused here, as the running Vantrel would refuse it.
        auto read = argument.read(typed);
        if (const auto* refused = std::get_if<CommandReply>(&read))
            return invalid(refused->message);
        args << std::get<QVariant>(std::move(read));
    }
    return call(command.name, std::move(args), printer(command.print));
}

// The commands with words, one verb per first word, in the order declared.
QList<Verb> declaredVerbs(const QList<FeatureCommand>& commands)
{
    QList<Verb> verbs;
    QStringList firstWords;
    QList<QList<FeatureCommand>> groups;
    for (const FeatureCommand& command : commands) {
        if (command.words.isEmpty())
            continue;
        const qsizetype at = firstWords.indexOf(command.words[0]);
        if (at >= 0) {
            groups[at] << command;
            continue;
        }
        firstWords << command.words[0];
        groups << QList<FeatureCommand>{command};
    }
    for (const QList<FeatureCommand>& group : std::as_const(groups)) {
        const QString verb = group[0].words[0];
        QStringList each;
        QString summary;
        for (const FeatureCommand& command : group) {
            each << command.usage().mid(verb.size() + 1);
            if (summary.isEmpty())
                summary = command.verbSummary;
        }
        // "verb first|second ARGUMENT|third"
        const QString usage = group.size() == 1 ? group[0].usage() : verb + u' ' + each.join(u'|');
        if (group.size() == 1 || summary.isEmpty())
            summary = group[0].summary;
        verbs << Verb{usage, summary, [group, usage](const QStringList& rest) {
                          // The command whose words the rest starts with; the longest such.
                          const FeatureCommand* chosen = nullptr;
                          for (const FeatureCommand& command : group)
                              if (rest.mid(0, command.words.size() - 1) == command.words.mid(1)
                                  && (!chosen || command.words.size() > chosen->words.size()))
                                  chosen = &command;
                          if (!chosen)
                              return invalid(usageLine(usage));
                          return parseDeclared(*chosen, rest.mid(chosen->words.size() - 1), usage, group.size() == 1);
                      }};
    }
    return verbs;
}

// The application's commands and the tools' declared ones, as --help lists them.
QList<Verb> verbs(const QList<FeatureCommand>& declared)
{
    QList<Verb> all = declaredVerbs({appcommand::togglePanel()});
    all << declaredVerbs(declared);
    all << Verb{QStringLiteral("today [--json]"), appcommand::today().summary, [](const QStringList& rest) {
                    if (rest.size() > 1 || (rest.size() == 1 && rest[0] != QLatin1String("--json")))
                        return invalid(usageLine(QStringLiteral("today [--json]")));
                    return rest.isEmpty() ? call(appcommand::todayText().name, {}, linesText)
                                          : call(appcommand::today().name, {}, todayJson);
                }};
    all << Verb{QStringLiteral("export FILE [--csv DIR]"),
                //: FILE and DIR are the placeholders of the usage beside this text; keep them as they are.
                QCoreApplication::translate("CommandLine",
                                            "Write every table to FILE as JSON (and to DIR as CSV files)"),
                [](const QStringList& rest) {
                    const QString method = appcommand::exportData().name;
                    Request r;
                    r.kind = Kind::Transfer;
                    for (qsizetype i = 0; i < rest.size(); ++i) {
                        if (rest[i] == QLatin1String("--csv") && i + 1 < rest.size())
                            r.calls << Request::Call{method, {absolute(rest[++i]), QStringLiteral("csv")}};
                        else if (!rest[i].startsWith(u'-') && r.calls.isEmpty())
                            r.calls << Request::Call{method, {absolute(rest[i]), QStringLiteral("json")}};
                        else
                            return invalid(usageLine(QStringLiteral("export FILE [--csv DIR]")));
                    }
                    if (r.calls.isEmpty())
                        return invalid(usageLine(QStringLiteral("export FILE [--csv DIR]")));
                    r.print = shown;
                    return r;
                }};
    all << Verb{QStringLiteral("import FILE"),
                //: FILE is the placeholder of the usage beside this text; keep it as it is.
                QCoreApplication::translate("CommandLine", "Read an exported FILE back in"),
                [](const QStringList& rest) {
                    if (rest.size() != 1 || rest[0].startsWith(u'-'))
                        return invalid(usageLine(QStringLiteral("import FILE")));
                    Request r;
                    r.kind = Kind::Transfer;
                    r.calls = {{appcommand::importData().name, {absolute(rest[0])}}};
                    r.print = shown;
                    return r;
                }};
    return all;
}

struct Answer {
    enum class Outcome { Answered, NotRunning, Busy, NoAnswer, Refused };
    Outcome outcome = Outcome::Answered;
    QVariant value;
    QString errorName;
    QString message;
};

// The program file a process runs, as the kernel names it ("/usr/bin/vantrel",
// or "/usr/bin/vantrel (deleted)" once an update replaced it).
QString executableOf(const QByteArray& process)
{
    char target[4096];
    const QByteArray link = "/proc/" + process + "/exe";
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 && length < ssize_t(sizeof target) ? QString::fromLocal8Bit(target, length) : QString();
}

bool sameFile(const QByteArray& a, const QByteArray& b)
{
    struct stat first = {}, second = {};
    return ::stat(a.constData(), &first) == 0 && ::stat(b.constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

// Who holds the name: none, this program run by this user (its unique
// name, which every call then goes to, so the name cannot change hands in
// between), or another program, which must not be told anything.
struct Owner {
    enum class Kind { None, Vantrel, Stranger } kind = Kind::None;
    QString uniqueName;
    QString refusal; // Stranger: the line for standard error
};

Owner nameOwner(const QDBusConnection& bus)
{
    const QString name = QString::fromLatin1(SingleInstance::serviceName);
    QDBusConnectionInterface* daemon = bus.interface();
    const QDBusReply<QString> owner = daemon ? daemon->serviceOwner(name) : QDBusReply<QString>();
    if (!owner.isValid())
        return {};
    const QString unique = owner.value();
    const QDBusReply<uint> uid = daemon->serviceUid(unique);
    const QDBusReply<uint> pid = daemon->servicePid(unique);
    if (!uid.isValid() || uid.value() != ::getuid())
        return {Owner::Kind::Stranger, unique,
                uid.isValid()
                    //: %1 is a D-Bus name, %2 a user id number.
                    ? QCoreApplication::translate("CommandLine",
                                                  "%1 is held by another user (uid %2); nothing was sent to it")
                          .arg(name)
                          .arg(uid.value())
                    //: %1 is a D-Bus name.
                    : QCoreApplication::translate("CommandLine",
                                                  "The bus cannot say who holds %1; nothing was sent to it")
                          .arg(name)};
    const QByteArray process = pid.isValid() ? QByteArray::number(pid.value()) : QByteArray();
    const QString theirs = process.isEmpty() ? QString() : executableOf(process);
    if (!process.isEmpty() && sameFile("/proc/" + process + "/exe", "/proc/self/exe"))
        return {Owner::Kind::Vantrel, unique, {}};
    // A Vantrel started before an update replaced its file runs the file
    // that was at our path.
    const QLatin1String deleted(" (deleted)");
    const QString ours = executableOf("self");
    if (!theirs.isEmpty() && !ours.isEmpty() && theirs.endsWith(deleted)
        && theirs.chopped(deleted.size()) == (ours.endsWith(deleted) ? ours.chopped(deleted.size()) : ours))
        return {Owner::Kind::Vantrel, unique, {}};
    return {Owner::Kind::Stranger, unique,
            //: %1 is a D-Bus name, %2 the program holding it (a file path), %3 this program's file path.
            QCoreApplication::translate("CommandLine",
                                        "%1 is held by %2, not by this Vantrel (%3); nothing was sent to it")
                .arg(name,
                     theirs.isEmpty() ? QCoreApplication::translate("CommandLine", "a program that cannot be identified")
                                      : printable(theirs),
                     printable(ours))};
}

Answer ask(const QDBusConnection& bus, const QString& destination, const Request::Call& c, int timeoutMs)
{
    const QString name = QString::fromLatin1(SingleInstance::serviceName);
    QDBusMessage message =
        QDBusMessage::createMethodCall(destination, QString::fromLatin1(SingleInstance::objectPath), name, c.method);
    message.setArguments(c.args);
    message.setAutoStartService(false);
    // A Vantrel still starting (or a command on the file) answers that the
    // method is not there yet.
    const QDeadlineTimer starting(startingWaitMs);
    for (;;) {
        const QDBusMessage reply = bus.call(message, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            QVariant value = reply.arguments().value(0);
            if (value.canConvert<QDBusArgument>())
                value = qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
            return {Answer::Outcome::Answered, value, {}, {}};
        }
        const QString error = reply.errorName();
        if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return {Answer::Outcome::NotRunning, {}, error, reply.errorMessage()};
        if (error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
            || error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            if (starting.hasExpired())
                return {Answer::Outcome::Busy, {}, error, reply.errorMessage()};
            QThread::msleep(retryMs);
            continue;
        }
        if (error == QLatin1String("org.freedesktop.DBus.Error.NoReply")
            || error == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
            return {Answer::Outcome::NoAnswer, {}, error, reply.errorMessage()};
        return {Answer::Outcome::Refused, {}, error, reply.errorMessage()};
    }
}

int refusedCode(const QString& errorName)
{
    static const QStringList badInput{QStringLiteral("InvalidArgument"), QStringLiteral("NotFound"),
                                      QStringLiteral("Ambiguous")};
    const QString prefix = QString::fromLatin1(SingleInstance::serviceName) + QStringLiteral(".Error.");
    if (errorName.startsWith(prefix) && badInput.contains(errorName.mid(prefix.size())))
        return BadInput;
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs"))
        return BadInput;
    return Failed;
}

void printAnswer(const Request& request, const QVariant& value, QTextStream& out)
{
    if (!request.print)
        return;
    if (const QString text = request.print(value); !text.isEmpty())
        out << text << '\n';
}

// Export or import on the database file, with the name held so that no
// Vantrel starts on the file meanwhile.
int transferOnFile(const Request& request, QTextStream& out, QTextStream& err)
{
    // The database's own log lines are for the application's journal, not
    // for the person at the terminal.
    SystemLog::Capture quiet;
    SystemClock clock;
    std::unique_ptr<Database> db;
    try {
        db = Database::open(Database::standardFolder(), clock, appMigrator());
    } catch (const std::exception& error) {
        err << QString::fromUtf8(error.what()) << '\n';
        return Failed;
    }
    if (db->recovery())
        //: %1 is what was wrong with the file, %2 the path of the copy kept.
        err << QCoreApplication::translate("CommandLine",
                                           "The data file was damaged (%1); a copy is at %2")
                   .arg(db->recovery()->problem, db->recovery()->damagedCopy)
            << '\n';
    for (const Request::Call& c : request.calls) {
        const QString path = c.args.value(0).toString();
        const DataTransfer::Result result =
            c.method == appcommand::importData().name           ? DataTransfer::importJson(*db, path)
            : c.args.value(1).toString() == QLatin1String("csv") ? DataTransfer::exportCsv(*db, path)
                                                                 : DataTransfer::exportJson(*db, path);
        if (!result.ok) {
            err << printable(result.message) << '\n';
            return Failed;
        }
        out << printable(result.message) << '\n';
    }
    return Success;
}

} // namespace

QString printable(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\n': line += QStringLiteral("\\n"); continue;
        case u'\r': line += QStringLiteral("\\r"); continue;
        case u'\t': line += QStringLiteral("\\t"); continue;
        default: break;
        }
        if (u < 0x20 || u == 0x7f)
            line += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if ((u >= 0x80 && u < 0xa0) || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069)
                 || u == 0x2028 || u == 0x2029 || u == 0x200e || u == 0x200f || u == 0x061c)
            // C1 controls (0x9b starts a sequence like ESC [), and marks that
            // reorder or break the rest of the line.
            line += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

QList<FeatureCommand> featureCommands()
{
    QList<FeatureCommand> commands;
    for (const auto& feature : appFeatures())
        commands << feature->commands();
    return commands;
}

Request parse(const QStringList& arguments)
{
    return parse(arguments, featureCommands());
}

Request parse(const QStringList& arguments, const QList<FeatureCommand>& declared)
{
    if (arguments.isEmpty())
        return {};
    const QString& first = arguments.constFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        Request r;
        r.kind = Kind::Help;
        return r;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        Request r;
        r.kind = Kind::Version;
        return r;
    }
    for (const Verb& verb : verbs(declared))
        if (verb.usage.section(u' ', 0, 0) == first)
            return verb.parse(arguments.mid(1));
    // Options for Qt itself (-platform, --display …) start the application.
    if (first.startsWith(u'-'))
        return {};
    //: %1 is the word typed; "vantrel --help" is a command and stays as it is.
    return invalid(
        QCoreApplication::translate("CommandLine", "Unknown command “%1”; see vantrel --help").arg(first));
}

QString helpText()
{
    return helpText(featureCommands());
}

QString helpText(const QList<FeatureCommand>& declared)
{
    // One text per line, so that the columns stay whatever the language.
    QStringList lines{
        //: COMMAND is a placeholder for one of the commands listed below.
        usageLine(QCoreApplication::translate("CommandLine", "[COMMAND]")),
        QCoreApplication::translate("CommandLine",
                                    "Without a command, starts Vantrel or opens the running one's panel."),
        QString(),
        QCoreApplication::translate("CommandLine", "Commands (they ask the running Vantrel):"),
    };
    const auto entry = [](const QString& usage, const QString& summary) {
        return QStringLiteral("  %1%2").arg(usage, -32).arg(summary);
    };
    for (const Verb& verb : verbs(declared))
        lines << entry(verb.usage, verb.summary);
    lines << entry(QStringLiteral("--help"), QCoreApplication::translate("CommandLine", "Show this text"))
          << entry(QStringLiteral("--version"), QCoreApplication::translate("CommandLine", "Show the version"))
          << QString()
          << QCoreApplication::translate("CommandLine",
                                         "Export and import work on the data file itself when Vantrel is not running.")
          //: The numbers are the program's exit codes and stay as they are.
          << QCoreApplication::translate("CommandLine",
                                         "Exit codes: 0 done, 1 Vantrel is not running or did not answer, "
                                         "2 bad input (nothing changed), 3 the request failed.");
    return lines.join(u'\n') + u'\n';
}

int run(const Request& request, QTextStream& out, QTextStream& err)
{
    return run(request, out, err, QDBusConnection::sessionBus());
}

int run(const Request& request, QTextStream& out, QTextStream& err, const QDBusConnection& bus)
{
    switch (request.kind) {
    case Kind::StartApp:
        return Success;
    case Kind::Help:
        out << helpText();
        return Success;
    case Kind::Version:
        out << QStringLiteral("Vantrel ") << QStringLiteral(VANTREL_VERSION) << '\n';
        return Success;
    case Kind::Invalid:
        err << request.error << '\n';
        return BadInput;
    case Kind::Call:
    case Kind::Transfer:
        break;
    }
    const bool transfer = request.kind == Kind::Transfer;
    // Twice at most: a Vantrel may start between finding none and holding the name.
    for (int round = 0; round < 2; ++round) {
        bool running = bus.isConnected();
        QString destination;
        if (running) {
            const Owner owner = nameOwner(bus);
            if (owner.kind == Owner::Kind::Stranger) {
                err << owner.refusal << '\n';
                return Failed;
            }
            running = owner.kind == Owner::Kind::Vantrel;
            destination = owner.uniqueName;
        }
        qsizetype answered = 0;
        for (const Request::Call& c : request.calls) {
            if (!running)
                break;
            const Answer answer = ask(bus, destination, c, transfer ? transferTimeoutMs : callTimeoutMs);
            switch (answer.outcome) {
            case Answer::Outcome::Answered:
                printAnswer(request, answer.value, out);
                ++answered;
                continue;
            case Answer::Outcome::NotRunning:
                if (answered > 0) {
                    err << QCoreApplication::translate("CommandLine", "Vantrel quit before the last step") << '\n';
                    return NotRunning;
                }
                running = false;
                continue;
            case Answer::Outcome::Busy:
                err << QCoreApplication::translate("CommandLine", "Vantrel is busy; try again in a moment") << '\n';
                return NotRunning;
            case Answer::Outcome::NoAnswer:
                err << QCoreApplication::translate("CommandLine", "Vantrel did not answer") << '\n';
                return NotRunning;
            case Answer::Outcome::Refused:
                // The refusal may quote stored names, or come from whoever holds the name.
                err << printable(answer.message) << '\n';
                return refusedCode(answer.errorName);
            }
        }
        if (running)
            return Success;
        if (!transfer) {
            err << (bus.isConnected()
                        ? QCoreApplication::translate("CommandLine", "Vantrel is not running")
                        : QCoreApplication::translate("CommandLine",
                                                      "Vantrel is not running (there is no session bus)"))
                << '\n';
            return NotRunning;
        }
        SingleInstance holder(PrivateFiles::runtimeFolder(), Database::standardFolder());
        if (holder.hold())
            return transferOnFile(request, out, err);
        if (!holder.error().isEmpty()) {
            //: %1 says why this session cannot hold the data file.
            err << QCoreApplication::translate("CommandLine",
                                               "Vantrel is running in another session: %1; export or import there, "
                                               "or quit it first")
                       .arg(holder.error())
                << '\n';
            return NotRunning;
        }
        if (!bus.isConnected()) {
            err << QCoreApplication::translate(
                       "CommandLine", "Vantrel is running without a session bus; quit it to export or import")
                << '\n';
            return NotRunning;
        }
    }
    err << QCoreApplication::translate("CommandLine", "Vantrel is starting; try again in a moment") << '\n';
    return NotRunning;
}

} // namespace vantrel::CommandLine
