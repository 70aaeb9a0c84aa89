/*
 * Checks the portal and KDE global shortcut classes against fake services that the test registers
 * on the session bus. FakePortal answers each GlobalShortcuts call with a reply carrying a request
 * path, then emits Response on that path, and records sessions, bindings and closed sessions under
 * its mutex for the tests to read. FakeKGlobalAccel exports slots that record registrations and
 * grant the keys unless heldElsewhere matches. Presses are sent as signals from the service's own
 * connection or from a "stranger" connection, to check that only the service's presses are heeded.
 * The last test checks which mechanism forSession picks for each desktop session, with and without
 * each service.
 */
#include "Eventually.h"
#include "platform/kde/KdeGlobalShortcut.h"
#include "platform/portal/PortalGlobalShortcut.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>

// The global shortcut through the desktops' services, played by services
// of the test's own on the private session bus: a desktop portal answering
// as xdg-desktop-portal does (a request object at once, its Response signal
// after), and KDE's global accelerators.
namespace {

using vantrel::GlobalShortcut;
using vantrel::PortalGlobalShortcut;

// The fake registers under these names, and pressed() emits Activated from portalPath on
// shortcutsInterface.
const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// Every message under portalPath reaches handleMessage on the thread the object is moved to,
// because it is registered with SubPath; the recorded fields are read by the test thread under
// mutex.
class FakePortal final : public QDBusVirtualObject {
public:
    explicit FakePortal(uint version) : version_(version) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QDBusConnection bus(connection);
        const QString member = message.member();
        // Any Properties Get answers with version_, whatever property is named, so version 0 makes
        // the portal look too old in OfferedFromVersionOne.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == "Get") {
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(version_))));
            return true;
        }
        // Close is recorded by the session path it was sent to, so a test can tell which session
        // was closed.
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session") && member == "Close") {
            QMutexLocker lock(&mutex);
            closed << message.path();
            bus.send(message.createReply());
            return true;
        }
        if (message.interface() != shortcutsInterface)
            return false;
        // The options map is the last argument of both CreateSession and BindShortcuts.
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().constLast());
        // The sender's unique name loses its leading colon and has dots turned to underscores:
        // sender :1.42 with token t gives portalPath/request/1_42/t, the path on which Response is
        // then emitted.
        const QString request = portalPath + "/request/" + message.service().mid(1).replace('.', '_') + "/"
                                + options.value("handle_token").toString();
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QVariantMap results;
        // 0 reports success; only a BindShortcuts with refuse set answers anything else.
        uint response = 0;
        if (member == "CreateSession") {
            QMutexLocker lock(&mutex);
            // Built like the request path but from session_handle_token; each CreateSession
            // overwrites it, so it always holds the latest session.
            session = portalPath + "/session/" + message.service().mid(1).replace('.', '_') + "/"
                      + options.value("session_handle_token").toString();
            results.insert("session_handle", session);
            ++sessions;
        } else if (member == "BindShortcuts") {
            QMutexLocker lock(&mutex);
            // The second argument is an array of (id, properties) structures, each recorded as "id
            // trigger description".
            const QDBusArgument list = message.arguments().at(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                bound << id + " " + properties.value("preferred_trigger").toString() + " "
                             + properties.value("description").toString();
            }
            list.endArray();
            // A response of 1 is what the shortcut reports as Refused.
            response = refuse ? 1 : 0;
        }
        // results carry session_handle only for CreateSession and are empty otherwise.
        QDBusMessage answer = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        answer << response << results;
        bus.send(answer);
        return true;
    }

    // Guards session, sessions, bound and closed, which the bus thread writes while the test reads
    // them.
    QMutex mutex;
    QString session;
    // Counts CreateSession calls, so a new key combination can be seen to open a new session.
    int sessions = 0;
    QStringList bound;
    QStringList closed;
    // Set by the test to make the next BindShortcuts answer with a refusal.
    bool refuse = false;

private:
    uint version_;
};

// The fake lives on a thread of its own, so that the shortcut's one
// blocking question at start gets its answer.
class PortalGlobalShortcutTest : public testing::Test {
protected:
    // The object is registered and moved to its thread before the well-known name is taken. stop()
    // must come between two calls, so the next portal can take the name.
    void start(uint version = 1)
    {
        thread.start();
        portal = std::make_unique<FakePortal>(version);
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal");
        // An ASSERT only leaves this helper, so callers wrap start() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(bus.isConnected()) << "needs a session bus";
        ASSERT_TRUE(bus.registerVirtualObject(portalPath, portal.get(), QDBusConnection::SubPath));
        // With what registering made under it.
        portal->moveToThread(&thread);
        ASSERT_TRUE(bus.registerService(portalName));
    }
    // Dropping both connections releases the portal name and any stranger connection; the thread
    // is stopped after that, and stop() reuses this between cases.
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus("fake-portal");
        QDBusConnection::disconnectFromBus("stranger");
        thread.quit();
        thread.wait();
    }
    // Gone from the bus, so that the next portal can take the name.
    void stop()
    {
        TearDown();
        // The bus releases the name asynchronously, so this waits until the default session
        // connection no longer sees it.
        ASSERT_EVENTUALLY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(portalName).value());
    }
    // The portal's signal that the shortcut was pressed, from the portal's
    // connection or another.
    static void pressed(const QString& connection, const QString& session, const QString& id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, "Activated");
        // Arguments are the session path, the shortcut id, a timestamp of 1 and empty options.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        QDBusConnection bus(connection);
        bus.send(signal);
        // Answered only once the signal is on its way through the bus.
        bus.interface()->serviceOwner(portalName);
    }
    // Reads the latest session path under the portal's mutex.
    QString session()
    {
        QMutexLocker lock(&portal->mutex);
        return portal->session;
    }

    QThread thread;
    std::unique_ptr<FakePortal> portal;
    // Captures SystemLog lines so that tests can check the messages.
    vantrel::SystemLog::Capture log;
};

TEST_F(PortalGlobalShortcutTest, OfferedFromVersionOne)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "needs a session bus";
    // Each version needs a fresh portal because offered() reads the version property; 0 must not
    // be offered, while 1 and 2 must be.
    for (uint version : {0u, 1u, 2u}) {
        start(version);
        EXPECT_EQ(PortalGlobalShortcut::offered(bus), version >= 1) << "version " << version;
        ASSERT_NO_FATAL_FAILURE(stop());
    }
}

TEST_F(PortalGlobalShortcutTest, BindsTheCombinationAndAnswersOnlyThePortal)
{
    ASSERT_NO_FATAL_FAILURE(start());
    PortalGlobalShortcut shortcut(QDBusConnection::sessionBus());
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    shortcut.setKeys(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space));
    ASSERT_EVENTUALLY(shortcut.state() == GlobalShortcut::State::Active);
    {
        QMutexLocker lock(&portal->mutex);
        // Ctrl+Alt+Space arrives in the portal's trigger notation, followed by the description.
        EXPECT_EQ(portal->bound, QStringList{"toggle-panel CTRL+ALT+space Open or close the Vantrel panel"});
    }

    // Another program on the bus cannot press it.
    QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stranger");
    pressed("stranger", session(), "toggle-panel");
    // Nor another session's shortcut or another shortcut of the portal's.
    pressed("fake-portal", portalPath + "/session/other", "toggle-panel");
    pressed("fake-portal", session(), "something-else");
    // pressed() waits on the bus after each stray signal, so by the time this press is counted the
    // strays have been delivered, and a count of exactly 1 shows they were dropped.
    pressed("fake-portal", session(), "toggle-panel");
    ASSERT_EVENTUALLY_EQ(activated.size(), 1);
    // A second press shows the shortcut keeps listening after the first.
    pressed("fake-portal", session(), "toggle-panel");
    EXPECT_EVENTUALLY_EQ(activated.size(), 2);
}

TEST_F(PortalGlobalShortcutTest, ANewCombinationTakesANewSessionAndARefusalIsReported)
{
    ASSERT_NO_FATAL_FAILURE(start());
    PortalGlobalShortcut shortcut(QDBusConnection::sessionBus());
    shortcut.setKeys(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space));
    ASSERT_EVENTUALLY(shortcut.state() == GlobalShortcut::State::Active);
    const QString first = session();

    portal->refuse = true; // the user says no in the desktop's dialog
    shortcut.setKeys(QKeySequence(Qt::META | Qt::Key_F9));
    ASSERT_EVENTUALLY(shortcut.state() == GlobalShortcut::State::Refused);
    {
        QMutexLocker lock(&portal->mutex);
        EXPECT_EQ(portal->sessions, 2);
        // The old session is closed when new keys are bound, and Meta is spelled LOGO in the
        // trigger.
        EXPECT_EQ(portal->closed, QStringList{first});
        EXPECT_EQ(portal->bound.last(), "toggle-panel LOGO+F9 Open or close the Vantrel panel");
    }
    EXPECT_TRUE(log.contains("Global shortcut: the desktop portal declined it"));

    // Clearing the keys switches the shortcut off at once, without a bus round trip to wait for.
    shortcut.setKeys({});
    EXPECT_EQ(shortcut.state(), GlobalShortcut::State::Off);
}

// KDE's global accelerators: gives an action the keys asked for unless
// another action has them.
class FakeKGlobalAccel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KGlobalAccel")

public:
    // owns is true only if both the object and the org.kde.kglobalaccel name were taken; it stays
    // false while an earlier fake still holds the name.
    FakeKGlobalAccel()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-kglobalaccel");
        owns = bus.registerObject("/kglobalaccel", this, QDBusConnection::ExportAllSlots)
               && bus.registerService("org.kde.kglobalaccel");
    }
    // Disconnecting releases the service name; the session test waits until the name is gone.
    ~FakeKGlobalAccel() override { QDBusConnection::disconnectFromBus("fake-kglobalaccel"); }

    bool owns = false;
    QStringList registered;
    QList<int> given;
    // Combined key code treated as held by another action; 0 until a test sets it.
    int heldElsewhere = 0;

public Q_SLOTS:
    // The parts of the action id are joined with '|' so they compare as one string.
    void doRegister(const QStringList& actionId) { registered << actionId.join('|'); }
    QList<int> setShortcut(const QStringList&, const QList<int>& keys, uint flags)
    {
        EXPECT_EQ(flags, 6u);
        // keys.value(0) is 0 for an empty list, so an empty list also answers {0} while
        // heldElsewhere is 0; an answer of {0} is what the shortcut reports as Taken.
        if (keys.value(0) == heldElsewhere)
            return {0};
        // Only granted keys are recorded.
        given = keys;
        return keys;
    }
};

// Emits globalShortcutPressed with component, action and a timestamp, then waits on the bus as
// pressed() does, so the signal has been routed before the caller goes on.
void pressedInKde(const QString& connection, const QString& component, const QString& action)
{
    QDBusMessage signal = QDBusMessage::createSignal("/component/org_vantrel_Vantrel",
                                                     "org.kde.kglobalaccel.Component", "globalShortcutPressed");
    signal << component << action << qlonglong(1);
    QDBusConnection bus(connection);
    bus.send(signal);
    bus.interface()->serviceOwner("org.kde.kglobalaccel");
}

TEST(KdeGlobalShortcut, GivesTheActionItsKeysAndHearsOnlyTheService)
{
    FakeKGlobalAccel service;
    ASSERT_TRUE(service.owns);
    vantrel::SystemLog::Capture log;
    vantrel::KdeGlobalShortcut shortcut(QDBusConnection::sessionBus());
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    const QKeySequence keys(Qt::CTRL | Qt::ALT | Qt::Key_Space);
    shortcut.setKeys(keys);
    ASSERT_EVENTUALLY(shortcut.state() == GlobalShortcut::State::Active);
    EXPECT_EQ(service.registered.value(0), "org.vantrel.Vantrel|toggle-panel|Vantrel|Open or close the panel");
    // The service receives the combined code of the sequence's first key.
    EXPECT_EQ(service.given, QList<int>{keys[0].toCombined()});

    QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stranger");
    // Only the third press comes from the service and names this component, so only it counts.
    pressedInKde("stranger", "org.vantrel.Vantrel", "toggle-panel");
    pressedInKde("fake-kglobalaccel", "org.kde.konsole", "toggle-panel");
    pressedInKde("fake-kglobalaccel", "org.vantrel.Vantrel", "toggle-panel");
    EXPECT_EVENTUALLY_EQ(activated.size(), 1);
    QDBusConnection::disconnectFromBus("stranger");

    const QKeySequence taken(Qt::META | Qt::Key_E);
    // Meta+E's combined code now makes setShortcut answer {0}.
    service.heldElsewhere = taken[0].toCombined();
    shortcut.setKeys(taken);
    EXPECT_EVENTUALLY(shortcut.state() == GlobalShortcut::State::Taken);
    EXPECT_TRUE(log.lines().contains("Global shortcut Meta+E is taken by another program"));
}

// The table sets up a portal and/or a KDE service for each case, asks forSession and checks
// mechanism() and the single log line. X11 picks a key grab even with both services, KDE prefers
// the portal over its accelerators, and Wlroots ignores a KDE service.
TEST_F(PortalGlobalShortcutTest, EachSessionGetsTheWayItsDesktopOffers)
{
    using vantrel::DesktopSession;
    QDBusConnection bus = QDBusConnection::sessionBus();
    struct Case {
        DesktopSession session;
        bool portal;
        bool kde;
        QString mechanism;
    } cases[] = {
        {DesktopSession::X11, true, true, "X11 key grab"},
        {DesktopSession::Gnome, true, false, "desktop portal"},
        {DesktopSession::Gnome, false, false, "none"},
        {DesktopSession::Kde, true, true, "desktop portal"},
        {DesktopSession::Kde, false, true, "KDE global accelerators"},
        {DesktopSession::Wlroots, false, true, "none"},
        {DesktopSession::OtherWayland, true, false, "desktop portal"},
    };
    for (const Case& c : cases) {
        if (c.portal) {
            ASSERT_NO_FATAL_FAILURE(start());
        }
        // Held in an optional so the service can be destroyed before stop() at the end of each
        // case.
        std::optional<FakeKGlobalAccel> kde;
        if (c.kde)
            kde.emplace();
        vantrel::SystemLog::Capture lines;
        std::unique_ptr<GlobalShortcut> shortcut(GlobalShortcut::forSession(c.session, nullptr, bus));
        const QString what = vantrel::describe(c.session) + (c.portal ? " with a portal" : "");
        EXPECT_EQ(shortcut->mechanism(), c.mechanism) << what.toStdString();
        // Each choice logs exactly one line.
        ASSERT_EQ(lines.lines().size(), 1) << what.toStdString();
        // Cases that end with "none" log the unavailable prefix; the others log the mechanism's
        // name.
        EXPECT_TRUE(lines.lines()[0].startsWith(c.mechanism == "none" ? "Global shortcut unavailable: "
                                                                        : "Global shortcut: " + c.mechanism))
            << lines.lines()[0].toStdString();
        shortcut.reset();
        kde.reset();
        ASSERT_NO_FATAL_FAILURE(stop());
        // The KDE name must be gone before the next case, so that a new fake can own it and a case
        // without KDE does not see the old one.
        ASSERT_EVENTUALLY(!bus.interface()->isServiceRegistered("org.kde.kglobalaccel").value());
    }
}

} // namespace

#include "GlobalShortcutServicesTest.moc"
