/*
 * Declares a tool, `TallyFeature`, whose two commands change a shared `Tally`, and checks how
 * `CommandBus` and `CommandLine` present those commands. The fixture gives the feature its store,
 * registers its commands and serves them on a private bus. It then sends raw method calls, or runs
 * the command line on a second thread. Replies are read from the introspection XML, which
 * `interfacesIn` turns into per-method annotations and argument strings, and from the counters in
 * `Tally`, which show whether any call reached the tool. A last test pins the bus and reply
 * signatures of every released command.
 */
#include "PrivateBus.h"
#include "app/CommandBus.h"
#include "app/CommandLine.h"
#include "feature/Feature.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QTest>
#include <QTextStream>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <future>

// A tool that declares its commands and nothing else: it appears on the bus
// at an object of its own and among the flat methods, and on the command
// line, without the bus or the command line naming it.
namespace {

using vantrel::CommandArgument;
using vantrel::CommandBus;
using vantrel::CommandReply;
using vantrel::CommandReplyType;
using vantrel::FeatureCommand;
namespace CommandLine = vantrel::CommandLine;

// What the fake tool keeps: a running total and the calls that reached it.
struct Tally : QObject {
    // Summed by `TallyAdd` across both object paths and both ways in; tests read it afterwards to
    // see how many adds got through.
    qint64 total = 0;
    // Bumped only inside `run()`, so a call refused by the declaration leaves it unchanged; the
    // refusal tests expect 0.
    int calls = 0;
    QString label;
};

QList<FeatureCommand> tallyCommands(Tally* tally);

class TallyFeature final : public vantrel::FeatureOf<Tally> {
public:
    TallyFeature() : FeatureOf({"tally", "Tally", "plus"}) {}
    // The command line builds these from a `TallyFeature` that has adopted no store and uses only
    // the declarations; the calls it sends are run by the fixture's served feature, whose `Tally`
    // the tests read.
    QList<FeatureCommand> commands() const override { return tallyCommands(typedStore()); }

protected:
    // Parenting the new `Tally` to `parent` hands its lifetime to Qt's object tree. The fixture
    // does not use this path; it passes its own `Tally` through `adopt()`.
    Tally* createStore(const vantrel::FeatureServices&, QObject* parent) override
    {
        auto* tally = new Tally;
        tally->setParent(parent);
        return tally;
    }
};

QList<FeatureCommand> tallyCommands(Tally* tally)
{
    FeatureCommand add;
    add.name = "TallyAdd";
    add.summary = "Add to the tally";
    add.words = {"tally", "add"};
    add.verbSummary = "Count things, or name the tally";
    // A whole number from 1 to 100, shown as N in usage and taken as 1 when left out. So `tally
    // add` adds 1, and the introspection shows the range as `[1..100]`.
    add.arguments = {CommandArgument::whole("count", 1, 100).shownAs("N").orWhenLeftOut(1)};
    // A map reply is sent as `a{sv}`, which is the out argument the introspection test expects.
    add.reply = CommandReplyType::Map;
    // Range and type were checked before this runs, so `args.value(0)` is always an int in 1..100
    // here; a 0 or 101 never reaches the tally.
    add.run = [tally](const QVariantList& args) {
        ++tally->calls;
        tally->total += args.value(0).toInt();
        return CommandReply::done(QVariantMap{{"total", tally->total}});
    };
    // Turns the reply map into the printed line. After `add` (1) and `add 5` the total is 6, so
    // the second command prints "Total 6".
    add.print = [](const QVariant& answer) {
        return QStringList{QString("Total %1").arg(answer.toMap().value("total").toLongLong())};
    };

    FeatureCommand name;
    name.name = "TallyName";
    name.summary = "Name the tally";
    name.words = {"tally", "name"};
    // Both commands share one summary, so the help shows them on a single line as "tally add
    // [N]|name LABEL".
    name.verbSummary = add.verbSummary;
    // Taking the rest makes the command line join every remaining word into the label. For
    // example, "Cups" and "of…tea" become one string with a space between them.
    name.arguments = {CommandArgument::text("label").takingTheRest()};
    name.reply = CommandReplyType::Text;
    // `Failed` is declared on top of `InvalidArgument`: the introspection lists `InvalidArgument`
    // for `TallyAdd` too, which declares no errors, and lists both for this command.
    name.errors = {CommandReply::Error::Failed};
    name.run = [tally](const QVariantList& args) {
        ++tally->calls;
        tally->label = args.value(0).toString();
        return CommandReply::done(tally->label);
    };
    // The command line escapes control characters in what `print` returns, so an ESC in the label
    // reaches the terminal as `\x1b`.
    name.print = [](const QVariant& answer) { return QStringList{"Named " + answer.toString()}; };
    return {add, name};
}

// One method of an introspection: its annotations, and its arguments as
// "direction type name [range]".
struct Method {
    QMap<QString, QString> annotations;
    QStringList arguments;
    // The defaulted comparison takes both maps and the argument list in order, so a method matches
    // only if every annotation value and argument string agrees exactly.
    bool operator==(const Method&) const = default;
};

// Walks the start elements in document order, keeping the current interface and method names. Each
// `arg` and `annotation` attaches to the last method seen. Ones that come before any method of an
// interface are skipped, because a new interface clears the method name.
QMap<QString, QMap<QString, Method>> interfacesIn(const QString& xml)
{
    QMap<QString, QMap<QString, Method>> interfaces;
    QXmlStreamReader reader(xml);
    QString interface, method;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = reader.attributes();
        const QString tag = reader.name().toString();
        if (tag == "interface")
            interface = attributes.value("name").toString(), method.clear();
        else if (tag == "method")
            method = attributes.value("name").toString(), interfaces[interface][method];
        else if (tag == "arg" && !method.isEmpty())
            interfaces[interface][method].arguments
                << QString("%1 %2 %3")
                       .arg(attributes.value("direction").toString(), attributes.value("type").toString(),
                            attributes.value("name").toString())
                       .trimmed();
        else if (tag == "annotation" && !method.isEmpty()) {
            Method& m = interfaces[interface][method];
            const QString value = attributes.value("value").toString();
            // The range annotation is folded into the last argument read, e.g. "in i count"
            // becomes "in i count [1..100]". Every other annotation is kept by name.
            if (attributes.value("name") == QLatin1String("org.vantrel.Vantrel.Range"))
                m.arguments.last() += " [" + value + "]";
            else
                m.annotations.insert(attributes.value("name").toString(), value);
        }
    }
    // A parse error fails the calling test but still returns whatever was read up to that point.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return interfaces;
}

class CommandBusTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running());
        // As the application's host gathers a tool's commands once it has its store.
        feature.adopt(&tally);
        for (const FeatureCommand& command : feature.commands())
            commands.add(feature.id(), command);
        // With no application methods, only the tool's declared commands are served.
        served = std::make_unique<CommandBus>(commands, QList<CommandBus::AppMethod>{});
        QDBusConnection connection = bus.connect();
        ASSERT_TRUE(served->serveOn(connection));
        ASSERT_TRUE(connection.registerService(CommandBus::name));
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& args)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(CommandBus::name, path, interface, method);
        message.setArguments(args);
        // `BlockWithGui` keeps this thread's event loop turning while it waits, which the
        // `CommandBus` served in this same thread needs in order to answer; the wait gives up
        // after 10 s.
        return client.call(message, QDBus::BlockWithGui, 10'000);
    }

    // What the command line prints and answers for `args`, run on a thread
    // of its own as it waits for the answer.
    struct Outcome {
        int code = -1;
        QString out, err;
    };
    Outcome runCommandLine(const QStringList& args)
    {
        // The command line has the tool without its store.
        const CommandLine::Request request = CommandLine::parse(args, TallyFeature().commands());
        Outcome outcome;
        // `CommandLine::run` blocks until its reply arrives, and the reply needs this thread's
        // event loop. So the command line runs on another thread while `qWaitFor` keeps processing
        // events here.
        auto done = std::async(std::launch::async, [&] {
            QTextStream out(&outcome.out), err(&outcome.err);
            outcome.code = CommandLine::run(request, out, err, client);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                    20'000));
        // `outcome` is captured by reference, so the thread must be finished before it is read or
        // returned, even if the wait above timed out.
        done.wait();
        outcome.out = outcome.out.trimmed();
        outcome.err = outcome.err.trimmed();
        return outcome;
    }

    // Members are destroyed in reverse order: `served` goes first, while the `tally` its commands
    // write to still exists, and the bus is stopped last.
    vantrel::test::PrivateBus bus;
    QDBusConnection client = bus.connect();
    Tally tally;
    TallyFeature feature;
    vantrel::FeatureCommands commands;
    std::unique_ptr<CommandBus> served;
};

TEST_F(CommandBusTest, ADeclaredCommandHasAnObjectOfItsToolsOwnAndAFlatMethod)
{
    // The path and interface come from the tool id "tally", capitalised as the last component.
    EXPECT_EQ(CommandBus::featurePath("tally"), "/org/vantrel/Vantrel/Tally");
    EXPECT_EQ(CommandBus::featureInterface("tally"), "org.vantrel.Vantrel.Tally");

    const QDBusMessage introspection =
        call("/org/vantrel/Vantrel/Tally", "org.freedesktop.DBus.Introspectable", "Introspect", {});
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage) << introspection.errorMessage().toStdString();
    const auto interfaces = interfacesIn(introspection.arguments().value(0).toString());
    // `TallyAdd` carries the Qt type-name annotation for its map reply. `TallyName` returns a
    // plain string and has none.
    const QMap<QString, Method> expected{
        {"TallyAdd",
         {{{"org.vantrel.Vantrel.Summary", "Add to the tally"},
           {"org.vantrel.Vantrel.Errors", "org.vantrel.Vantrel.Error.InvalidArgument"},
           {"org.qtproject.QtDBus.QtTypeName.Out0", "QVariantMap"}},
          {"in i count [1..100]", "out a{sv}"}}},
        {"TallyName",
         {{{"org.vantrel.Vantrel.Summary", "Name the tally"},
           {"org.vantrel.Vantrel.Errors",
            "org.vantrel.Vantrel.Error.InvalidArgument org.vantrel.Vantrel.Error.Failed"}},
          {"in s label", "out s"}}},
    };
    EXPECT_EQ(interfaces.value("org.vantrel.Vantrel.Tally"), expected);
    EXPECT_TRUE(interfaces.contains("org.freedesktop.DBus.Introspectable")) << "Qt's own interfaces stay";

    // The flat object lists the same methods, and its children.
    const QDBusMessage flat = call("/org/vantrel/Vantrel", "org.freedesktop.DBus.Introspectable", "Introspect", {});
    const QString flatXml = flat.arguments().value(0).toString();
    // The flat object at the root lists the same method declarations under the root interface.
    EXPECT_EQ(interfacesIn(flatXml).value("org.vantrel.Vantrel"), expected);
    EXPECT_TRUE(flatXml.contains("<node name=\"Tally\"/>")) << flatXml.toStdString();

    // Both answer, through the one store.
    for (const QString path : {"/org/vantrel/Vantrel/Tally", "/org/vantrel/Vantrel"}) {
        SCOPED_TRACE(path.toStdString());
        const QString interface = path.endsWith("Tally") ? "org.vantrel.Vantrel.Tally" : "org.vantrel.Vantrel";
        const QDBusMessage added = call(path, interface, "TallyAdd", {7});
        ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
        EXPECT_EQ(added.signature(), "a{sv}");
        const QDBusMessage named = call(path, interface, "TallyName", {"Cups"});
        EXPECT_EQ(named.arguments(), QVariantList{"Cups"});
    }
    EXPECT_EQ(tally.total, 14);
}

TEST_F(CommandBusTest, WhatTheDeclarationRefusesNeverReachesTheTool)
{
    // Range failures come back as the tool's own `InvalidArgument` with the declared bounds. A
    // wrong count or type of arguments is refused as `InvalidArgs`, naming the expected and
    // received signatures. An undeclared name is refused as `UnknownMethod`.
    const struct {
        const char* method;
        QVariantList args;
        const char* error;
        const char* message;
    } cases[] = {
        {"TallyAdd", {0}, "org.vantrel.Vantrel.Error.InvalidArgument", "The count must be between 1 and 100, not “0”"},
        {"TallyAdd", {101}, "org.vantrel.Vantrel.Error.InvalidArgument",
         "The count must be between 1 and 100, not “101”"},
        {"TallyAdd", {"7"}, "org.freedesktop.DBus.Error.InvalidArgs", "TallyAdd takes (i), not (s)"},
        {"TallyAdd", {}, "org.freedesktop.DBus.Error.InvalidArgs", "TallyAdd takes (i), not ()"},
        {"TallyName", {"a", "b"}, "org.freedesktop.DBus.Error.InvalidArgs", "TallyName takes (s), not (ss)"},
        {"TallyNothing", {}, "org.freedesktop.DBus.Error.UnknownMethod",
         "No method TallyNothing in org.vantrel.Vantrel.Tally at /org/vantrel/Vantrel/Tally"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QDBusMessage reply = call("/org/vantrel/Vantrel/Tally", "org.vantrel.Vantrel.Tally", c.method, c.args);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_EQ(reply.errorMessage(), c.message);
    }
    // Not one of the refused calls got as far as `run()`.
    EXPECT_EQ(tally.calls, 0);
}

TEST_F(CommandBusTest, TheCommandLineListsTheDeclaredCommandsAndCallsThem)
{
    // The help is built from the declarations alone, from a feature with no store.
    const QString help = CommandLine::helpText(TallyFeature().commands());
    EXPECT_TRUE(help.contains("  tally add [N]|name LABEL        Count things, or name the tally\n"))
        << help.toStdString();
    EXPECT_TRUE(help.contains("  toggle [TAB]")) << "the application's own commands stay";

    // The cases run in order against one tally. The bare `add` adds the default 1, `add 5` brings
    // it to 6, and `name` succeeds. The five refusals exit with 2 before anything is sent, which
    // is why the totals below are 3 calls and 6.
    const struct {
        QStringList args;
        int code;
        const char* out;
        const char* err;
    } cases[] = {
        {{"tally", "add"}, 0, "Total 1", ""},
        {{"tally", "add", "5"}, 0, "Total 6", ""},
        {{"tally", "name", "Cups", "of\x1b[2Jtea"}, 0, "Named Cups of\\x1b[2Jtea", ""},
        // Refused before anything is sent.
        {{"tally", "add", "500"}, 2, "", "The count must be between 1 and 100, not “500”"},
        {{"tally", "add", "five"}, 2, "", "The count must be between 1 and 100, not “five”"},
        {{"tally", "add", "1", "2"}, 2, "", "Usage: vantrel tally add [N]|name LABEL"},
        {{"tally", "name"}, 2, "", "Usage: vantrel tally add [N]|name LABEL"},
        {{"tally", "subtract"}, 2, "", "Usage: vantrel tally add [N]|name LABEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = runCommandLine(c.args);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
    EXPECT_EQ(tally.calls, 3);
    EXPECT_EQ(tally.total, 6);
}

// Scripts call the flat methods by these names and types; they never change.
TEST(CommandDeclarations, TheReleasedMethodsKeepTheirNamesAndTypes)
{
    QMap<QString, QString> declared;
    // Gathers every declared command's bus and reply signatures, e.g. `LogWater` as "(i) →
    // (a{sv})". The map comparison fails on any method added, removed, renamed or retyped.
    for (const FeatureCommand& command : CommandLine::featureCommands())
        declared.insert(command.name, QString("(%1) → (%2)").arg(command.busSignature(), command.replySignature()));
    const QMap<QString, QString> released{
        {"AddScratchpadLine", "(s) → ()"}, {"LogWater", "(i) → (a{sv})"},  {"LogWaterAmount", "(s) → (a{sv})"},
        {"TimerStart", "() → (a{sv})"},    {"TimerPause", "() → (a{sv})"}, {"TimerReset", "() → (a{sv})"},
        {"TimerStatus", "() → (a{sv})"},   {"ProjectStart", "(s) → (s)"},  {"ProjectStop", "() → (s)"},
        {"HabitDone", "(s) → (s)"},        {"ClipList", "(i) → (as)"},     {"ClipCopy", "(i) → (s)"},
    };
    EXPECT_EQ(declared, released);
}

} // namespace
