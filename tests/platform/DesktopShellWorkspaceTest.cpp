/*
 * Plays KWin's scripting service and a GNOME Shell extension on a private bus. ServingPeer serves
 * each fake on its own connection under the well-known name the workspace trusts. KWinWorkspace is
 * checked to load, run and unload its script and to replace one left loaded. GnomeShellWorkspace
 * is checked to ask for the focused app at start and follow FocusChanged. Both must accept reports
 * only from the connection owning that name, and name applications from desktop entries written
 * into a temporary data folder. Calls records what the fakes heard, and the log capture checks the
 * reasons given when a service is missing.
 */
#include "Eventually.h"
#include "PrivateBus.h"
#include "platform/gnome/GnomeShellWorkspace.h"
#include "platform/kde/KWinWorkspace.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using vantrel::GnomeShellWorkspace;
using vantrel::KWinWorkspace;
using vantrel::RunningApplication;
using vantrel::test::PrivateBus;
using vantrel::test::ServingPeer;

// KWin's scripting service and the GNOME Shell extension as the tests play
// them on a bus of their own: there is no real KWin or GNOME Shell here.
namespace {

// What a fake heard, in order; read from the test's thread.
class Calls {
public:
    void add(const QString& call)
    {
        // Locked because the fakes record calls on the peer's side while the test reads them.
        QMutexLocker lock(&mutex_);
        calls_ << call;
    }
    QStringList all() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    mutable QMutex mutex_;
    QStringList calls_;
};

class FakeKWinScripting final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")

public:
    // Shared with FakeKWinScript, so loads, runs and unloads appear in one order.
    Calls calls;
    QSet<QString> loaded; // set up before it is served

public Q_SLOTS:
    int loadScript(const QString& path, const QString& pluginName)
    {
        calls.add("load " + path + " as " + pluginName);
        // Returns -1 for a name already loaded and 0 otherwise. A leftover script therefore makes
        // the workspace unload it and load again.
        if (loaded.contains(pluginName))
            return -1;
        loaded.insert(pluginName);
        return 0;
    }
    bool unloadScript(const QString& pluginName)
    {
        calls.add("unload " + pluginName);
        // Reports whether the name had been loaded.
        return loaded.remove(pluginName);
    }
};

class FakeKWinScript final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Script")

public:
    // path_ is the object path the script is served under, so each run records which script object
    // the workspace ran.
    FakeKWinScript(Calls& calls, QString path) : calls_(calls), path_(std::move(path)) {}

public Q_SLOTS:
    void run() { calls_.add("run " + path_); }
    void stop() {}

private:
    Calls& calls_;
    QString path_;
};

// Sends what the script sends for an activated window; waits for the answer.
QDBusMessage scriptReports(QDBusConnection from, const QVariantList& window)
{
    // A method call to Vantrel's own Frontmost object, as the window script makes for an activated
    // window.
    QDBusMessage call = QDBusMessage::createMethodCall("org.vantrel.Vantrel", "/org/vantrel/Vantrel/Frontmost",
                                                       "org.vantrel.Frontmost", "Activated");
    call.setArguments(window);
    // Sent asynchronously, with qWaitFor processing events for up to 5 s, so the workspace in this
    // process can handle the call while the test waits.
    QDBusPendingCall pending = from.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }, 5000));
    return watcher.reply();
}

// Desktop entries for Konsole and GNOME's Terminal, as a desktop has them.
class ShellWorkspaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
        ASSERT_TRUE(QDir().mkpath(data.filePath("applications")));
        // Each entry's Name is the name the workspace should report, and Exec holds the id.
        for (const auto& [id, name] : {std::pair{"org.kde.konsole", "Konsole"}, {"org.gnome.Terminal", "Terminal"}}) {
            QFile entry(data.filePath(QStringLiteral("applications/%1.desktop").arg(id)));
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(name, id).toUtf8());
        }
    }
    QStringList dataFolders() const { return {data.path()}; }
    static RunningApplication app(const QString& id, const QString& name, bool own = false) { return {id, name, own}; }
    static RunningApplication activated(const QSignalSpy& spy, int i)
    {
        // The first argument of the i-th applicationActivated signal.
        return spy.at(i).at(0).value<RunningApplication>();
    }

    QTemporaryDir data;
    PrivateBus bus;
    vantrel::SystemLog::Capture log;
};

// The fake never reads this file; only its path in the load call is checked.
const QString script = QStringLiteral("/opt/vantrel/share/vantrel/kwin/vantrel-frontmost/contents/code/main.js");

// Where a Plasma puts the script it loaded.
struct Plasma {
    const char* name;
    // The object path where this Plasma serves the loaded script, where the test serves
    // FakeKWinScript and expects run.
    const char* scriptObject;

    // Lets gtest print the parameter by its name.
    friend void PrintTo(const Plasma& plasma, std::ostream* out) { *out << plasma.name; }
};

class KWinWorkspaceTest : public ShellWorkspaceTest, public testing::WithParamInterface<Plasma> {};

TEST_P(KWinWorkspaceTest, LoadsAndRunsItsScriptNamesWhatItReportsAndUnloadsIt)
{
    ServingPeer kwinPeer(bus);
    // Served under org.kde.KWin, the name the workspace believes reports from.
    FakeKWinScripting* kwin = kwinPeer.serve(new FakeKWinScripting, "/Scripting", "org.kde.KWin");
    ASSERT_TRUE(kwin);
    ASSERT_TRUE(kwinPeer.serve(new FakeKWinScript(kwin->calls, GetParam().scriptObject), GetParam().scriptObject));
    {
        KWinWorkspace workspace(script, bus.connect(), dataFolders());
        QSignalSpy activations(&workspace, &vantrel::Workspace::applicationActivated);
        // Waits for both the load and the run.
        ASSERT_EVENTUALLY_EQ(kwin->calls.all().size(), 2);
        EXPECT_EQ(kwin->calls.all(),
                  (QStringList{"load " + script + " as vantrel-frontmost", QStringLiteral("run ") + GetParam().scriptObject}));
        EXPECT_EQ(workspace.unavailableReason(), "");
        // Nothing is frontmost before the first report.
        EXPECT_FALSE(workspace.frontmostApplication());

        // The window's desktop file names it; the JS engine may hand the
        // pid over as a double.
        EXPECT_EQ(scriptReports(kwinPeer.bus, {"org.kde.konsole", "konsole", "~ : bash", 4242.0}).type(),
                  QDBusMessage::ReplyMessage);
        ASSERT_EQ(activations.size(), 1);
        EXPECT_EQ(activated(activations, 0), app("org.kde.konsole", "Konsole"));
        EXPECT_EQ(workspace.frontmostApplication(), app("org.kde.konsole", "Konsole"));
        // Another window of the same application is no new activation.
        scriptReports(kwinPeer.bus, {"org.kde.konsole", "konsole", "other tab", 4243});
        EXPECT_EQ(activations.size(), 1);
        // Without a desktop file: named by its class.
        scriptReports(kwinPeer.bus, {"", "gimp", "GIMP", 77});
        ASSERT_EQ(activations.size(), 2);
        EXPECT_EQ(activated(activations, 1), app("gimp", "gimp"));
        // Vantrel's own panel.
        scriptReports(kwinPeer.bus, {"org.vantrel.Vantrel", "vantrel", "Vantrel", int(::getpid())});
        ASSERT_EQ(activations.size(), 3);
        EXPECT_TRUE(activated(activations, 2).own);
    }
    // Destroying the workspace unloads its script.
    EXPECT_EQ(kwin->calls.all().last(), "unload vantrel-frontmost");
}

// Both object-path layouts are tested, with the name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Plasmas, KWinWorkspaceTest,
                         testing::Values(Plasma{"Plasma6", "/Scripting/Script0"}, Plasma{"Plasma5", "/0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellWorkspaceTest, KWinReportsAreBelievedOnlyFromKWin)
{
    ServingPeer kwinPeer(bus);
    FakeKWinScripting* kwin = kwinPeer.serve(new FakeKWinScripting, "/Scripting", "org.kde.KWin");
    ASSERT_TRUE(kwin);
    ASSERT_TRUE(kwinPeer.serve(new FakeKWinScript(kwin->calls, "/Scripting/Script0"), "/Scripting/Script0"));
    KWinWorkspace workspace(script, bus.connect(), dataFolders());
    QSignalSpy activations(&workspace, &vantrel::Workspace::applicationActivated);
    ASSERT_EVENTUALLY_EQ(kwin->calls.all().size(), 2);

    // A report from a connection that does not own org.kde.KWin is answered with AccessDenied and
    // changes nothing.
    const QDBusMessage refused = scriptReports(bus.connect(), {"org.gnome.Terminal", "gnome-terminal", "x", 1});
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refused.errorName(), "org.freedesktop.DBus.Error.AccessDenied");
    EXPECT_TRUE(activations.isEmpty());
    EXPECT_FALSE(workspace.frontmostApplication());

    scriptReports(kwinPeer.bus, {"org.gnome.Terminal", "gnome-terminal", "x", 1});
    EXPECT_EQ(activations.size(), 1);
}

TEST_F(ShellWorkspaceTest, KWinScriptLeftLoadedByAnEarlierRunIsReplaced)
{
    ServingPeer kwinPeer(bus);
    auto* kwin = new FakeKWinScripting;
    // Marked loaded before serving, so the first load returns -1.
    kwin->loaded.insert("vantrel-frontmost");
    ASSERT_TRUE(kwinPeer.serve(kwin, "/Scripting", "org.kde.KWin"));
    ASSERT_TRUE(kwinPeer.serve(new FakeKWinScript(kwin->calls, "/Scripting/Script0"), "/Scripting/Script0"));
    KWinWorkspace workspace(script, bus.connect(), dataFolders());
    ASSERT_EVENTUALLY_EQ(kwin->calls.all().size(), 4);
    // The refused load is followed by unload, a second load and then run.
    EXPECT_EQ(kwin->calls.all(), (QStringList{"load " + script + " as vantrel-frontmost", "unload vantrel-frontmost",
                                             "load " + script + " as vantrel-frontmost", "run /Scripting/Script0"}));
}

TEST_F(ShellWorkspaceTest, WithoutKWinOrItsScriptTheReasonIsSaidAndLogged)
{
    // No one serves KWin on this bus, so the reason arrives once the call fails.
    KWinWorkspace noKWin(script, bus.connect(), dataFolders());
    EXPECT_EVENTUALLY(!noKWin.unavailableReason().isEmpty());
    EXPECT_TRUE(log.contains("Frontmost application unavailable: KWin's window script: "))
        << log.lines().join('\n').toStdString();

    // An empty script path gives the reason without waiting on the bus.
    KWinWorkspace notInstalled(QString(), bus.connect(), dataFolders());
    EXPECT_TRUE(notInstalled.unavailableReason().contains("Reinstall Vantrel"));
}

TEST_F(ShellWorkspaceTest, KWinScriptIsFoundBesideABuildAndUnderAnInstalledPrefix)
{
    // BUILD_DIR is a compile definition; next to a build, the script is found under kwin/ in that
    // folder.
    EXPECT_EQ(KWinWorkspace::installedScript(BUILD_DIR), BUILD_DIR "/kwin/vantrel-frontmost/contents/code/main.js");
    QTemporaryDir prefix;
    const QString installed = prefix.filePath("share/vantrel/kwin/vantrel-frontmost/contents/code/main.js");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()) && QDir().mkpath(prefix.filePath("bin")));
    // Folders alone are not enough: the result stays empty until main.js exists.
    EXPECT_EQ(KWinWorkspace::installedScript(prefix.filePath("bin")), "");
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(KWinWorkspace::installedScript(prefix.filePath("bin")), installed);
}

// The Shell extension as the tests play it: on the connection that owns
// org.gnome.Shell it answers FocusedApp and sends FocusChanged.
class FakeFrontmostExtension final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.Frontmost")

public:
    QMutex mutex;
    // Desktop id with its .desktop suffix, window class, title and pid, in the order FocusedApp
    // hands them out.
    QVariantList focused{"org.gnome.Terminal.desktop", "gnome-terminal-server", "~", 4242u};

public Q_SLOTS:
    // The non-const reference parameters become extra reply arguments, so one call returns all
    // four values.
    QString FocusedApp(QString& wmClass, QString& title, uint& pid)
    {
        // The slot runs on the peer's side while a test may change focused.
        QMutexLocker lock(&mutex);
        wmClass = focused.at(1).toString();
        title = focused.at(2).toString();
        pid = focused.at(3).toUInt();
        return focused.at(0).toString();
    }
};

void focusChanged(QDBusConnection from, const QVariantList& window)
{
    // A signal on the path and interface the workspace listens to; which connection sends it
    // decides whether it is believed.
    QDBusMessage signal = QDBusMessage::createSignal("/org/vantrel/Frontmost", "org.vantrel.Frontmost", "FocusChanged");
    signal.setArguments(window);
    from.send(signal);
}

TEST_F(ShellWorkspaceTest, GnomeExtensionTellsTheFocusedAppAtStartAndEachChangeFromTheShellOnly)
{
    ServingPeer shell(bus);
    ASSERT_TRUE(shell.serve(new FakeFrontmostExtension, "/org/vantrel/Frontmost", "org.gnome.Shell"));
    GnomeShellWorkspace workspace(bus.connect(), dataFolders());
    QSignalSpy activations(&workspace, &vantrel::Workspace::applicationActivated);
    // The first activation comes from FocusedApp at start. ".desktop" is stripped, and the entry
    // gives the name Terminal.
    ASSERT_EVENTUALLY_EQ(activations.size(), 1);
    EXPECT_EQ(activated(activations, 0), app("org.gnome.Terminal", "Terminal"));
    EXPECT_EQ(workspace.unavailableReason(), "");

    // Sent from a connection that does not own org.gnome.Shell, so it is ignored and the next
    // activation is konsole's.
    focusChanged(bus.connect(), {"", "impostor", "", 6u}); // not the Shell
    focusChanged(shell.bus, {"org.kde.konsole.desktop", "konsole", "", 9u});
    ASSERT_EVENTUALLY_EQ(activations.size(), 2);
    EXPECT_EQ(activated(activations, 1), app("org.kde.konsole", "Konsole"));
    // An empty report emits nothing, so the count reaches 3 only with the next signal.
    focusChanged(shell.bus, {"", "", "", 0u}); // nothing focused: nothing to report
    focusChanged(shell.bus, {"", "Vantrel", "Vantrel", uint(::getpid())});
    ASSERT_EVENTUALLY_EQ(activations.size(), 3);
    EXPECT_TRUE(activated(activations, 2).own);
    EXPECT_EQ(workspace.frontmostApplication(), activated(activations, 2));
}

TEST_F(ShellWorkspaceTest, GnomeWithoutTheExtensionSaysHowToTurnItOnUntilItSpeaks)
{
    ServingPeer shell(bus);
    // Owns the name but serves no extension object, so calls get no answer.
    ASSERT_TRUE(shell.bus.registerService("org.gnome.Shell"));
    GnomeShellWorkspace notInstalled(bus.connect(), dataFolders());
    ASSERT_EVENTUALLY(!notInstalled.unavailableReason().isEmpty());
    // With no extension metadata in the data folders, the reason says it is not installed.
    EXPECT_TRUE(notInstalled.unavailableReason().contains("not installed"));

    const QString extension = "gnome-shell/extensions/vantrel-frontmost@vantrel.org";
    ASSERT_TRUE(QDir().mkpath(data.filePath(extension)));
    // An empty metadata.json is enough for the extension to count as installed, so the reason
    // turns to how to enable it.
    QFile(data.filePath(extension + "/metadata.json")).open(QIODevice::WriteOnly);
    GnomeShellWorkspace workspace(bus.connect(), dataFolders());
    QSignalSpy reasons(&workspace, &vantrel::Workspace::unavailableReasonChanged);
    ASSERT_EVENTUALLY(!workspace.unavailableReason().isEmpty());
    EXPECT_TRUE(workspace.unavailableReason().contains("gnome-extensions enable vantrel-frontmost@vantrel.org"));
    // Two workspaces, each logging the silence once.
    EXPECT_EQ(log.lines().filter("Frontmost application unavailable: the GNOME Shell extension "
                                 "vantrel-frontmost@vantrel.org does not answer").size(),
              2); // once for each
    // The reason changed once, from empty to the enable hint.
    EXPECT_EQ(reasons.size(), 1);

    // Turned on later: its first signal clears the line.
    focusChanged(shell.bus, {"org.kde.konsole.desktop", "konsole", "", 9u});
    // The first signal from the Shell's connection clears the reason and sets the frontmost
    // application.
    EXPECT_EVENTUALLY(workspace.unavailableReason().isEmpty());
    EXPECT_EQ(workspace.frontmostApplication(), app("org.kde.konsole", "Konsole"));

    PrivateBus emptyBus;
    // A bus where no one owns org.gnome.Shell gives its reason at once.
    GnomeShellWorkspace withoutShell(emptyBus.connect(), dataFolders());
    EXPECT_TRUE(withoutShell.unavailableReason().contains("GNOME Shell is not running"));
}

} // namespace

#include "DesktopShellWorkspaceTest.moc"
