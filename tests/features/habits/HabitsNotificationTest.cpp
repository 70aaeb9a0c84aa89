/*
 * Runs the reminder path end to end over the session bus. A HabitsStore posts through a
 * DBusNotifier to a notification server the test owns, and the server's answer returns through the
 * notifier's answered signal into the habits feature, which writes the log. The test checks the
 * summary, body and action pair the server received. It then answers with HABIT_DONE after
 * midnight and reads habitLog directly to confirm that only the reminder's own day was completed,
 * with the habit's target as its count. It skips itself without a session bus or when another
 * server already holds the notification name.
 */
#include "FeatureOver.h"
#include "Availability.h"
#include "Eventually.h"
#include "DatabaseFixture.h"
#include "LocalTime.h"
#include "TestNotificationServer.h"
#include "features/habits/HabitsFeature.h"
#include "features/habits/HabitsStore.h"
#include "platform/dbus/DBusNotifier.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::Habit;
using vantrel::HabitsStore;
using vantrel::test::NotificationServer;

namespace {

using HabitsNotification = vantrel::test::DatabaseFixture;

// A habit reminder posted to a notification server of the test's own and
// answered there with "Done", routed as the application routes answers.
TEST_F(HabitsNotification, DoneOnTheServerCompletesTheDayTheReminderWasFor)
{
    VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    // Notifications go to whichever server owns the name on the bus; with another one there, this
    // test's server could neither see nor answer them.
    VANTREL_SKIP_UNLESS(!vantrel::test::serverOnBus()) << "another notification server runs on this bus";
    NotificationServer server({"actions", "body", "sound"});
    ASSERT_TRUE(server.owns);

    // One minute before the 22:00 reminder set below, so the 60 s advance crosses the reminder
    // minute exactly once.
    clock.setNow(vantrel::test::local(2025, 3, 12, 21, 59));
    vantrel::DayClock day(clock);
    vantrel::DailyValues values;
    vantrel::DBusNotifier notifier;
    HabitsStore store(*db, clock, day, notifier, values);
    const auto feature = vantrel::test::featureOver<vantrel::HabitsFeature>(&store);
    notifier.addCategories(feature->notificationCategories());
    // Answers reach the feature only through this connection; the store is the context object, so
    // the lambda lives no longer than the store.
    QObject::connect(&notifier, &vantrel::Notifier::answered, &store,
                     [&](const vantrel::NotificationAnswer& answer) { feature->answered(answer); });

    Habit h;
    h.name = "Stretch";
    h.kind = Habit::Kind::Count;
    h.target = 2;
    h.reminderMinutes = 22 * 60;
    h.createdAt = clock.now().addDays(-3);
    ASSERT_TRUE(store.save(h));
    const qint64 id = *store.habits().front().id;

    clock.advance(60s);
    ASSERT_EVENTUALLY_EQ(server.received.size(), 1);
    const auto& shown = server.received.front();
    EXPECT_EQ(shown.summary, "Stretch");
    EXPECT_EQ(shown.body, "Time for your habit.");
    // Actions arrive as flat identifier and label pairs, here a single Done action.
    EXPECT_EQ(shown.actions, (QStringList{"HABIT_DONE", "Done"}));

    // Answered after midnight: the 12th is done, the 13th is untouched.
    clock.advance(2h);
    // 22:00 plus two hours is midnight, so today is now the 13th and its progress starts empty.
    EXPECT_FALSE(store.todayProgress().value(id).done);
    server.invoke(shown.id, "HABIT_DONE");
    // The answer travels back over the bus, so the store is polled; a current streak of 1 means
    // the 12th counted as done.
    ASSERT_EVENTUALLY(store.streaks().value(id).current == 1);
    EXPECT_FALSE(store.todayProgress().value(id).done);
    SQLite::Statement q(db->queue(), "SELECT day, count FROM habitLog WHERE habitId = ?");
    vantrel::bindAll(q, {id});
    ASSERT_TRUE(q.executeStep());
    EXPECT_EQ(q.getColumn(0).getString(), "2025-03-12");
    // The count written is the habit's target of 2, and this is the habit's only row.
    EXPECT_EQ(q.getColumn(1).getInt64(), 2);
    EXPECT_FALSE(q.executeStep());
}

} // namespace
