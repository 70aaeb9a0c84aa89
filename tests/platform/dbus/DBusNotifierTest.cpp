/*
 * Drives DBusNotifier against the test's NotificationServer, which takes the notification server
 * name on the session bus and records each Notify call as a Received entry. The fixture starts and
 * stops that server, and postAndWait posts one request and returns the entry it caused. The tests
 * cover the hints and replacesId sent, withdrawal at each stage of a post, category buttons
 * depending on the server's capabilities, answers from ActionInvoked signals and who may send
 * them, and authorization status and logging as servers come and go. A last test plays sounds
 * through CanberraSound with no device required.
 */
#include "Availability.h"
#include "Eventually.h"
#include "TestNotificationServer.h"
#include "platform/audio/CanberraSound.h"
#include "platform/dbus/DBusNotifier.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <memory>

using vantrel::DBusNotifier;
using vantrel::NotificationAnswer;
using vantrel::NotificationRequest;
using vantrel::Notifier;
using vantrel::test::NotificationServer;
using vantrel::test::Received;
using vantrel::test::serverName;
using vantrel::test::serverOnBus;
using vantrel::test::serverPath;
using vantrel::test::serverInterface;

// The notifier against a notification server of the test's own, on its own
// connection to the private session bus, as a desktop's server would be.
namespace {

// Without "actions" the server shows no buttons, which the category test checks.
const QStringList allCapabilities{"actions", "body", "sound"};

// One category with two actions, each an id and a label; the Notify call carries them flattened as
// id, label, id, label.
const QList<vantrel::NotificationCategory> hydrationCategory{
    {"HYDRATION", {{"HYDRATION_LOG", "Log a glass"}, {"HYDRATION_SNOOZE", "Later"}}}};

NotificationRequest request(const QString& identifier, const QString& category = {}, QVariantMap userInfo = {})
{
    NotificationRequest r;
    r.identifier = identifier;
    r.title = "Drink water";
    r.body = "A glass now keeps the headache away";
    r.category = category;
    r.userInfo = std::move(userInfo);
    return r;
}


class DBusNotifierTest : public testing::Test {
protected:
    void SetUp() override
    {
        VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
        // Skipped rather than failed: the test server must own the notification name alone.
        VANTREL_SKIP_UNLESS(!serverOnBus()) << "another notification server runs on this bus";
    }
    // Stopping here also clears the name from the bus, so the next test's SetUp does not find a
    // server and skip.
    void TearDown() override { stopServer(); }

    void startServer(const QStringList& capabilities = allCapabilities)
    {
        server = std::make_unique<NotificationServer>(capabilities);
        ASSERT_TRUE(server->owns) << "could not take " << serverName.toStdString();
    }
    // Gone from the bus, not only from the test, before the next step.
    void stopServer()
    {
        if (!server)
            return;
        // Dropping the object does not remove the name from the bus at once; the wait below runs
        // events until the bus no longer lists it.
        server.reset();
        ASSERT_TRUE(QTest::qWaitFor([] { return !serverOnBus(); }, 5000));
    }
    Received postAndWait(DBusNotifier& notifier, const NotificationRequest& r)
    {
        // The count before posting is the index of the entry this post will add; if none arrives,
        // value() gives a default Received rather than reading past the end.
        const qsizetype before = server->received.size();
        notifier.post(r);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server->received.size() > before; }, 5000));
        return server->received.value(before);
    }
    static bool waitForStatus(const DBusNotifier& notifier, int status)
    {
        // Polled because the status follows the server's name appearing and vanishing on the bus,
        // which reaches the notifier through events.
        return QTest::qWaitFor([&] { return notifier.authorizationStatus() == status; }, 5000);
    }

    // A member, so it captures from the start of each test, including the notifier's construction.
    vantrel::SystemLog::Capture log;
    std::unique_ptr<NotificationServer> server;
};

TEST_F(DBusNotifierTest, PostsAsVantrelAndAnIdentifierReplacesItsEarlierNotification)
{
    startServer();
    DBusNotifier notifier;
    // Authorized at once because the server already owns its name when the notifier is built.
    EXPECT_EQ(notifier.authorizationStatus(), Notifier::Authorized);

    // The userInfo entry is there to show it is kept out of the hints.
    NotificationRequest chime = request("timer-tea", {}, {{"secret", "stays here"}});
    chime.title = "Tea";
    chime.body = "Steeped for 4 minutes";
    const Received first = postAndWait(notifier, chime);
    EXPECT_EQ(first.appName, "Vantrel");
    EXPECT_EQ(first.appIcon, "org.vantrel.Vantrel");
    EXPECT_EQ(first.summary, "Tea");
    EXPECT_EQ(first.body, "Steeped for 4 minutes");
    EXPECT_EQ(first.expireTimeout, -1);
    EXPECT_EQ(first.replacesId, 0u);
    // The server's own sound; userInfo is not sent anywhere.
    EXPECT_EQ(first.hints, (QVariantMap{{"desktop-entry", "org.vantrel.Vantrel"},
                                        {"sound-name", "message-new-instant"}}));

    // With sound off the notifier sends suppress-sound instead of a sound name.
    chime.sound = false;
    const Received second = postAndWait(notifier, chime);
    // Same identifier as before: the server's id for the first post comes back as replacesId.
    EXPECT_EQ(second.replacesId, first.id);
    EXPECT_EQ(second.hints, (QVariantMap{{"desktop-entry", "org.vantrel.Vantrel"}, {"suppress-sound", true}}));

    EXPECT_EQ(postAndWait(notifier, request("timer-pasta")).replacesId, 0u);

    // Posted back to back, before the server has answered the first.
    notifier.post(request("timer-rice"));
    // The second rice post needs the id the server gives the first: tea, tea, pasta, rice and rice
    // make five entries, and entry 4 replaces entry 3.
    notifier.post(request("timer-rice"));
    ASSERT_EVENTUALLY_EQ(server->received.size(), 5);
    EXPECT_EQ(server->received[4].replacesId, server->received[3].id);
}

TEST_F(DBusNotifierTest, AWithdrawnNotificationIsClosedEvenWhileItIsOnItsWay)
{
    startServer();
    DBusNotifier notifier;
    QList<uint> closed;
    // Collects the ids the server reports closed.
    QObject::connect(server.get(), &NotificationServer::NotificationClosed, [&](uint id, uint) { closed << id; });

    const Received shown = postAndWait(notifier, request("projects.away"));
    notifier.withdraw("projects.away");
    ASSERT_EVENTUALLY_EQ(closed, QList<uint>{shown.id});
    notifier.withdraw("projects.away"); // nothing shows any more
    bool answered = false;
    notifier.post(request("projects.away"), [&](bool, const QString&) { answered = true; });
    ASSERT_EVENTUALLY(answered);
    // The withdraw above dropped the id, so this repost is a new notification.
    EXPECT_EQ(server->received.last().replacesId, 0u);

    // Taken back before the server has numbered it: closed once it has.
    notifier.post(request("timer-rice"));
    // Withdrawn before the Notify reply: the close is sent once the reply brings the id, which is
    // the last entry's.
    notifier.withdraw("timer-rice");
    ASSERT_EVENTUALLY_EQ(closed.size(), 2);
    EXPECT_EQ(closed[1], server->received.last().id);

    // Still waiting behind another: never sent at all.
    answered = false;
    QString why;
    notifier.post(request("timer-tea"));
    notifier.post(request("timer-pasta"), [&](bool delivered, const QString& error) {
        answered = !delivered;
        why = error;
    });
    // Pasta is still queued behind tea, so it leaves the queue and its callback gets false with
    // the reason.
    notifier.withdraw("timer-pasta");
    ASSERT_EVENTUALLY(answered);
    EXPECT_EQ(why, "withdrawn before it was shown");
    // Four entries: away twice, rice and tea.
    ASSERT_EVENTUALLY_EQ(server->received.size(), 4) << "tea only: pasta left the queue";
}

TEST_F(DBusNotifierTest, ShowsACategorysButtonsOnlyWhereTheServerCanShowThem)
{
    struct Case {
        QStringList capabilities;
        QString category;
        QStringList actions;
    };
    const QStringList buttons{"HYDRATION_LOG", "Log a glass", "HYDRATION_SNOOZE", "Later"};
    const QStringList otherButtons{"OTHER_DONE", "Done"};
    // One notifier meets each server in turn: what it learnt of one must not stick to the next.
    const Case cases[] = {
        {allCapabilities, "HYDRATION", buttons},
        {{"body", "sound"}, "HYDRATION", {}},
        {allCapabilities, "HYDRATION", buttons},
        {allCapabilities, "", {}},
        {allCapabilities, "NO_SUCH_CATEGORY", {}},
        {allCapabilities, "OTHER", otherButtons},
    };
    DBusNotifier notifier;
    // Categories add up: a feature that adds its own keeps the others' buttons.
    notifier.addCategories({{"OTHER", {{"OTHER_GONE", "Replaced"}}}});
    notifier.addCategories(hydrationCategory);
    // A later OTHER replaces the earlier one's buttons, so Replaced is gone while HYDRATION keeps
    // its own.
    notifier.addCategories({{"OTHER", {{"OTHER_DONE", "Done"}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE((c.capabilities.join(',') + " / " + c.category).toStdString());
        // On the first pass there is no server and this returns at once.
        stopServer();
        // The notifier must have seen the old server go before the next appears, or it could keep
        // the old capabilities.
        ASSERT_TRUE(waitForStatus(notifier, Notifier::NotDetermined));
        startServer(c.capabilities);
        ASSERT_TRUE(waitForStatus(notifier, Notifier::Authorized));
        EXPECT_EQ(postAndWait(notifier, request("hydration", c.category)).actions, c.actions);
    }
}

// A running server and a notifier with the hydration category, collecting each answered signal in
// order.
class AnswersTest : public DBusNotifierTest {
protected:
    void SetUp() override
    {
        DBusNotifierTest::SetUp();
        // A skipped base SetUp still returns here; without this check the server would be started
        // anyway.
        if (IsSkipped())
            return;
        startServer();
        notifier = std::make_unique<DBusNotifier>();
        notifier->addCategories(hydrationCategory);
        QObject::connect(notifier.get(), &Notifier::answered,
                         [this](const NotificationAnswer& answer) { answers.append(answer); });
    }
    void TearDown() override
    {
        // The notifier is destroyed first, then the base stops the server.
        notifier.reset();
        DBusNotifierTest::TearDown();
    }

    std::unique_ptr<DBusNotifier> notifier;
    QList<NotificationAnswer> answers;
};

TEST_F(AnswersTest, ComeBackWithTheIdentifierAndUserInfo)
{
    const QVariantMap info{{"glasses", 3}, {"day", "2025-03-07"}};
    const uint id = postAndWait(*notifier, request("hydration-reminder", "HYDRATION", info)).id;

    // An id this notifier never received must be ignored.
    server->invoke(id + 100, "HYDRATION_LOG"); // another application's notification
    server->invoke(id, "HYDRATION_LOG");
    // The default action comes back as actionId "default".
    server->invoke(id, NotificationAnswer::defaultAction);
    ASSERT_EVENTUALLY_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].identifier, "hydration-reminder");
    EXPECT_EQ(answers[0].actionId, "HYDRATION_LOG");
    EXPECT_EQ(answers[0].userInfo, info);
    EXPECT_EQ(answers[0].category, "HYDRATION");
    EXPECT_EQ(answers[1].identifier, "hydration-reminder");
    EXPECT_EQ(answers[1].actionId, "default");
    EXPECT_EQ(answers[1].userInfo, info);
}

TEST_F(AnswersTest, FromAConnectionThatDoesNotOwnTheServerNameAreIgnored)
{
    const uint id = postAndWait(*notifier, request("hydration-reminder", "HYDRATION", {{"glasses", 1}})).id;

    const QString forgerName = QStringLiteral("test-forger");
    {
        QDBusConnection forger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, forgerName);
        // The forger is a connection of its own: the broadcast, the signal aimed at the notifier's
        // unique name, and the close with reason 2 all come from a sender that does not own the
        // server name.
        QDBusMessage broadcast = QDBusMessage::createSignal(serverPath, serverInterface, "ActionInvoked");
        broadcast << id << QStringLiteral("FORGED_BROADCAST");
        ASSERT_TRUE(forger.send(broadcast));
        QDBusMessage direct = QDBusMessage::createTargetedSignal(QDBusConnection::sessionBus().baseService(),
                                                                 serverPath, serverInterface, "ActionInvoked");
        direct << id << QStringLiteral("FORGED_DIRECT");
        ASSERT_TRUE(forger.send(direct));
        QDBusMessage close = QDBusMessage::createSignal(serverPath, serverInterface, "NotificationClosed");
        close << id << 2u;
        ASSERT_TRUE(forger.send(close));
        // The bus has passed them all on once it answers the forger's next call.
        const QDBusMessage reply = forger.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    }
    // The QDBusConnection goes out of scope first, so only the named connection remains to be
    // dropped.
    QDBusConnection::disconnectFromBus(forgerName);

    // Still open, so the server's own answer gets through.
    server->invoke(id, "HYDRATION_LOG");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].actionId, "HYDRATION_LOG");
}

TEST_F(AnswersTest, AreForgottenOnceTheServerClosesTheNotification)
{
    const uint closed = postAndWait(*notifier, request("hydration-reminder", "HYDRATION")).id;
    const uint open = postAndWait(*notifier, request("water-goal", "HYDRATION")).id;
    server->close(closed);
    server->invoke(closed, "HYDRATION_LOG");
    // One sender's signals come in order, so once this answer arrives the one for the closed
    // notification has been handled and dropped.
    server->invoke(open, "HYDRATION_SNOOZE"); // arrives after the two above
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].identifier, "water-goal");

    // A closed notification is not replaced but posted anew.
    EXPECT_EQ(postAndWait(*notifier, request("hydration-reminder", "HYDRATION")).replacesId, 0u);
}

TEST_F(DBusNotifierTest, WithoutAServerPostingLogsOnceAndWorksAgainWhenOneAppears)
{
    // A bus that can start a server on demand would start one for the first post, so the test
    // needs one that cannot.
    VANTREL_SKIP_UNLESS(!QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(serverName))
        << "this bus would start a notification server on demand";
    DBusNotifier notifier;
    // Without a server, asking leaves the status undecided.
    notifier.requestPermission();
    EXPECT_EQ(notifier.authorizationStatus(), Notifier::NotDetermined);

    notifier.post(request("hydration-reminder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); }, 5000));
    EXPECT_TRUE(log.lines()[0].startsWith("Notification failed: ")) << log.lines()[0].toStdString();

    startServer();
    ASSERT_TRUE(waitForStatus(notifier, Notifier::Authorized));
    postAndWait(notifier, request("hydration-reminder"));
    // A post that succeeds adds no line: still only the first failure.
    EXPECT_EQ(log.lines().size(), 1);

    // The server goes away and another takes its place.
    stopServer();
    ASSERT_TRUE(waitForStatus(notifier, Notifier::NotDetermined));
    notifier.post(request("hydration-reminder"));
    // A second outage logs again, one new line.
    ASSERT_EVENTUALLY_EQ(log.lines().size(), 2);

    startServer();
    ASSERT_TRUE(waitForStatus(notifier, Notifier::Authorized));
    notifier.requestPermission();
    // Asking again once authorized keeps the status.
    EXPECT_EQ(notifier.authorizationStatus(), Notifier::Authorized);
    // The earlier server's id means nothing to this one.
    const Received again = postAndWait(notifier, request("hydration-reminder"));
    EXPECT_EQ(again.replacesId, 0u);
    EXPECT_EQ(log.lines().size(), 2);
}

TEST_F(DBusNotifierTest, EachPostIsAnsweredWithWhatTheServerSaid)
{
    VANTREL_SKIP_UNLESS(!QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(serverName))
        << "this bus would start a notification server on demand";
    DBusNotifier notifier;
    QList<std::pair<bool, QString>> answers;
    auto record = [&](bool delivered, const QString& error) { answers.append({delivered, error}); };

    notifier.post(request("hydration"), record);
    ASSERT_EVENTUALLY_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].first);
    // The failure reason passed to the callback is the text of the log line after its prefix.
    EXPECT_EQ("Notification failed: " + answers[0].second, log.lines().value(0)) << "the same reason as logged";

    startServer();
    ASSERT_TRUE(waitForStatus(notifier, Notifier::Authorized));
    notifier.post(request("hydration"), record);
    notifier.post(request("hydration"), record);
    // Callbacks come only once the server has replied, never within post().
    EXPECT_EQ(answers.size(), 1) << "not before the server has replied";
    ASSERT_EVENTUALLY_EQ(answers.size(), 3);
    EXPECT_EQ(server->received.size(), 2) << "answered only once received";
    EXPECT_EQ(answers[1], std::make_pair(true, QString()));
    EXPECT_EQ(answers[2], std::make_pair(true, QString()));
}

// CI has no sound device: playing must still return quietly.
TEST(CanberraSound, NeverFailsAndLogsAtMostOnce)
{
    vantrel::SystemLog::Capture log;
    {
        vantrel::CanberraSound sound;
        sound.play("Glass");
        sound.play("NoSuchSound");
        sound.play("Glass");
    } // lets its worker finish
    // The worker's log line is posted to this thread; this delivers it before counting.
    QCoreApplication::sendPostedEvents(); // the worker's log line, if any
    EXPECT_LE(log.lines().size(), 1);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.startsWith("Sound unavailable: ")) << line.toStdString();
}

} // namespace

