/*
 * Runs the built binary as a user would, one process per command, against a `dbus-daemon` started
 * by the fixture. `SetUp` writes a bus configuration that lets any user connect and builds an
 * isolated environment with its own home and runtime folder. `startVantrel()` launches the
 * application and waits until it owns its bus name. `run()` starts one command, optionally under
 * another uid through `setpriv`, and collects its exit code and trimmed output. `state()` reads
 * the SQLite file read-only into one line, so a test can compare it before and after. `Squatter`
 * and `UnwritableFolderTest` set up a foreign name holder and a data folder that takes no writes.
 */
#include "Availability.h"
#include "Desktop.h"
#include "IsolatedHome.h"
#include "ManualClock.h"
#include "PrivateBus.h"
#include "TestDatabase.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <unistd.h>

// The commands as a person runs them: the real binary, started on a session
// bus of the test's own, and each command a process of its own.
namespace {

// Holds Vantrel's name before Vantrel does, and takes whatever is sent.
class Squatter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.Vantrel")

public:
    // Counts every call that reaches the squatter; the squatter test expects it to stay at 0.
    std::atomic<int> calls{0};

public Q_SLOTS:
    void OpenPanel() { ++calls; }
    void AddScratchpadLine(const QString&) { ++calls; }
    // The comma operator counts the call and then returns an empty map.
    QVariantMap LogWater(int) { return ++calls, QVariantMap{}; }
    QString Export(const QString&, const QString&) { return ++calls, QString(); }
};

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

class CommandLineTest : public testing::Test {
protected:
    // The uid and gid given to `setpriv` when a command must run as another user.
    static constexpr int nobody = 65534;

    void SetUp() override
    {
        // The application needs an X display, so without `DISPLAY` the whole fixture is skipped.
        VANTREL_SKIP_UNLESS(!qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display";
        // A bus that lets any user connect, so that a call from another user
        // reaches Vantrel and the refusal is Vantrel's own.
        QFile::setPermissions(busDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                 | QFile::ExeOther);
        // The daemon listens on a socket inside `busDir`, which was opened to others above. Its
        // default policy lets every user connect, own names and send, so a refusal seen in the
        // tests comes from the application and not from the bus.
        QFile config(busDir.filePath("bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                    "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                    "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                    "<allow own=\"*\"/></policy></busconfig>\n")
                         .arg(busDir.filePath("socket"))
                         .toUtf8());
        config.close();
        // `--nofork` keeps the daemon a child that `TearDown` can terminate. `--print-address`
        // writes the bus address as the first output line, which is read next.
        daemon.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
        ASSERT_TRUE(daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());

        // The isolated environment is pointed at the private bus and given a runtime folder that
        // only the owner may enter.
        env = vantrel::test::isolatedEnvironment(home);
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        QDir(home.path()).mkpath("runtime");
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    }

    // The application gets SIGTERM first, so it can quit in its normal way and write what it
    // keeps. It is killed only after 5 s. The daemon is stopped after it, so the application never
    // outlives its bus.
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            ::kill(pid_t(app.processId()), SIGTERM);
            if (!app.waitForFinished(5000))
                app.kill();
            app.waitForFinished(5000);
        }
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // The folder where the application keeps `vantrel.sqlite` under the isolated home.
    QString folder() const { return home.filePath("data/Vantrel"); }

    // A database with a project, habits and clips, as if made in the panel.
    void seed()
    {
        // Log output from opening the database is captured, so seeding prints nothing.
        vantrel::SystemLog::Capture quiet;
        vantrel::test::ManualClock clock;
        auto db = vantrel::test::openDatabase(folder(), clock);
        // Timestamps are written as UTC text with milliseconds, the given number of seconds before
        // now.
        const auto at = [](int secondsAgo) {
            return QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
        };
        SQLite::Database& c = db->queue();
        c.exec("INSERT INTO project (name, color, createdAt) VALUES ('Writing', '#5B8DEF', '" + at(60) + "')");
        // Two habits share the name "Stretch" with different schedules, so a command naming it is
        // ambiguous. "Read" is unique, and the tests mark it done.
        for (const char* habit : {"('Read', '1111111')", "('Stretch', '1111111')", "('Stretch', '1111100')"})
            c.exec(std::string("INSERT INTO habit (name, schedule, icon, color, kind, createdAt) "
                               "SELECT v.column1, v.column2, 'book', '#5B8DEF', 'check', '")
                   + at(60) + "' FROM (VALUES " + habit + ") AS v");
        // The second clip is newer (10 s ago against 20 s), so the list numbers it 1.
        c.exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', 'first clip', '" + at(20)
               + "'), ('text', 'second clip', '" + at(10) + "')");
    }

    void startVantrel(const QString& program = VANTREL_BINARY)
    {
        app.setProcessEnvironment(env);
        app.start(program, {});
        // Asked by a program of its own: a private connection in this process
        // would outlive the bus it was made for.
        const auto named = [&] {
            QProcess ask;
            ask.start("dbus-send", {"--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                    "org.freedesktop.DBus.NameHasOwner", "string:org.vantrel.Vantrel"});
            // The check passes only when the bus reports that the name has an owner.
            return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
        };
        ASSERT_TRUE(QTest::qWaitFor(named, 20000))
            << "Vantrel never took its name: " << app.readAllStandardError().toStdString();
    }

    // Under `setpriv` the real and effective uid and gid become `asUser` and supplementary groups
    // are dropped. A command still running after 30 s is killed. A process that did not exit
    // normally reports code -1.
    Outcome run(const QStringList& args, std::optional<int> asUser = std::nullopt)
    {
        QProcess cli;
        cli.setProcessEnvironment(env);
        if (asUser)
            cli.start("setpriv", QStringList{"--reuid=" + QString::number(*asUser), "--regid=" + QString::number(*asUser),
                                             "--clear-groups", VANTREL_BINARY}
                                     + args);
        else
            cli.start(VANTREL_BINARY, args);
        if (!cli.waitForFinished(30000))
            cli.kill();
        return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
                QString::fromUtf8(cli.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(cli.readAllStandardError()).trimmed()};
    }

    // What the commands may change, in one line.
    QString state() const
    {
        // Each query's result is appended with " | ". After the first glass of 250 ml the line
        // starts "250 | ". The fields are: water total, time entries, running entries, habit log
        // rows, habit name=count pairs, scratchpad body and timer sessions.
        SQLite::Database db((folder() + "/vantrel.sqlite").toStdString(), SQLite::OPEN_READONLY);
        // Vantrel may be switching the file to its log as it starts.
        db.setBusyTimeout(5000);
        std::string text;
        for (const char* query :
             {"SELECT COALESCE(SUM(amountML), 0) FROM hydrationLog", "SELECT COUNT(*) FROM timeEntry",
              "SELECT COUNT(*) FROM timeEntry WHERE endedAt IS NULL", "SELECT COUNT(*) FROM habitLog",
              "SELECT COALESCE(GROUP_CONCAT(h.name || '=' || l.count), '') FROM habitLog l JOIN habit h ON h.id = l.habitId",
              "SELECT body FROM scratchpad", "SELECT COUNT(*) FROM timerSession"})
            text += db.execAndGet(query).getString() + " | ";
        return QString::fromStdString(text);
    }

    QTemporaryDir home;
    QTemporaryDir busDir;
    QProcess daemon;
    QProcess app;
    QString address;
    QProcessEnvironment env;
};

TEST_F(CommandLineTest, EachCommandGoesThroughTheRunningVantrel)
{
    seed();
    startVantrel();
    struct Case {
        QStringList args;
        const char* output; // a regular expression the whole output matches
        const char* state;  // a regular expression for state() afterwards; empty: not looked at
    };
    // The cases share one running application and run in order, so each expected state includes
    // the earlier ones. 250 and then 300 ml make 550. The second scratchpad line is joined to the
    // first by a newline. "writing" finds the project "Writing". `2[45]` allows the timer to have
    // passed a minute boundary. Marking "Read" done twice still leaves `Read=1`.
    const Case cases[] = {
        {{"water"}, "Logged 250 ml · 250 ml of 2.5 L today", "^250 \\| "},
        {{"water", "300ml"}, "Logged 300 ml · 550 ml of 2.5 L today", "^550 \\| "},
        {{"scratchpad", "add", "buy milk"}, "", "\\| buy milk \\| "},
        {{"scratchpad", "add", "call Ann"}, "", "\\| buy milk\ncall Ann \\| "},
        {{"timer", "start"}, "Pomodoro focus 2[45]:\\d\\d, running", ""},
        {{"timer", "pause"}, "Pomodoro focus 2[45]:\\d\\d, paused", ""},
        {{"timer", "status"}, "Pomodoro focus 2[45]:\\d\\d, paused", ""},
        {{"timer", "reset"}, "Pomodoro focus 25:00, idle", ""},
        {{"project", "start", "writing"}, "Started “Writing”", "^550 \\| 1 \\| 1 \\| "},
        {{"project", "stop"}, "Stopped “Writing”", "^550 \\| 1 \\| 0 \\| "},
        {{"habit", "done", "Read"}, "“Read” is done for today", "\\| 1 \\| Read=1 \\| "},
        {{"habit", "done", "read"}, "“Read” is done for today", "\\| 1 \\| Read=1 \\| "},
        {{"today"}, "Water +550 ml of 2.5 L\nProjects +0 min\nScreen time +\\d+ min(\n.*)*\nHabits +1 of [23] done", ""},
        {{"today", "--json"}, "\\{.*\"habitsDone\":1,\"habitsDue\":[23],.*\"waterGoalMl\":2500,\"waterMl\":550\\}", ""},
        {{"clip", "list"}, " *1  second clip\n +2  first clip", ""},
        {{"clip", "list", "1"}, " *1  second clip", ""},
        {{"clip", "copy", "2"}, "Copied: first clip", ""},
        {{"toggle", "hydration"}, "", ""},
        {{"toggle"}, "", ""},
        {{"--version"}, "Vantrel \\d+\\.\\d+\\.\\d+", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        // The pattern is wrapped in `^(…)$`, so it must match the whole output, not just a part of
        // it.
        EXPECT_TRUE(QRegularExpression(QString("^(%1)$").arg(c.output)).match(result.out).hasMatch())
            << result.out.toStdString();
        // An empty state pattern means the state is not checked for that case.
        if (*c.state) {
            EXPECT_TRUE(QRegularExpression(c.state).match(state()).hasMatch()) << state().toStdString();
        }
    }
    EXPECT_TRUE(run({"--help"}).out.contains("habit done NAME"));
}

// With ounces chosen in the tab a bare number is ounces, a suffix says its
// own unit, and what comes back reads in ounces.
TEST_F(CommandLineTest, WaterInOuncesWhenTheTabShowsOunces)
{
    // The defaults file is written before the start, so the application reads ounces as the unit
    // from its first run.
    QDir(home.path()).mkpath("config/Vantrel");
    QFile defaults(home.filePath("config/Vantrel/defaults.json"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write(R"({"hydration.oz": true})");
    defaults.close();
    startVantrel();
    const struct {
        QStringList args;
        const char* output;
    } cases[] = {
        {{"water", "8"}, "Logged 8 oz · 8 oz of 85 oz today"},
        {{"water", "250ml"}, "Logged 8 oz · 16 oz of 85 oz today"},
        {{"today"}, "Water +16 oz of 85 oz(\n.*)*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        EXPECT_TRUE(QRegularExpression(QString("^(%1)$").arg(c.output)).match(result.out).hasMatch())
            << result.out.toStdString();
    }
    // The database stores millilitres: 487 is the 250 ml glass plus 237 for the 8 oz.
    EXPECT_TRUE(state().startsWith("487 | ")) << state().toStdString();
    const Outcome tooMuch = run({"water", "200"});
    EXPECT_EQ(tooMuch.code, 2);
    // The 5 L limit is stated in ounces, rounded down to 169.
    EXPECT_EQ(tooMuch.err, "One drink is at most 169 oz (5 L), not 200 oz");
}

TEST_F(CommandLineTest, BadInputChangesNothing)
{
    seed();
    startVantrel();
    struct Case {
        QStringList args;
        int code;
        const char* error; // the line on standard error
    };
    const Case cases[] = {
        {{"frobnicate"}, 2, "Unknown command “frobnicate”; see vantrel --help"},
        {{"water", "-5"}, 2, "The amount must be above zero"},
        {{"water", "0"}, 2, "The amount must be above zero"},
        {{"water", "a glass"}, 2, "Type an amount such as 250, 250 ml, 0.5 l or 8 oz"},
        {{"water", "1", "2"}, 2, "water takes at most one amount"},
        {{"water", "99999"}, 2, "One drink is at most 5000 ml (5 L), not 99999 ml"},
        {{"water", "2147483647"}, 2, "One drink is at most 5000 ml (5 L), not 2147483647 ml"},
        {{"water", "5001ml"}, 2, "One drink is at most 5000 ml (5 L), not 5001 ml"},
        {{"timer", "jump"}, 2, "Usage: vantrel timer start|pause|reset|status"},
        {{"project", "start"}, 2, "Usage: vantrel project start NAME|stop"},
        {{"project", "start", "Nowhere"}, 2, "No project named “Nowhere”"},
        {{"project", "stop"}, 2, "No project is running"},
        {{"habit", "done", "Stretch"}, 2,
         "Two habits are named “Stretch”: every day; weekdays. Rename one in the panel first"},
        {{"habit", "done", "Floss"}, 2, "No habit named “Floss”"},
        {{"scratchpad", "add", " "}, 2, "The line to add is empty"},
        {{"clip", "copy", "9"}, 2, "There is no clip 9; the history holds 2"},
        {{"clip", "copy", "x"}, 2, "The clip number must be 1 or more, not “x”"},
        {{"toggle", "nowhere"}, 2,
         "No tab named “nowhere”; the tabs are scratchpad, clipboard, timers, projects, screentime, hydration, "
         "calories, breathe, habits"},
        {{"today", "--yaml"}, 2, "Usage: vantrel today [--json]"},
        {{"import"}, 2, "Usage: vantrel import FILE"},
    };
    // The state is taken once. Every refused command must leave it exactly as it was, exit with 2,
    // and print only the one line on standard error.
    const QString before = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(c.args);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(state(), before);
    }
}

// Each tool's commands at an object of its own, beside the flat methods.
TEST_F(CommandLineTest, EachToolAnswersAtAnObjectOfItsOwn)
{
    startVantrel();
    // `dbus-send` calls the application directly, bypassing the command line's own checks, so the
    // 0..5000 range refusal below comes from the bus declaration.
    const auto send = [&](const QStringList& args) {
        QProcess p;
        p.start("dbus-send", QStringList{"--bus=" + address, "--print-reply", "--dest=org.vantrel.Vantrel"} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return Outcome{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                       QString::fromUtf8(p.readAllStandardError()).trimmed()};
    };
    const Outcome logged =
        send({"/org/vantrel/Vantrel/Hydration", "org.vantrel.Vantrel.Hydration.LogWater", "int32:250"});
    EXPECT_EQ(logged.code, 0) << logged.err.toStdString();
    EXPECT_TRUE(logged.out.contains("\"loggedMl\"")) << logged.out.toStdString();
    const Outcome tooMuch =
        send({"/org/vantrel/Vantrel/Hydration", "org.vantrel.Vantrel.Hydration.LogWater", "int32:99999"});
    EXPECT_NE(tooMuch.code, 0);
    EXPECT_EQ(tooMuch.err, "Error org.vantrel.Vantrel.Error.InvalidArgument: The amount in millilitres must be "
                           "between 0 and 5000, not “99999”");
    // Only the accepted 250 ml was stored; the refused 99999 added nothing.
    EXPECT_TRUE(state().startsWith("250 | ")) << state().toStdString();

    const Outcome tree = send({"/org/vantrel/Vantrel", "org.freedesktop.DBus.Introspectable.Introspect"});
    for (const char* node : {"Scratchpad", "Clipboard", "Timers", "Projects", "Hydration", "Habits"})
        EXPECT_TRUE(tree.out.contains(QString("<node name=\"%1\"/>").arg(node))) << node;
    // The root object lists each tool as a child node and still carries the flat methods.
    EXPECT_TRUE(tree.out.contains("<method name=\"ClipList\">")) << "the flat methods stay";
}

TEST_F(CommandLineTest, LongLinesInTheOpenScratchpadLeaveThePanelAndSigtermResponsive)
{
    startVantrel();
    ASSERT_EQ(run({"toggle", "scratchpad"}).code, 0);
    // A line is one argument of at most 128 KB; the command joins them.
    const QString chunk(100'000, u'x');
    // Each chunk is one argument of 100,000 characters, joined with spaces. 11 chunks make
    // 1,100,010 characters, over the limit; 9 make 900,008, which is taken.
    const auto line = [&](int chunks) { return QStringList{"scratchpad", "add"} + QStringList(chunks, chunk); };

    const Outcome tooLong = run(line(11));
    EXPECT_EQ(tooLong.code, 2);
    EXPECT_EQ(tooLong.err, "The line to add has 1100010 characters; at most 1000000 are added at once");
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(run(line(9)).code, 0) << "a line of 900 KB is taken";
    // Shown in the open panel, closed and opened again.
    EXPECT_EQ(run({"toggle"}).code, 0);
    EXPECT_EQ(run({"toggle", "scratchpad"}).code, 0);
    // The panel shows two lines of 900 KB each, and afterwards the application still answers a
    // command.
    EXPECT_EQ(run({"water", "100"}).code, 0) << "Vantrel still answers";

    ::kill(pid_t(app.processId()), SIGTERM);
    // SIGTERM ends the application within 10 s with a normal exit, even after the long lines.
    ASSERT_TRUE(app.waitForFinished(10000)) << "SIGTERM ends it promptly";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    SQLite::Database db((folder() + "/vantrel.sqlite").toStdString(), SQLite::OPEN_READONLY);
    const QString body = QString::fromStdString(db.execAndGet("SELECT body FROM scratchpad").getString());
    const QString added = QStringList(9, chunk).join(u' ');
    // The two added lines are stored in full, separated by one newline.
    EXPECT_TRUE(body == added + "\n" + added) << body.size();
}

TEST_F(CommandLineTest, WithoutVantrelCommandsSaySoAndTransfersUseTheFile)
{
    // Without a running application, `today` exits with 1 and creates no data file.
    const Outcome today = run({"today"});
    EXPECT_EQ(today.code, 1);
    EXPECT_EQ(today.err, "Vantrel is not running");
    EXPECT_FALSE(QFileInfo::exists(folder() + "/vantrel.sqlite"));

    // Export opens the data file itself.
    const Outcome exported = run({"export", home.filePath("out.json")});
    // `export` opens the data file itself when no application runs, so the file now exists.
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder() + "/vantrel.sqlite"));
    EXPECT_TRUE(QFileInfo::exists(home.filePath("out.json")));
}

TEST_F(CommandLineTest, DataGoesOutThroughVantrelAndComesBackIntoAFreshFile)
{
    seed();
    startVantrel();
    // A glass and a habit are added on top of the seed, so the export holds rows of several kinds.
    ASSERT_EQ(run({"water", "300"}).code, 0);
    ASSERT_EQ(run({"habit", "done", "Read"}).code, 0);
    const QString before = state();
    const QString exported = home.filePath("backup.json");
    const Outcome out = run({"export", exported});
    ASSERT_EQ(out.code, 0) << out.err.toStdString();
    EXPECT_FALSE(out.out.isEmpty());

    // Vantrel quits and the data is lost; the file brings it back.
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    // The data folder is removed after the application quits, so the import below writes into a
    // fresh file.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    const Outcome in = run({"import", exported});
    ASSERT_EQ(in.code, 0) << in.err.toStdString();
    EXPECT_EQ(state(), before);
    // A second import finds every row already there.
    ASSERT_EQ(run({"import", exported}).code, 0);
    EXPECT_EQ(state(), before);

    // A file cut short changes nothing and says why.
    QFile whole(exported);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(home.filePath("cut.json"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Removing the last 40 bytes leaves invalid JSON. The import exits with 3, gives a reason and
    // changes nothing.
    cut.write(whole.readAll().chopped(40));
    cut.close();
    const Outcome refused = run({"import", cut.fileName()});
    EXPECT_EQ(refused.code, 3);
    EXPECT_FALSE(refused.err.isEmpty());
    EXPECT_EQ(state(), before);
}

TEST_F(CommandLineTest, AnotherSessionWithTheSameHomeKeepsOffTheData)
{
    seed();
    startVantrel();
    ASSERT_EQ(run({"scratchpad", "add", "typed in the first session"}).code, 0);
    const QString before = state();

    // A second login, a nested session: another bus, the same home.
    vantrel::test::PrivateBus otherBus;
    ASSERT_TRUE(otherBus.running());
    QProcessEnvironment other = env;
    other.insert("DBUS_SESSION_BUS_ADDRESS", otherBus.address());
    QDir(home.path()).mkpath("other-runtime");
    QFile::setPermissions(home.filePath("other-runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    other.insert("XDG_RUNTIME_DIR", home.filePath("other-runtime"));
    // Both refusals below name the first application's process id.
    const QString held = QStringLiteral("another Vantrel (process %1").arg(app.processId());

    QProcess second;
    second.setProcessEnvironment(other);
    second.start(VANTREL_BINARY, {});
    // The second instance exits with 1 without opening the database, so "Database ready" never
    // appears in its output.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(said.contains("Vantrel is already running in another session: " + held)) << said.toStdString();
    EXPECT_FALSE(said.contains("Database ready")) << said.toStdString();

    // A transfer there does not open the file behind the running one's back.
    std::swap(env, other);
    const Outcome refused = run({"export", home.filePath("other.json")});
    std::swap(env, other);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.startsWith("Vantrel is running in another session: " + held)) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.filePath("other.json")));
    EXPECT_EQ(state(), before);

    // Once the first has quit, the other session may have the data.
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    // With the first application gone, an export from the other session succeeds.
    std::swap(env, other);
    const Outcome exported = run({"export", home.filePath("other.json")});
    std::swap(env, other);
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
}

TEST_F(CommandLineTest, AnImportOfWhatIsNotAnExportIsRefusedAndVantrelGoesOn)
{
    seed();
    startVantrel();
    const QString fifo = home.filePath("pipe.json"), nested = home.filePath("nested.json");
    // A fifo would block a read until a writer opened it; the import refuses it because it is not
    // a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile deep(nested);
    ASSERT_TRUE(deep.open(QIODevice::WriteOnly));
    // A header with the expected format and application, wrapping a value nested a million levels
    // deep; the import refuses anything deeper than 64 levels.
    deep.write(R"({"format":1,"application":"Vantrel","x":)" + QByteArray(1'000'000, '[')
               + QByteArray(1'000'000, ']') + "}");
    deep.close();
    const QString before = state();

    const struct {
        QString path;
        const char* why;
    } cases[] = {
        {fifo, "it is not a regular file"},
        {nested, "values nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Outcome refused = run({"import", c.path});
        EXPECT_EQ(refused.code, 3);
        EXPECT_TRUE(refused.err.contains(c.why)) << refused.err.toStdString();
        // After each refusal the application is still running and answers `today`.
        EXPECT_EQ(app.state(), QProcess::Running);
        EXPECT_EQ(run({"today"}).code, 0) << "Vantrel still answers";
    }
    EXPECT_EQ(state(), before);
}

TEST_F(CommandLineTest, AnotherUsersCallIsRefused)
{
    // `setpriv` can only change to another uid when run as root.
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to run a command as another user";
    seed();
    startVantrel();
    const QString before = state();
    // The command line of another user sends nothing to a Vantrel it does not own...
    for (const QStringList& args : {QStringList{"water", "500"}, QStringList{"today"}}) {
        // Run as the `nobody` uid, the command line finds the name owned by uid 0 and sends
        // nothing, exiting with 3.
        const Outcome result = run(args, nobody);
        EXPECT_EQ(result.code, 3) << result.err.toStdString();
        EXPECT_EQ(result.err, "org.vantrel.Vantrel is held by another user (uid 0); nothing was sent to it");
        EXPECT_EQ(result.out, "");
    }
    // ...and Vantrel refuses another user's call all the same.
    QProcess send;
    send.setProcessEnvironment(env);
    // `dbus-send` as the other user skips the command line's check, so this refusal comes from the
    // application itself.
    send.start("setpriv", {"--reuid=" + QString::number(nobody), "--regid=" + QString::number(nobody), "--clear-groups",
                           "dbus-send", "--bus=" + address, "--print-reply", "--dest=org.vantrel.Vantrel",
                           "/org/vantrel/Vantrel", "org.vantrel.Vantrel.LogWater", "int32:500"});
    ASSERT_TRUE(send.waitForFinished(30000));
    EXPECT_NE(send.exitCode(), 0);
    EXPECT_TRUE(send.readAllStandardError().contains("Vantrel answers only the user it runs for"));
    EXPECT_EQ(state(), before);
    // The same command run as the owner succeeds, so the refusals above depended only on the
    // caller's uid.
    EXPECT_EQ(run({"water", "500"}).code, 0);
}

TEST_F(CommandLineTest, StoredTextReachesTheTerminalEscaped)
{
    seed();
    // Copied texts that would retitle the terminal, clear it, or hide what follows.
    {
        vantrel::SystemLog::Capture quiet;
        vantrel::test::ManualClock clock;
        auto db = vantrel::test::openDatabase(folder(), clock);
        const std::string now = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
        // `char()` puts the raw ESC and BEL bytes into the stored clip, which the commands must
        // then print escaped.
        db->queue().exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', "
                         "char(27) || ']0;owned' || char(7) || char(27) || '[2J' || char(27) || '[8mhidden', '"
                         + now + "')");
    }
    startVantrel();
    const Outcome list = run({"clip", "list", "1"});
    EXPECT_EQ(list.code, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, "1  \\x1b]0;owned\\x07\\x1b[2J\\x1b[8mhidden");
    const Outcome copy = run({"clip", "copy", "1"});
    EXPECT_EQ(copy.out, "Copied: \\x1b]0;owned\\x07\\x1b[2J\\x1b[8mhidden");
    // Neither output contains a raw ESC or BEL character; each appears only as its `\x` escape.
    for (const Outcome& printed : {list, copy})
        EXPECT_FALSE(printed.out.contains(QChar(0x1b)) || printed.out.contains(QChar(0x07)));
}

TEST_F(CommandLineTest, ANameSquatterIsToldNothing)
{
    const QString connectionName = "squatter";
    {
        // The peer takes the application's name before any application starts, so every command
        // finds the name held by this test process.
        vantrel::test::ServingPeer peer(QDBusConnection::connectToBus(address, connectionName));
        Squatter* squatter = peer.serve(new Squatter, "/org/vantrel/Vantrel", "org.vantrel.Vantrel");
        ASSERT_TRUE(squatter);
        for (const QStringList& args :
             {QStringList{"scratchpad", "add", "my bank PIN is 1234"}, QStringList{"water"},
              QStringList{"export", home.filePath("out.json")}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const Outcome result = run(args);
            EXPECT_EQ(result.code, 3);
            // The refusal names the holder's executable, here this test binary via
            // `/proc/self/exe`, and the canonical path of the program the command line expected;
            // exit code is 3.
            EXPECT_EQ(result.err, QString("org.vantrel.Vantrel is held by %1, not by this Vantrel (%2); nothing was "
                                          "sent to it")
                                      .arg(QFileInfo("/proc/self/exe").symLinkTarget(),
                                           QFileInfo(VANTREL_BINARY).canonicalFilePath()));
            EXPECT_EQ(result.out, "");
        }
        EXPECT_EQ(squatter->calls, 0);
        // The export was refused before anything was written, so no file was created.
        EXPECT_FALSE(QFileInfo::exists(home.filePath("out.json")));
    }
    // The named connection is closed after the peer's scope ends, so no other test finds the name
    // still held.
    QDBusConnection::disconnectFromBus(connectionName);
}

TEST_F(CommandLineTest, AVantrelWhoseFileAnUpdateReplacedIsStillAnswered)
{
    // Installed at one path; started from there; then an update puts a new
    // file at that path while it runs.
    const QString installed = home.filePath("bin/vantrel");
    ASSERT_TRUE(QDir().mkpath(home.filePath("bin")));
    // The application runs from a copy under the home, so that copy can be replaced while it runs.
    ASSERT_TRUE(QFile::copy(VANTREL_BINARY, installed));
    startVantrel(installed);
    ASSERT_TRUE(QFile::copy(VANTREL_BINARY, installed + ".new"));
    // `rename` puts a new file at the installed path while the running process keeps its old one.
    ASSERT_EQ(::rename(QFile::encodeName(installed + ".new").constData(), QFile::encodeName(installed).constData()), 0);

    QProcess cli;
    cli.setProcessEnvironment(env);
    // A command started from the same path is still answered, even though the file there is now a
    // different one.
    cli.start(installed, {"water", "300"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()).trimmed(), "Logged 300 ml · 300 ml of 2.5 L today");
    // A copy at another path is another program, even with the same bytes.
    EXPECT_EQ(run({"water", "300"}).code, 3);
}

} // namespace

// The real program on a data folder that takes no writes: a read-only
// mount, and a full file system. The glass is refused with a line saying
// why, the log says what failed, and the glass is kept at quit and written
// at the next start once the folder takes writes again.
class UnwritableFolderTest : public CommandLineTest {
protected:
    // Runs the fixture's cleanup first, so the application and bus are gone. A mount left by a
    // failed case is then detached lazily, which works even if something still holds the folder.
    void TearDown() override
    {
        CommandLineTest::TearDown();
        if (mounted)
            vantrel::test::run("umount", {"-l", folder()});
    }
    bool sh(const QString& script)
    {
        QProcess p;
        // The data folder is passed as `$1`; the extra "sh" fills `$0`.
        p.start("sh", {"-c", script, "sh", folder()});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString appLog()
    {
        // Standard error can be read only once, so it is collected in `appErr` to keep the whole
        // log across calls.
        appErr += QString::fromUtf8(app.readAllStandardError());
        return appErr;
    }
    bool waitForAppLog(const QString& text)
    {
        return QTest::qWaitFor([&] { return appLog().contains(text); }, 20000);
    }
    QString water()
    {
        SQLite::Database db((folder() + "/vantrel.sqlite").toStdString(), SQLite::OPEN_READONLY);
        // Vantrel may be switching the file to its log as it starts.
        db.setBusyTimeout(5000);
        // The stored amounts are joined by commas, so a single 250 ml glass reads "250".
        return QString::fromStdString(db.execAndGet("SELECT group_concat(amountML) FROM hydrationLog").getString());
    }

    bool mounted = false;
    QString appErr;
};

TEST_F(UnwritableFolderTest, AGlassIsRefusedWithTheReasonLoggedAndKeptForTheNextStart)
{
    struct Case {
        const char* name;
        // Run by sh with the data folder as $1.
        const char* breakIt;
        const char* mend;
        const char* reason;
    } cases[] = {
        {"read-only", "mount --bind \"$1\" \"$1\" && mount -o remount,ro,bind \"$1\"", "umount \"$1\"",
         "the data folder is read-only"},
        // The file is copied onto a small file system, which is then filled.
        {"full", "cp -a \"$1\" \"$1.copy\" && mount -t tmpfs -o size=2m tmpfs \"$1\" && cp -a \"$1.copy\"/. \"$1\" "
                 "&& (cat /dev/zero > \"$1/filler\" 2>/dev/null; true)",
         "rm \"$1/filler\"", "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            vantrel::SystemLog::Capture quiet;
            vantrel::test::ManualClock clock;
            // The database is created and closed before the folder is broken, so the application
            // starts on an existing file.
            vantrel::test::openDatabase(folder(), clock);
        }
        ASSERT_TRUE(sh(c.breakIt));
        // Set once the folder is broken, so `TearDown` unmounts it if the case stops early.
        mounted = true;
        appErr.clear();
        startVantrel();
        const Outcome refused = run({"water", "250"});
        EXPECT_EQ(refused.code, 3);
        // The glass is refused with exit code 3 and a message giving the case's reason. The log
        // shows one record kept in memory to try again.
        EXPECT_EQ(refused.err, QStringLiteral("The water could not be saved yet (%1); Vantrel keeps it and tries again")
                                   .arg(c.reason));
        EXPECT_TRUE(waitForAppLog("Hydration: couldn't save the water; kept it to try again (1 waiting): "))
            << appLog().toStdString();
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(10000));
        const QString kept = home.filePath("cache/Vantrel/hydration-unsaved.json");
        // At quit the unsaved record goes to a file in the cache folder, and the log names that
        // file.
        EXPECT_TRUE(appLog().contains("Hydration: 1 records could not be saved; kept them in " + kept))
            << appLog().toStdString();

        ASSERT_TRUE(sh(c.mend));
        appErr.clear();
        startVantrel();
        // After the folder takes writes again, a new start saves the kept record into the database
        // and removes the file.
        EXPECT_TRUE(waitForAppLog("Hydration: saved 1 kept records")) << appLog().toStdString();
        EXPECT_EQ(water(), "250");
        EXPECT_FALSE(QFile::exists(kept));
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(10000));
        // The full case mounted a small `tmpfs` over the folder. It is unmounted here and the copy
        // made beforehand is removed.
        if (QString(c.name) == "full") {
            ASSERT_TRUE(sh("umount \"$1\" && rm -r \"$1.copy\""));
        }
        mounted = false;
        // The folder is removed, so the next case starts from an empty one.
        ASSERT_TRUE(QDir(folder()).removeRecursively());
    }
}
#include "CommandLineTest.moc"
