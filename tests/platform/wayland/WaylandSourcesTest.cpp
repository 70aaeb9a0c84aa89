#include "Availability.h"
#include "Desktop.h"
#include "Eventually.h"
#include "FakeIdleMonitor.h"
#include "IsolatedHome.h"
#include "ManualClock.h"
#include "TestDatabase.h"
#include "UsageRows.h"
#include "feature/IdleService.h"
#include "features/screentime/UsageTracker.h"
#include "platform/SessionSources.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandIdleMonitor.h"
#include "platform/wayland/WlrToplevelWorkspace.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ext-idle-notify-v1-server-protocol.h"

#include <wayland-server.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using vantrel::test::Command;

namespace {

using Row = vantrel::test::UsageRow;

// A headless sway of the test's own, in a runtime folder of its own, with
// foot terminals as the native Wayland applications. sway will not run as
// root, so as root it runs as nobody in a folder that nobody owns.
class SwayTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {"sway", "swaymsg", "foot", "wtype"}) {
            VANTREL_SKIP_UNLESS(!QStandardPaths::findExecutable(program).isEmpty()) << program << " is not installed";
        }
        ASSERT_TRUE(runtime.isValid() && home.isValid());
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(runtime.path().toLocal8Bit().constData(), 65534, 65534), 0);
        }
        QFile config(runtime.filePath("config"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("xwayland disable\noutput * bg #000000 solid_color\n");
        config.close();

        env = vantrel::test::isolatedEnvironment(home);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("SWAYSOCK");
        QProcessEnvironment swayEnv = env;
        swayEnv.insert("HOME", runtime.path());
        swayEnv.insert("WLR_BACKENDS", "headless");
        swayEnv.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        swayEnv.insert("WLR_RENDERER", "pixman");
        sway.setProcessEnvironment(swayEnv);
        sway.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sway.setStandardOutputFile(QProcess::nullDevice());
        QStringList args{"-c", config.fileName()};
        if (root)
            sway.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "sway"} + args);
        else
            sway.start("sway", args);
        ASSERT_TRUE(sway.waitForStarted());
        ASSERT_EVENTUALLY(!socket("wayland-*").isEmpty() && !socket("sway-ipc.*").isEmpty());
        display = socket("wayland-*");
        env.insert("WAYLAND_DISPLAY", QFileInfo(display).fileName());
        env.insert("SWAYSOCK", socket("sway-ipc.*"));
        ASSERT_EVENTUALLY(swaymsg({"-t", "get_version"}).exitCode == 0);

        // An entry for one of the applications, under a name of its own.
        QDir().mkpath(home.filePath("data/applications"));
        QFile entry(home.filePath("data/applications/vantrel-test-notes.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Test Notes\nExec=foot\n");
        entry.close();
        db = vantrel::test::openDatabase(home.filePath("db"), clock);
    }
    void TearDown() override
    {
        for (QProcess* p : clients_) {
            p->kill();
            p->waitForFinished(5000);
        }
        qDeleteAll(clients_);
        if (sway.state() != QProcess::NotRunning) {
            sway.kill();
            sway.waitForFinished(5000);
        }
    }

    // The first socket in the runtime folder whose name matches.
    QString socket(const QString& pattern) const
    {
        const QStringList found = QDir(runtime.path()).entryList({pattern}, QDir::System);
        return found.isEmpty() ? QString() : runtime.filePath(found.first());
    }
    Command run(const QString& program, const QStringList& args) { return vantrel::test::run(program, args, env); }
    Command swaymsg(const QStringList& args) { return run("swaymsg", args); }
    bool hasWindow(const QString& appId)
    {
        return swaymsg({"-t", "get_tree"}).out.contains(QStringLiteral("\"app_id\": \"%1\"").arg(appId));
    }
    // A terminal with this app_id, mapped; stays until the test ends or closes it.
    QProcess* startApplication(const QString& appId)
    {
        auto* p = new QProcess;
        clients_.push_back(p);
        p->setProcessEnvironment(env);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start("foot", {"--app-id=" + appId, "--title=" + appId});
        EXPECT_TRUE(p->waitForStarted());
        EXPECT_EVENTUALLY(hasWindow(appId)) << appId.toStdString() << " never mapped";
        return p;
    }
    void focus(const QString& appId)
    {
        ASSERT_EQ(swaymsg({QStringLiteral("[app_id=\"%1\"] focus").arg(appId)}).exitCode, 0);
    }
    static QString frontmost(vantrel::Workspace& workspace)
    {
        const auto app = workspace.frontmostApplication();
        return app ? app->identifier : QString();
    }
    std::vector<vantrel::test::UsageRow> rows() const { return vantrel::test::usageRows(*db); }

    QTemporaryDir runtime, home;
    QProcessEnvironment env;
    QProcess sway;
    QString display; // the compositor's socket, a full path
    vantrel::test::ManualClock clock;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::Database> db;

private:
    std::vector<QProcess*> clients_;
};

TEST_F(SwayTest, FocusedApplicationsAreTimedUnderTheirIdentifiers)
{
    startApplication("VantrelTestOther");
    startApplication("vantrel-test-notes");
    focus("VantrelTestOther");
    vantrel::WaylandConnection connection(display);
    ASSERT_TRUE(vantrel::WlrToplevelWorkspace::offered(connection));
    vantrel::WlrToplevelWorkspace workspace(connection, {home.filePath("data")});
    EXPECT_TRUE(workspace.unavailableReason().isEmpty());
    vantrel::UsageTracker tracker(*db, clock, workspace, idleService, session);
    QSignalSpy activated(&workspace, &vantrel::Workspace::applicationActivated);
    tracker.start();
    // Known from the start, without waiting for a change.
    ASSERT_TRUE(tracker.current());
    EXPECT_EQ(tracker.current()->bundleID, "VantrelTestOther"); // no entry: its app_id

    clock.advance(3s);
    focus("vantrel-test-notes");
    EXPECT_EVENTUALLY_EQ(frontmost(workspace), "vantrel-test-notes");
    ASSERT_EVENTUALLY(!activated.isEmpty());
    EXPECT_EQ(activated.last().at(0).value<vantrel::RunningApplication>().name, "Test Notes");
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "vantrel-test-notes");

    clock.advance(5s);
    focus("VantrelTestOther");
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "VantrelTestOther");
    clock.advance(4s);
    tracker.end(clock.now());

    EXPECT_EQ(rows(), (std::vector<Row>{{"VantrelTestOther", "VantrelTestOther", 3},
                                        {"vantrel-test-notes", "Test Notes", 5},
                                        {"VantrelTestOther", "VantrelTestOther", 4}}));
    EXPECT_EQ(activated.size(), 2) << "an activation was reported twice or missed";
}

TEST_F(SwayTest, OurOwnWindowIsNotTimedAndAClosedOneLeavesNothingBehind)
{
    const QString ownId = QGuiApplication::desktopFileName().isEmpty() ? QStringLiteral("org.vantrel.Vantrel")
                                                                       : QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(ownId);
    startApplication("vantrel-test-notes");
    QProcess* other = startApplication("VantrelTestOther");
    startApplication(ownId);
    focus("VantrelTestOther");
    vantrel::WaylandConnection connection(display);
    vantrel::WlrToplevelWorkspace workspace(connection, {home.filePath("data")});
    vantrel::UsageTracker tracker(*db, clock, workspace, idleService, session);
    tracker.start();
    ASSERT_TRUE(tracker.current());

    clock.advance(4s);
    focus(ownId);
    ASSERT_EVENTUALLY(workspace.frontmostApplication() && workspace.frontmostApplication()->own);
    EXPECT_EVENTUALLY(!tracker.current());

    clock.advance(30s);
    focus("VantrelTestOther");
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "VantrelTestOther");
    clock.advance(2s);
    other->kill();
    // sway gives the focus to another window; the closed one is never named again.
    ASSERT_EVENTUALLY(frontmost(workspace) != "VantrelTestOther");
    focus("vantrel-test-notes");
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "vantrel-test-notes");
    const std::vector<Row> written = rows();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), (Row{"VantrelTestOther", "VantrelTestOther", 4}));
    for (const auto& [id, name, seconds] : written) {
        EXPECT_FALSE(id.isEmpty());
        EXPECT_NE(id, ownId);
    }
}

TEST_F(SwayTest, IdleTimeFollowsInput)
{
    startApplication("vantrel-test-notes");
    vantrel::WaylandConnection connection(display);
    auto monitor = vantrel::WaylandIdleMonitor::create(connection, clock, 1s);
    ASSERT_TRUE(monitor);
    vantrel::WlrToplevelWorkspace workspace(connection, {home.filePath("data")});
    vantrel::IdleService monitored(clock, *monitor);
    vantrel::UsageTracker tracker(*db, clock, workspace, monitored, session);
    tracker.start();
    ASSERT_TRUE(tracker.current());
    EXPECT_LT(monitor->secondsSinceLastInput(), 1.0);

    // Nobody touches anything: a second later the compositor says so.
    clock.advance(20s);
    QSignalSpy changed(monitor.get(), &vantrel::WaylandIdleMonitor::idleChanged);
    ASSERT_TRUE(changed.wait(5000));
    ASSERT_TRUE(monitor->isIdle());
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 1.0);
    clock.advance(200s);
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 201.0);
    // The stretch ended at the last input, a second before the notice.
    EXPECT_TRUE(tracker.pausedForIdle());
    EXPECT_EQ(rows(), (std::vector<Row>{{"vantrel-test-notes", "Test Notes", 19}}));

    // A key typed into the terminal is input again.
    changed.clear();
    ASSERT_EQ(run("wtype", {"x"}).exitCode, 0);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(monitor->isIdle());
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 0.0);
    clock.advance(500ms);
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 0.5); // since the return, an input
    clock.advance(30s);
    EXPECT_FALSE(tracker.pausedForIdle());
    ASSERT_TRUE(tracker.current());
    EXPECT_EQ(tracker.current()->bundleID, "vantrel-test-notes");
}

TEST_F(SwayTest, SourcesForAWlrootsSessionAreTheWaylandProtocols)
{
    startApplication("vantrel-test-notes");
    vantrel::SystemLog::Capture log;
    vantrel::SessionSources sources(vantrel::DesktopSession::Wlroots, clock, display, {home.filePath("data")});
    const vantrel::SourceChoice choice = sources.choice();
    EXPECT_TRUE(choice.idle == vantrel::IdleSource::WaylandExtIdleNotify
                || choice.idle == vantrel::IdleSource::WaylandKdeIdle);
    EXPECT_EQ(choice.frontmost, vantrel::FrontmostSource::WlrForeignToplevel);
    EXPECT_EQ(log.lines().filter("Idle time from ").size(), 1);
    EXPECT_TRUE(log.contains("Idle time from the Wayland idle-notification protocol (ext-idle-notify-v1)")
                || log.contains("Idle time from KDE's Wayland idle protocol (org_kde_kwin_idle)"));
    EXPECT_TRUE(log.contains("Frontmost application from the wlroots foreign-toplevel protocol"));
    EXPECT_EQ(frontmost(sources.workspace()), "vantrel-test-notes");
    EXPECT_EQ(sources.idleMonitor().secondsSinceLastInput(), 0.0);
}

TEST_F(SwayTest, ACompositorThatGoesAwayLeavesTheSourcesQuiet)
{
    startApplication("vantrel-test-notes");
    vantrel::WaylandConnection connection(display);
    vantrel::WlrToplevelWorkspace workspace(connection, {home.filePath("data")});
    auto monitor = vantrel::WaylandIdleMonitor::create(connection, clock, 1s);
    ASSERT_TRUE(monitor);
    ASSERT_EQ(frontmost(workspace), "vantrel-test-notes");
    QSignalSpy lost(&connection, &vantrel::WaylandConnection::lost);
    vantrel::SystemLog::Capture log;
    sway.kill();
    ASSERT_TRUE(lost.wait(5000));
    EXPECT_TRUE(log.contains("Wayland connection lost: "));
    EXPECT_FALSE(workspace.frontmostApplication());
    EXPECT_FALSE(workspace.unavailableReason().isEmpty());
    clock.advance(1h);
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0.0);
}

// A compositor of the test's own, on a thread of its own, that offers a seat
// and the standard idle notification, and sends "idled" and "resumed" when
// told: no compositor in this Debian offers that protocol yet.
class IdleNotifyServer {
public:
    explicit IdleNotifyServer(const QString& socketPath) : path(socketPath)
    {
        display_ = wl_display_create();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listening, 4) != 0
            || wl_display_add_socket_fd(display_, listening) != 0)
            ADD_FAILURE() << "the test compositor cannot listen on " << path.toStdString();
        wl_global_create(display_, &wl_seat_interface, 1, this, [](wl_client* client, void*, uint32_t version, uint32_t id) {
            wl_resource_create(client, &wl_seat_interface, int(version), id);
        });
        wl_global_create(display_, &ext_idle_notifier_v1_interface, 1, this, &bindNotifier);
        if (::pipe2(commands_, O_CLOEXEC) != 0)
            ADD_FAILURE() << "no pipe";
        commandSource_ =
            wl_event_loop_add_fd(wl_display_get_event_loop(display_), commands_[0], WL_EVENT_READABLE, &onCommand, this);
        thread_ = std::thread([this] {
            while (running_) {
                wl_event_loop_dispatch(wl_display_get_event_loop(display_), -1);
                wl_display_flush_clients(display_);
            }
        });
    }
    ~IdleNotifyServer()
    {
        send('q');
        thread_.join();
        // The event loop frees only the sources it made itself.
        wl_event_source_remove(commandSource_);
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
        ::close(commands_[0]);
        ::close(commands_[1]);
    }
    // Tells every notification the user went idle ('i') or came back ('r').
    void send(char command) { ASSERT_EQ(::write(commands_[1], &command, 1), 1); }

    const QString path;
    std::atomic<int> notifications{0};  // registered and not destroyed
    std::atomic<uint32_t> lastTimeout{0}; // ms, as the client asked

private:
    static void bindNotifier(wl_client* client, void* data, uint32_t version, uint32_t id)
    {
        static const struct ext_idle_notifier_v1_interface implementation = {
            [](wl_client*, wl_resource* resource) { wl_resource_destroy(resource); },
            &getNotification,
        };
        wl_resource* notifier = wl_resource_create(client, &ext_idle_notifier_v1_interface, int(version), id);
        wl_resource_set_implementation(notifier, &implementation, data, nullptr);
    }
    static void getNotification(wl_client* client, wl_resource* notifier, uint32_t id, uint32_t timeout, wl_resource*)
    {
        static const struct ext_idle_notification_v1_interface implementation = {
            [](wl_client*, wl_resource* resource) { wl_resource_destroy(resource); },
        };
        auto* self = static_cast<IdleNotifyServer*>(wl_resource_get_user_data(notifier));
        wl_resource* notification = wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
        wl_resource_set_implementation(notification, &implementation, self, [](wl_resource* resource) {
            auto* self = static_cast<IdleNotifyServer*>(wl_resource_get_user_data(resource));
            std::erase(self->live_, resource);
            --self->notifications;
        });
        self->live_.push_back(notification);
        self->lastTimeout = timeout;
        ++self->notifications;
    }
    static int onCommand(int fd, uint32_t, void* data)
    {
        auto* self = static_cast<IdleNotifyServer*>(data);
        char command = 0;
        if (::read(fd, &command, 1) != 1 || command == 'q') {
            self->running_ = false;
            return 0;
        }
        for (wl_resource* notification : self->live_) {
            if (command == 'i')
                ext_idle_notification_v1_send_idled(notification);
            else
                ext_idle_notification_v1_send_resumed(notification);
        }
        return 0;
    }

    wl_display* display_ = nullptr;
    int commands_[2] = {-1, -1};
    wl_event_source* commandSource_ = nullptr;
    std::vector<wl_resource*> live_; // on the server's thread only
    std::atomic<bool> running_{true};
    std::thread thread_;
};

TEST(WaylandIdleMonitorTest, TheStandardProtocolTellsIdleAndReturn)
{
    QTemporaryDir runtime;
    IdleNotifyServer server(runtime.filePath("wayland-test"));
    vantrel::test::ManualClock clock;
    vantrel::WaylandConnection connection(server.path);
    ASSERT_TRUE(connection.isConnected()) << connection.error().toStdString();
    EXPECT_EQ(vantrel::WaylandIdleMonitor::offered(connection), vantrel::WaylandIdleMonitor::Protocol::ExtIdleNotify);
    auto monitor = vantrel::WaylandIdleMonitor::create(connection, clock, 5s);
    ASSERT_TRUE(monitor);
    ASSERT_EVENTUALLY_EQ(server.notifications.load(), 1);
    EXPECT_EQ(server.lastTimeout.load(), 5000u);
    QSignalSpy changed(monitor.get(), &vantrel::WaylandIdleMonitor::idleChanged);

    clock.advance(1min);
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0.0);
    server.send('i');
    ASSERT_TRUE(changed.wait(5000));
    clock.advance(10s);
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 15.0);
    server.send('r');
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.size(), 2);
    clock.advance(2s);
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 2.0);
    clock.advance(5s);
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0.0);

    // Gone with the monitor: the compositor keeps no notification for it.
    monitor.reset();
    EXPECT_EVENTUALLY_EQ(server.notifications.load(), 0);
}

TEST(WaylandIdleMonitorTest, ACompositorWithoutToplevelsGivesIdleTimeAndSaysWhyNoApplication)
{
    QTemporaryDir runtime;
    IdleNotifyServer server(runtime.filePath("wayland-test"));
    vantrel::test::ManualClock clock;
    vantrel::SystemLog::Capture log;
    vantrel::SessionSources sources(vantrel::DesktopSession::OtherWayland, clock, server.path);
    EXPECT_EQ(sources.choice(),
              (vantrel::SourceChoice{vantrel::IdleSource::WaylandExtIdleNotify, vantrel::FrontmostSource::None}));
    EXPECT_TRUE(log.contains("Idle time from the Wayland idle-notification protocol (ext-idle-notify-v1)"));
    EXPECT_TRUE(log.contains("Frontmost application from nowhere: This compositor does not tell"));
    EXPECT_FALSE(sources.workspace().frontmostApplication());
    EXPECT_TRUE(sources.workspace().unavailableReason().startsWith("This compositor does not tell"));
    EXPECT_EVENTUALLY_EQ(server.notifications.load(), 1);
}

// Which source each kind of session uses, given what its compositor offers.
TEST(SessionSourcesTest, EachSessionUsesItsOwnSources)
{
    using vantrel::DesktopSession;
    using vantrel::FrontmostSource;
    using vantrel::IdleSource;
    const vantrel::OfferedProtocols everything{true, true, true}, kdeIdleOnly{false, true, false},
        nothing{false, false, false};
    struct Case {
        DesktopSession session;
        vantrel::OfferedProtocols offered;
        vantrel::SourceChoice expected;
    };
    const Case cases[] = {
        // X11 ignores whatever a Wayland compositor might offer.
        {DesktopSession::X11, everything, {IdleSource::X11ScreenSaver, FrontmostSource::X11ActiveWindow}},
        {DesktopSession::X11, nothing, {IdleSource::X11ScreenSaver, FrontmostSource::X11ActiveWindow}},
        {DesktopSession::Wlroots, everything, {IdleSource::WaylandExtIdleNotify, FrontmostSource::WlrForeignToplevel}},
        {DesktopSession::Wlroots, {false, true, true}, {IdleSource::WaylandKdeIdle, FrontmostSource::WlrForeignToplevel}},
        {DesktopSession::OtherWayland, {true, false, false}, {IdleSource::WaylandExtIdleNotify, FrontmostSource::None}},
        {DesktopSession::OtherWayland, nothing, {IdleSource::None, FrontmostSource::None}},
        // GNOME and Plasma: their own services, whatever the protocols.
        {DesktopSession::Kde, kdeIdleOnly, {IdleSource::WaylandKdeIdle, FrontmostSource::KWinScript}},
        {DesktopSession::Kde, nothing, {IdleSource::KdeScreenSaver, FrontmostSource::KWinScript}},
        {DesktopSession::Gnome, nothing, {IdleSource::MutterIdleMonitor, FrontmostSource::GnomeShellExtension}},
        {DesktopSession::Gnome, everything, {IdleSource::MutterIdleMonitor, FrontmostSource::GnomeShellExtension}},
    };
    for (const Case& c : cases) {
        const vantrel::SourceChoice chosen = vantrel::chooseSources(c.session, c.offered);
        EXPECT_TRUE(chosen == c.expected) << vantrel::describe(c.session).toStdString() << " chose idle "
                                          << int(chosen.idle) << ", frontmost " << int(chosen.frontmost);
    }
}

TEST(SessionSourcesTest, AWaylandSessionWithoutACompositorHasNoSourcesAndSaysSo)
{
    QTemporaryDir nowhere;
    vantrel::test::ManualClock clock;
    vantrel::SystemLog::Capture log;
    vantrel::SessionSources sources(vantrel::DesktopSession::OtherWayland, clock, nowhere.filePath("wayland-9"));
    EXPECT_EQ(sources.choice(), (vantrel::SourceChoice{vantrel::IdleSource::None, vantrel::FrontmostSource::None}));
    EXPECT_TRUE(log.contains("Wayland sources unavailable: "));
    EXPECT_TRUE(log.contains("Idle time from nowhere: another Wayland compositor offers no idle source"));
    EXPECT_TRUE(log.contains("Frontmost application from nowhere: Vantrel could not connect to the Wayland compositor"));
    EXPECT_FALSE(sources.workspace().frontmostApplication());
    EXPECT_TRUE(sources.workspace().unavailableReason().startsWith("Vantrel could not connect to the Wayland compositor"));
    clock.advance(1h);
    EXPECT_EQ(sources.idleMonitor().secondsSinceLastInput(), 0.0);
}

} // namespace
