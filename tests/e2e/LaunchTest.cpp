/*
 * Runs the real binary as a child process in a temporary home on the test's X display, and checks
 * from outside what a launch does. It covers the database it creates, a German notification and
 * help text, the panel opening and closing under the pointer, how each kind of database file
 * already on disk is handled, a second launch handing off to the first, and the file modes it
 * leaves behind. The fixture's helpers carry each test. startAndWaitForPanel clears err, starts
 * the process and waits for the "Notch: real=" log line and a readable panel frame. waitForLog
 * gathers standard error into err, and quit sends SIGTERM and waits for the exit.
 */
#include "Availability.h"
#include "TestDatabase.h"
#include "DatabaseFiles.h"
#include "Desktop.h"
#include "Eventually.h"
#include "ManualClock.h"
#include "features/clipboard/ClipboardMigration.h"
#include "features/scratchpad/ScratchpadMigration.h"
#include "features/timers/TimersMigration.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "IsolatedHome.h"
#include "TestNotificationServer.h"
#include "app/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <sys/stat.h>

// Starts the real binary with fresh XDG folders on the test's display.
namespace {

using vantrel::test::clickIntoTheNote;
using vantrel::test::digest;
using vantrel::test::screenSize;
using vantrel::test::xdotool;

// Each test gets its own temporary home, and the environment built from it in SetUp is what the
// binary runs with. The files the tests read under home.filePath("data/Vantrel") are therefore the
// ones the binary wrote.
class LaunchTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Everything below drives windows on an X display, so the test goes no further without
        // DISPLAY set.
        VANTREL_SKIP_UNLESS(!qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display";
        // Set once here. A test that needs other variables reads processEnvironment(), changes it
        // and sets it back on app.
        app.setProcessEnvironment(vantrel::test::isolatedEnvironment(home));
        app.setProgram(VANTREL_BINARY);
    }
    void TearDown() override
    {
        // A test that failed before quitting leaves the child running, so it is killed here and
        // does not outlive the test.
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    QString folder() const { return home.filePath("data/Vantrel"); }
    QString file() const { return folder() + "/vantrel.sqlite"; }

    // Polls standard error into err until the text shows up, the process ends, or ms runs out. The
    // exit check stops the wait early on a crash, and the final contains tells a found line from
    // an early exit or a timeout. err only grows, so text logged before this call also matches
    // until a caller clears err.
    bool waitForLog(const QString& text, int ms = 15000)
    {
        return QTest::qWaitFor(
            [&] {
                err += app.readAllStandardError();
                return err.contains(text.toUtf8()) || app.state() == QProcess::NotRunning;
            },
            ms)
            && err.contains(text.toUtf8());
    }
    // The backup the binary may write beside the database. Tests compare it by digest or by
    // contents.
    QString backup() const { return folder() + "/vantrel.bak.sqlite"; }
    // Files set aside as damaged.
    QStringList damagedCopies() const
    {
        QStringList paths;
        // Matched by pattern because the binary picks the part after "damaged-". Full paths are
        // returned so they can be digested and looked for in the log.
        for (const QString& name : QDir(folder()).entryList({"vantrel.damaged-*.sqlite"}, QDir::Files))
            paths << folder() + "/" + name;
        return paths;
    }
    static mode_t mode(const QString& path)
    {
        struct stat st {};
        // Masking with 0777 keeps the permission bits only, so the file type bits play no part in
        // comparisons. A path that cannot be stat'ed gives 0, which never equals an expected mode.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    // A database as this build leaves it, or as a build with only the
    // first migrations did.
    void makeDatabase(bool older = false)
    {
        vantrel::SystemLog::Capture quiet;
        vantrel::test::ManualClock clock;
        // With older set, only these three feature migrations are registered and applied through
        // Database::open. Otherwise openDatabase builds the file as the current build does.
        vantrel::DatabaseMigrator migrator;
        vantrel::ScratchpadMigration::registerIn(migrator);
        vantrel::ClipboardMigration::registerIn(migrator);
        vantrel::TimersMigration::registerIn(migrator);
        if (older)
            vantrel::Database::open(folder(), clock, migrator);
        else
            vantrel::test::openDatabase(folder(), clock);
    }
    // SIGTERM rather than kill lets the binary shut down in its own way, which the tests then
    // check through exit code 0 and the stored note.
    void quit()
    {
        ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(5000));
    }
    // Answers the alert window with a key press, the way a person would.
    void answerAlert(const QString& key)
    {
        // The alert is found by its window title, the same pattern as the panel's.
        const QString window = vantrel::test::waitForWindow("^Vantrel$");
        ASSERT_FALSE(window.isEmpty()) << "no alert window appeared";
        // --sync makes xdotool wait until the focus has moved, so the key below lands in the alert
        // and not in whatever window held the keyboard.
        xdotool({"windowfocus", "--sync", window});
        // --clearmodifiers lifts any held modifier so the key arrives bare.
        xdotool({"key", "--clearmodifiers", key});
    }

    // The visible panel window's frame.
    static QRect panelFrame() { return vantrel::test::windowFrame(vantrel::test::vantrelWindow()); }
    // Read straight from the file, so it shows only what the binary has already written.
    QString note() const { return vantrel::test::savedNote(file()); }
    // The schema, the migrations and the note of a database file.
    static std::string contents(const QString& path)
    {
        // Joins the schema SQL, the applied migration identifiers and the note body into one
        // string. Two files compare equal when all three match, even when their bytes differ, as
        // with a backup made through SQLite.
        SQLite::Database db(path.toStdString());
        return db.execAndGet("SELECT group_concat(sql, ';') FROM sqlite_master").getString()
               + db.execAndGet("SELECT group_concat(identifier) FROM vantrel_migration").getString()
               + db.execAndGet("SELECT body FROM scratchpad").getString();
    }
    // Clearing err first keeps a line from an earlier run in the same test from passing the wait.
    // The frame check then waits until the panel window can actually be found.
    void startAndWaitForPanel()
    {
        err.clear();
        app.start();
        ASSERT_TRUE(waitForLog("Notch: real=")) << err.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame().isValid(); }, 10000));
    }

    // Removed with the fixture, along with every file the binary wrote under it.
    QTemporaryDir home;
    QProcess app;
    // Standard error of the current run so far; see waitForLog.
    QByteArray err;
};

TEST_F(LaunchTest, FirstLaunchCreatesTheDatabaseAndKeepsRunning)
{
    app.start();
    // The log line carries the full path, so a binary using any other home fails here.
    ASSERT_TRUE(waitForLog("Database ready at " + file())) << err.toStdString();
    // Still running once it has gone on to place its panel.
    ASSERT_TRUE(waitForLog("Notch: real=")) << err.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(5000));

    SQLite::Database db(file().toStdString());
    // One row per registered migration: a first launch applies all of them.
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM vantrel_migration").getInt(), vantrel::appMigrator().identifiers().size());
    // A database made just now has nothing older to back up.
    EXPECT_FALSE(QFile::exists(folder() + "/vantrel.bak.sqlite"));
}

TEST_F(LaunchTest, InGermanANotificationAndTheHelpAreGerman)
{
    // The server is registered with the capabilities "actions" and "body". owns must be true, or
    // the notification could go to some other server on the bus.
    vantrel::test::NotificationServer server({"actions", "body"});
    ASSERT_TRUE(server.owns);
    // A two-second countdown left running at the last quit: it ends just
    // after launch and says so in a notification.
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QDir().mkpath(home.filePath("config/Vantrel"));
    QFile defaults(home.filePath("config/Vantrel/defaults.json"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write(QJsonDocument(QJsonObject{
        {"timers.saved", QJsonObject{{"mode", "countdown"}, {"state", "running"}, {"label", ""},
                                     {"targetSeconds", 2}, {"elapsed", 0}, {"pomodoroIsBreak", false},
                                     {"countdownMinutes", 1}, {"countdownSeconds", 2},
                                     {"runStart", reference.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0},
                                     {"sessionStart", reference.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0}}}})
                       .toJson());
    defaults.close();

    QProcessEnvironment env = app.processEnvironment();
    env.insert("LANG", "de_DE.UTF-8");
    // LANG alone is meant to pick the language. LANGUAGE, LC_ALL and LC_MESSAGES take precedence
    // over it in the usual locale lookup, so any of them set by the test runner are removed.
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    app.setProcessEnvironment(env);

    // What the German catalogue says, read here as the program reads it.
    vantrel::Translations german;
    // install loads the German catalogue into this test process, so translate below gives the text
    // the binary is expected to show.
    ASSERT_EQ(german.install(QLocale(QLocale::German, QLocale::Germany), false), "de");
    // Each expected string must differ from its English source. A catalogue missing the entry then
    // fails here, instead of English quietly matching English.
    const auto inGerman = [](const char* context, const char* text) {
        const QString translated = QCoreApplication::translate(context, text);
        EXPECT_NE(translated, QString::fromUtf8(text)) << context << ": " << text;
        return translated;
    };
    // The context is the class that issues the notification, as the catalogue keys it.
    const QString finished = inGerman("vantrel::TimerEngine", "Timer finished");

    startAndWaitForPanel();
    // Retries until the server has received at least one notification.
    ASSERT_EVENTUALLY(!server.received.isEmpty());
    EXPECT_EQ(server.received.first().summary, finished);

    QProcess command;
    command.setProcessEnvironment(env);
    // The help runs with the same German environment as the panel.
    command.start(VANTREL_BINARY, {"--help"});
    ASSERT_TRUE(command.waitForFinished(10000));
    const QString help = QString::fromUtf8(command.readAllStandardOutput());
    EXPECT_TRUE(help.contains(inGerman("CommandLine", "Show this text"))) << help.toStdString();
    quit();
}

TEST_F(LaunchTest, ThePanelOpensOnHoverClosesOnLeaveAndKeepsWhatIsTyped)
{
    startAndWaitForPanel();
    const QSize screen = screenSize();
    ASSERT_TRUE(screen.isValid());
    // The closed panel is a 200x32 notch centred at the top, and the open one is 840x385. On a
    // 1920-wide screen, for example, the notch starts at x 860 and the open panel at x 540.
    const QRect notch(screen.width() / 2 - 100, 0, 200, 32);
    const QRect expanded(screen.width() / 2 - 420, 0, 840, 385);
    // The binary logs the notch rect it placed, and real=false is expected on the test display.
    EXPECT_TRUE(err.contains(QStringLiteral("Notch: real=false rect=QRectF(%1,0 200x32)").arg(notch.x()).toUtf8()))
        << err.toStdString();
    EXPECT_EQ(panelFrame(), notch);

    // Rest the pointer at the top centre.
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_EVENTUALLY_EQ(panelFrame(), expanded) << "did not open";

    // Type into the note; it is saved a moment after typing stops.
    ASSERT_TRUE(clickIntoTheNote(screen));
    xdotool({"type", "--delay", "20", "Buy oat milk"});
    EXPECT_EVENTUALLY_EQ(note(), "Buy oat milk");

    // Leaving closes it and the window shrinks back to the notch.
    xdotool({"mousemove", QString::number(screen.width() / 2), QString::number(screen.height() - 40)});
    ASSERT_EVENTUALLY_EQ(panelFrame(), notch) << "did not close";

    // Text typed just before the process is asked to stop is not lost.
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_EVENTUALLY_EQ(panelFrame(), expanded);
    ASSERT_TRUE(clickIntoTheNote(screen));
    // The click may put the cursor anywhere in "Buy oat milk", so ctrl+End moves it after the text
    // before appending.
    xdotool({"key", "--clearmodifiers", "ctrl+End"});
    xdotool({"type", "--delay", "10", " and bread"});
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(5000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(note(), "Buy oat milk and bread");

    // And it is shown again after a restart.
    startAndWaitForPanel();
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_EVENTUALLY_EQ(panelFrame(), expanded);
    ASSERT_TRUE(clickIntoTheNote(screen));
    // Select all and copy, then read the X clipboard with xclip. This checks what the restarted
    // panel shows, not only what the file holds.
    xdotool({"key", "--clearmodifiers", "ctrl+a", "ctrl+c"});
    QProcess clip;
    clip.start("xclip", {"-o", "-selection", "clipboard"});
    ASSERT_TRUE(clip.waitForFinished(5000));
    EXPECT_EQ(QString::fromUtf8(clip.readAllStandardOutput()), "Buy oat milk and bread");
}

TEST_F(LaunchTest, WhatEachKindOfFileAtLaunchLeadsTo)
{
    using vantrel::test::Damage;
    // What happens to the file that was on disk: moved aside as damaged, left byte for byte,
    // replaced by a new database, or copied to the backup before migrating.
    enum Original { SetAside, Unchanged, Replaced, BackedUp };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // damagedAlert expects the damaged-database alert, answered with Return. updateAlert
        // expects the newer-build alert, answered with Escape, after which the binary quits.
        bool damagedAlert, updateAlert;
        Original original;
        std::string note; // what the note holds afterwards
    };
    // Builds a full database, fills pages so there is content past the first page, and sets the
    // note to "kept". It optionally copies the file to the backup before damaging it, so a launch
    // that restores from the backup shows "kept" in the note.
    auto damaged = [this](Damage how, bool withBackup) {
        return [this, how, withBackup] {
            makeDatabase();
            vantrel::test::fillPages(file());
            SQLite::Database(file().toStdString(), SQLite::OPEN_READWRITE).exec("UPDATE scratchpad SET body = 'kept'");
            if (withBackup)
                QFile::copy(file(), backup());
            vantrel::test::damage(file(), how);
        };
    };
    const Case cases[] = {
        {"random bytes", [this] {
             QDir().mkpath(folder());
             // Opening for writing creates the empty file that the damage then writes into.
             QFile(file()).open(QIODevice::WriteOnly);
             vantrel::test::damage(file(), Damage::RandomBytes);
         }, true, false, SetAside, ""},
        {"truncated, with a backup", damaged(Damage::Truncated, true), true, false, SetAside, "kept"},
        {"middle pages overwritten", damaged(Damage::MiddlePagesOverwritten, false), true, false, SetAside, ""},
        {"zero bytes", [this] {
             QDir().mkpath(folder());
             // An empty file gets no alert and becomes a new database.
             QFile(file()).open(QIODevice::WriteOnly);
         }, false, false, Replaced, ""},
        {"newer build", [this] {
             makeDatabase();
             // An identifier this build does not know marks a migration from a newer build. The
             // binary must refuse to open the file and leave it as it was.
             SQLite::Database(file().toStdString(), SQLite::OPEN_READWRITE)
                 .exec("INSERT INTO vantrel_migration VALUES ('v012_future')");
         }, false, true, Unchanged, ""},
        {"older build", [this] { makeDatabase(true); }, false, false, BackedUp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no data folder at all, so files from the previous case cannot
        // affect it.
        QDir(home.filePath("data")).removeRecursively();
        c.arrange();
        // Taken before launch so each outcome below can be compared against the file as it was.
        const QByteArray original = digest(file()), backupBefore = digest(backup());
        // Only the BackedUp case compares contents, so the others skip opening the file.
        const std::string contentsBefore = c.original == BackedUp ? contents(file()) : std::string();

        err.clear();
        app.start();
        if (c.updateAlert) {
            // Escape stands for the Quit choice.
            answerAlert("Escape"); // Quit
            ASSERT_TRUE(app.waitForFinished(10000));
            // waitForLog is not used in this branch, so the rest of standard error is read here
            // after the exit.
            err += app.readAllStandardError();
            EXPECT_TRUE(err.contains("Database open failed: The database was last used by a newer version of "
                                     "Vantrel (v012_future)."))
                << err.toStdString();
        } else {
            // Return takes the alert's default choice, after which the launch goes on to the
            // panel.
            if (c.damagedAlert)
                answerAlert("Return");
            ASSERT_TRUE(waitForLog("Notch: real=")) << err.toStdString();
            EXPECT_EQ(err.contains("Database was damaged ("), c.damagedAlert) << err.toStdString();
            quit();
            EXPECT_EQ(note(), QString::fromStdString(c.note));
        }
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);

        const QStringList copies = damagedCopies();
        // Exactly one copy for SetAside and none for every other outcome.
        EXPECT_EQ(copies.size(), c.original == SetAside ? 1 : 0);
        switch (c.original) {
        case SetAside:
            ASSERT_EQ(copies.size(), 1);
            EXPECT_EQ(digest(copies[0]), original) << "the damaged file is kept byte for byte";
            // The log names where the damaged file went.
            EXPECT_TRUE(err.contains(("kept it as " + copies[0]).toUtf8())) << err.toStdString();
            EXPECT_EQ(digest(backup()), backupBefore) << "the backup is left as it was";
            break;
        case Unchanged:
            EXPECT_EQ(digest(file()), original);
            EXPECT_FALSE(QFile::exists(backup()));
            break;
        case Replaced: // an empty file is simply a new database
            EXPECT_FALSE(QFile::exists(backup()));
            break;
        case BackedUp: // through SQLite, so the same schema and rows, not the same bytes
            EXPECT_EQ(contents(backup()), contentsBefore);
            break;
        }
    }
}

TEST_F(LaunchTest, ASecondLaunchOpensTheFirstsPanelAndNeverTouchesTheData)
{
    // Run twice: once finding the first instance over the session bus, once through the lock file.
    for (const bool sessionBus : {true, false}) {
        SCOPED_TRACE(sessionBus ? "session bus" : "lock file");
        auto env = app.processEnvironment();
        if (!sessionBus) {
            // No bus to reach: the runtime folder's lock file decides.
            env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
            env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
            QDir().mkpath(home.filePath("runtime"));
            // Owner-only access, the mode a runtime folder is expected to have.
            QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        app.setProcessEnvironment(env);
        startAndWaitForPanel();
        const QSize screen = screenSize();
        const QRect expanded(screen.width() / 2 - 420, 0, 840, 385);
        if (!sessionBus) {
            EXPECT_TRUE(QFile::exists(home.filePath("runtime/Vantrel/vantrel.lock")));
        }

        // Meanwhile another program reads the file, the way a backup tool does.
        SQLite::Database reader(file().toStdString());
        // BEGIN followed by a SELECT opens a read transaction, so the reader keeps one snapshot of
        // the file while the binary writes.
        reader.exec("BEGIN");
        reader.execAndGet("SELECT COUNT(*) FROM scratchpad");

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(VANTREL_BINARY);
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitCode(), 0);
        // The second instance must exit with code 0 and write exactly this line, having handed off
        // to the first.
        EXPECT_EQ(second.readAllStandardError(), "Vantrel is already running; asked it to open its panel\n");
        ASSERT_EVENTUALLY_EQ(panelFrame(), expanded) << "the first did not open";
        // Opened on request, it takes the keyboard; let that land before the
        // click into the note, so it cannot pass for the click's doing.
        ASSERT_EVENTUALLY_EQ(vantrel::test::inputFocus(), vantrel::test::vantrelWindow());

        // What is typed while the reader holds the file is saved all the
        // same: the reader never holds up a write.
        ASSERT_TRUE(clickIntoTheNote(screen));
        // Clears whatever the note holds before typing this round's text.
        xdotool({"key", "--clearmodifiers", "ctrl+a", "BackSpace"});
        xdotool({"type", "--delay", "20", sessionBus ? "not held up" : "not held up again"});
        EXPECT_EVENTUALLY_EQ(note(), sessionBus ? "not held up" : "not held up again")
            << app.readAllStandardError().toStdString();
        // The reader still sees the file as it was at its BEGIN. In the first round that is the
        // empty note. In the second round it is the first round's "not held up", since the restart
        // reopened the same home.
        EXPECT_EQ(reader.execAndGet("SELECT body FROM scratchpad").getString(), sessionBus ? "" : "not held up")
            << "the reader keeps its moment";
        reader.exec("COMMIT");
        quit();
        err += app.readAllStandardError();
        // No lock error was logged in either round.
        EXPECT_FALSE(err.contains("locked")) << err.toStdString();
        EXPECT_EQ(app.exitCode(), 0);
    }
}

TEST_F(LaunchTest, WithTheUsualUmaskWhatItKeepsIsTheUsersAlone)
{
    // 022 is the usual default umask. The previous value is put back once the run is over.
    const mode_t umask = ::umask(022);
    // What an older build left readable by everyone.
    makeDatabase(true);
    const QString config = home.filePath("config/Vantrel");
    QDir().mkpath(config);
    QFile defaults(config + "/defaults.json");
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write("{}");
    defaults.close();
    // Folders at 0755 and files at 0644, readable by everyone, as the comment above says an older
    // build left them.
    for (const QString& path : {folder(), config})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    for (const QString& path : {file(), config + "/defaults.json"})
        ::chmod(QFile::encodeName(path).constData(), 0644);

    app.start();
    ASSERT_TRUE(waitForLog("Notch: real=")) << err.toStdString();
    quit();
    ::umask(umask);
    // After one launch both folders are owner-only and every file is 0600. That includes the
    // backup the launch made of the older database.
    EXPECT_EQ(mode(folder()), 0700u);
    EXPECT_EQ(mode(config), 0700u);
    for (const QString& path : {file(), backup(), config + "/defaults.json"}) {
        EXPECT_EQ(mode(path), 0600u) << path.toStdString();
    }
}

} // namespace
