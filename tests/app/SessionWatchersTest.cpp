#include "Eventually.h"
#include "ManualClock.h"
#include "app/SessionWatchers.h"
#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

// What follows the machine for the shell, with no display: a screen saver
// of the test's own on the session bus and a zone file in a temporary folder.
namespace {

// A screen saver of the test's own on the session bus.
class ScreenSaver {
public:
    ScreenSaver()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("shell-parts-saver")))
    {
        owned = bus_.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    ~ScreenSaver() { QDBusConnection::disconnectFromBus(QStringLiteral("shell-parts-saver")); }
    void activeChanged(bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                                         QStringLiteral("ActiveChanged"));
        signal << active;
        bus_.send(signal);
    }
    bool owned = false;

private:
    QDBusConnection bus_;
};

// The zone file replaced the way timedatectl does it.
void pointZoneAt(const QDir& etc, const QString& zone)
{
    const QString next = etc.filePath("localtime.new");
    ASSERT_TRUE(QFile::link("/usr/share/zoneinfo/" + zone, next));
    ASSERT_EQ(::rename(next.toLocal8Bit().constData(), etc.filePath("localtime").toLocal8Bit().constData()), 0);
}

TEST(SessionWatchersTest, AScreenLockReachesTheSessionAndANewZoneTheDay)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "runs on a session bus of its own";
    ScreenSaver saver;
    ASSERT_TRUE(saver.owned);
    QTemporaryDir dir;
    const QDir etc(dir.path());
    pointZoneAt(etc, "America/New_York");
    vantrel::test::ManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(23, 0), Qt::LocalTime));
    vantrel::DayClock day(clock);
    vantrel::SessionState session;
    vantrel::SystemLog::Capture log;
    vantrel::SessionWatchers watchers(session, day, etc.filePath("localtime"));

    saver.activeChanged(true);
    EXPECT_EVENTUALLY(session.locked());
    EXPECT_TRUE(session.away());
    saver.activeChanged(false);
    EXPECT_EVENTUALLY(!session.locked());

    // The wall clock passed midnight without the timer noticing (a new
    // zone): the change of zone has the day looked at again.
    QSignalSpy dayChanged(&day, &vantrel::DayClock::dayChanged);
    clock.setNow(QDateTime(QDate(2025, 3, 8), QTime(1, 0), Qt::LocalTime));
    pointZoneAt(etc, "Europe/Berlin");
    EXPECT_EVENTUALLY_EQ(dayChanged.size(), 1);
    EXPECT_EQ(day.today(), QDate(2025, 3, 8));
}

} // namespace
