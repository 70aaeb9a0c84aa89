#include "Availability.h"
#include "Eventually.h"
#include "platform/dbus/LockMonitor.h"
#include "platform/SystemLog.h"
#include "platform/x11/X11Connection.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>

using vantrel::LockMonitor;

// Screen savers of the test's own on the private session bus.
namespace {

// A connection of its own to the session bus, optionally owning a name.
class BusPeer {
public:
    explicit BusPeer(const QString& owns = {})
    {
        static int made = 0;
        name_ = QStringLiteral("lock-monitor-test-%1").arg(++made);
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_));
        if (!owns.isEmpty())
            owned = bus_->registerService(owns);
    }
    ~BusPeer()
    {
        bus_.reset();
        QDBusConnection::disconnectFromBus(name_);
    }
    // Sends ActiveChanged and waits until the bus has routed it.
    void activeChanged(const QString& path, const QString& interface, bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("ActiveChanged"));
        signal << active;
        bus_->send(signal);
        bus_->interface()->registeredServiceNames(); // a round trip after the signal
    }
    bool owned = false;

private:
    QString name_;
    std::unique_ptr<QDBusConnection> bus_;
};

const QString freedesktop = QStringLiteral("org.freedesktop.ScreenSaver");
const QString gnome = QStringLiteral("org.gnome.ScreenSaver");

TEST(LockMonitorTest, MissingSourcesAreLoggedOnceAndAbsent)
{
    VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    vantrel::SystemLog::Capture log;
    LockMonitor monitor;
    EXPECT_EQ(log.lines().filter("Screen lock from org.freedesktop.ScreenSaver unavailable").size(), 1);
    EXPECT_EQ(log.lines().filter("Screen lock from org.gnome.ScreenSaver unavailable").size(), 1);
    EXPECT_LE(log.lines().filter("Screen lock from logind").size(), 1); // none where there is no logind session
}

TEST(LockMonitorTest, ScreenSaversLockAndUnlockButOnlyFromTheirOwners)
{
    VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    // As on GNOME's or Plasma's Wayland session: these tests run on Qt's
    // offscreen platform, with no X connection at all.
    ASSERT_FALSE(vantrel::X11Connection::application());
    BusPeer desktopSaver(freedesktop), gnomeSaver(gnome), impostor;
    ASSERT_TRUE(desktopSaver.owned && gnomeSaver.owned);
    vantrel::SystemLog::Capture log;
    LockMonitor monitor;
    EXPECT_TRUE(log.lines().filter("ScreenSaver unavailable").isEmpty());
    QSignalSpy locked(&monitor, &LockMonitor::lockedChanged);

    impostor.activeChanged("/org/freedesktop/ScreenSaver", freedesktop, true);
    desktopSaver.activeChanged("/org/freedesktop/ScreenSaver", freedesktop, false);
    ASSERT_EVENTUALLY_EQ(locked.size(), 1);
    EXPECT_FALSE(locked.at(0).at(0).toBool()) << "the impostor's lock was heard";

    desktopSaver.activeChanged("/ScreenSaver", freedesktop, true); // KDE's path
    ASSERT_EVENTUALLY_EQ(locked.size(), 2);
    EXPECT_TRUE(locked.at(1).at(0).toBool());
    gnomeSaver.activeChanged("/org/gnome/ScreenSaver", gnome, false);
    ASSERT_EVENTUALLY_EQ(locked.size(), 3);
    EXPECT_FALSE(locked.at(2).at(0).toBool());
}

} // namespace
