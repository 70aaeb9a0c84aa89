/*
 * Builds the whole application from its AppDelegate over a temporary database and a manual clock,
 * then checks how the tools reach each other through it. The timer's focus blocks drive hydration
 * reminders, notification buttons reach the stores, the running project feeds the tray tooltip and
 * its away question, and linked habits read values the other tools declare. Wired is templated on
 * the notifier so the same wiring runs against a fake that records posts or against the D-Bus
 * notifier and a test notification server. Time moves only when a case advances the ManualClock.
 */
#include "NoLoginItem.h"
#include "Availability.h"
#include "FakeIdleMonitor.h"
#include "TestDatabase.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "FakeWorkspace.h"
#include "LocalTime.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "TestNotificationServer.h"
#include "app/AppDelegate.h"
#include "features/habits/HabitsStore.h"
#include "features/hydration/HydrationStore.h"
#include "features/projects/ProjectsStore.h"
#include "features/timers/TimerEngine.h"
#include "platform/dbus/DBusNotifier.h"
#include "platform/IdleMonitor.h"
#include "platform/LoginItem.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::TimerEngine;

// Water and the timers, connected by the application.
namespace {

using vantrel::test::NoLoginItem;

// One launched application with its own fakes; the delegate is declared last because its
// initializer takes references to the other members and the database.
template <class NotifierType>
class Wired {
public:
    // Members initialize in declaration order, so db is open and the fakes exist before the
    // delegate takes them; launching waits for the body, once all is built.
    explicit Wired(const QString& folder, vantrel::test::ManualClock& clock)
        : db(vantrel::test::openDatabase(folder, clock)),
          delegate(*db, {defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace})
    {
        delegate.applicationDidFinishLaunching();
    }
    // Each accessor looks a store up by name and dereferences the cast result, so it assumes the
    // named store exists with that type.
    vantrel::HydrationStore& water() { return *qobject_cast<vantrel::HydrationStore*>(delegate.store("hydration")); }
    TimerEngine& timers() { return *qobject_cast<TimerEngine*>(delegate.store("timers")); }
    vantrel::ProjectsStore& hours() { return *qobject_cast<vantrel::ProjectsStore*>(delegate.store("projects")); }
    vantrel::HabitsStore& habits() { return *qobject_cast<vantrel::HabitsStore*>(delegate.store("habits")); }

    vantrel::test::MemoryDefaults defaults;
    NoLoginItem loginItem;
    vantrel::test::FakePasteboard pasteboard;
    NotifierType notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::test::FakeWorkspace workspace;
    std::unique_ptr<vantrel::Database> db;
    vantrel::AppDelegate delegate;
};

class WiringTest : public testing::Test {
protected:
    // Every case starts at 10:00 local time.
    void SetUp() override { clock.setNow(vantrel::test::local(2025, 3, 12, 10)); }

    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    // The capture lets cases assert on lines the tools log, such as the hydration status messages.
    vantrel::SystemLog::Capture log;
};

TEST_F(WiringTest, AFocusBlockHoldsRemindersBackAndItsBreakPostsOne)
{
    Wired<vantrel::test::FakeNotifier> app(dir.path(), clock);
    QStringList categories;
    // Launching registers notification categories with the notifier; hydration's must be among
    // them.
    for (const auto& category : app.notifier.categories)
        categories << category.id;
    EXPECT_TRUE(categories.contains("HYDRATION")) << categories.join(' ').toStdString();

    app.timers().start();
    // A minute into focus, hydration logs that focus is running and posts nothing.
    clock.advance(60s);
    EXPECT_TRUE(log.contains("Hydration: focus running"));
    EXPECT_TRUE(app.notifier.posted.isEmpty());

    // 60 s plus 1440 s is 1500 s, the end of the focus block; then the timer posts its notice and
    // hydration its break reminder, in that order.
    clock.advance(1440s); // the block ends
    ASSERT_EQ(app.notifier.posted.size(), 2) << "the timer's own notice and the break reminder";
    const auto& reminder = app.notifier.posted[1];
    EXPECT_EQ(reminder.body, "Break time. Drink something.");
    EXPECT_EQ(reminder.category, "HYDRATION");
    // Posting the break reminder also leaves hydration with a reminder due.
    EXPECT_TRUE(app.water().reminderDue());
}

TEST_F(WiringTest, NoBreakReminderWhenRemindersAreOffOrInQuietHours)
{
    // Each pass gets its own folder and app so the two settings cannot carry over; the clock is
    // shared, so the second pass starts 1500 s later.
    for (const bool quiet : {false, true}) {
        QTemporaryDir folder;
        Wired<vantrel::test::FakeNotifier> app(folder.path(), clock);
        if (quiet)
            app.water().setQuietEndHour(10); // 10:00 is already quiet
        else
            app.water().setRemindersOn(false);
        app.timers().start();
        clock.advance(1500s);
        ASSERT_TRUE(app.timers().pomodoroIsBreak());
        EXPECT_EQ(app.notifier.posted.size(), 1) << "only the timer's own notice, quiet=" << quiet;
    }
}

TEST_F(WiringTest, TheBreakReminderIgnoresWhatHoldsIntervalRemindersBack)
{
    using App = Wired<vantrel::test::FakeNotifier>;
    // Each case sets up something that, by the test's name, holds interval reminders back; the
    // break reminder must still be posted.
    const std::pair<const char*, std::function<void(App&)>> cases[] = {
        {"a reminder is already due", [](App& app) { app.water().fireReminder("Time for a glass of water."); }},
        {"snoozed", [](App& app) { app.water().snooze(60); }},
        {"idle", [](App& app) { app.idle.seconds = 900; }},
        {"a drink a moment ago", [](App& app) { app.water().log(250); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        App app(folder.path(), clock);
        app.timers().start();
        // The arrangement runs 10 s before the block ends, so the snooze, the idle time and the
        // drink are all fresh when the break starts.
        clock.advance(1490s);
        arrange(app);
        // Counting from here keeps the reminder posted by the first case out of the expected two.
        const qsizetype before = app.notifier.posted.size();
        clock.advance(10s); // the focus block ends
        ASSERT_EQ(app.notifier.posted.size(), before + 2) << "the timer's own notice and the break reminder";
        EXPECT_EQ(app.notifier.posted.last().body, "Break time. Drink something.");
        EXPECT_TRUE(app.water().reminderDue());
    }
}

TEST_F(WiringTest, NotificationButtonsReachTheStore)
{
    Wired<vantrel::test::FakeNotifier> app(dir.path(), clock);
    // Setting the glass size before the answer shows that the size in effect when answering is
    // what gets logged.
    app.water().setGlassML(330);
    app.water().fireReminder("Time for a glass of water.");
    // An answer carries the identifier, the action, user info and the category; the default
    // action, an unknown action and the log action under another category must each log nothing.
    Q_EMIT app.notifier.answered({"hydration", "default", {}, "HYDRATION"});
    Q_EMIT app.notifier.answered({"hydration", "SOMETHING_ELSE", {}, "HYDRATION"});
    Q_EMIT app.notifier.answered({"hydration", "HYDRATION_LOG", {}, "OTHER"}); // not hydration's notification
    EXPECT_EQ(app.water().todayML(), 0);
    EXPECT_TRUE(app.water().reminderDue());
    Q_EMIT app.notifier.answered({"hydration", "HYDRATION_LOG", {}, "HYDRATION"});
    EXPECT_EQ(app.water().todayML(), 330) << "a glass of the size set now";
    app.water().fireReminder("Time for a glass of water.");
    Q_EMIT app.notifier.answered({"hydration", "HYDRATION_SNOOZE", {}, "HYDRATION"});
    EXPECT_FALSE(app.water().reminderDue());
    // 14 minutes is still inside the 15-minute snooze, so the check logs snoozed and posts
    // nothing.
    clock.setNow(clock.now().addSecs(14 * 60));
    app.water().checkReminder();
    EXPECT_EQ(log.lines().last(), "Hydration: snoozed");
}

TEST_F(WiringTest, TheRunningProjectIsInTheTrayTooltipAndItsAwayQuestionIsAnswered)
{
    Wired<vantrel::test::FakeNotifier> app(dir.path(), clock);
    vantrel::ProjectsStore& hours = app.hours();
    hours.addProject("Client work");
    hours.start(hours.projects()[0]);
    // 65 minutes running shows as 1h 05m on a second tooltip line.
    clock.advance(65min);
    EXPECT_EQ(app.delegate.statusItem()->toolTip(), "Vantrel\nClient work 1h 05m");

    // Locked for 20 minutes: asked in a notification with the two buttons.
    app.delegate.session().setLocked(true);
    clock.advance(20min);
    app.delegate.session().setLocked(false);
    QList<vantrel::NotificationRequest> asked;
    for (const auto& request : app.notifier.posted)
        if (request.category == "PROJECTS_AWAY")
            asked << request;
    ASSERT_EQ(asked.size(), 1);
    const vantrel::NotificationRequest question = asked[0];
    EXPECT_EQ(question.body, "You were away 20 min while «Client work» ran");
    EXPECT_EQ(question.category, "PROJECTS_AWAY");
    // Answering with the drop action, passing the question's userInfo back, clears the question
    // and restarts the entry at the return, so running time is 0 and the tooltip shows 0m.
    Q_EMIT app.notifier.answered({question.identifier, "PROJECTS_DROP_AWAY", question.userInfo, "PROJECTS_AWAY"});
    EXPECT_TRUE(hours.awayQuestion().isEmpty());
    EXPECT_EQ(hours.runningSeconds(), 0) << "a new entry runs from the return";
    EXPECT_EQ(app.delegate.statusItem()->toolTip(), "Vantrel\nClient work 0m");

    // Stopping removes the project line, leaving only the app name.
    hours.stop();
    EXPECT_EQ(app.delegate.statusItem()->toolTip(), "Vantrel");
}

TEST_F(WiringTest, LinkedHabitsTickThemselvesFromTheOtherTools)
{
    Wired<vantrel::test::FakeNotifier> app(dir.path(), clock);
    app.hours().addProject("Thesis");
    ASSERT_EQ(app.hours().projects().size(), 1);
    const vantrel::ProjectsStore::Project thesis = app.hours().projects().front();

    using Habit = vantrel::Habit;
    // A linked habit takes its daily value from a source; this one reads minutes on one project,
    // picked by sourceCategoryId, against a target of 45.
    Habit writing;
    writing.name = "Write";
    writing.kind = Habit::Kind::Linked;
    writing.source = vantrel::dailyvalue::projectMinutes;
    writing.sourceCategoryId = thesis.id;
    writing.target = 45;
    // The water habit copies the kind and target, then drops the category; its completion follows
    // the Hydration tab's goal, as the assertion below expects.
    Habit water = writing;
    water.name = "Drink";
    water.source = vantrel::dailyvalue::waterMillilitres;
    water.sourceCategoryId.reset();
    ASSERT_TRUE(app.habits().save(writing));
    ASSERT_TRUE(app.habits().save(water));
    // Saved habits and values from the other tools show up only after refresh, which each step
    // calls.
    app.habits().refresh();
    const auto projects = app.habits().subjectsOf(vantrel::dailyvalue::projectMinutes);
    ASSERT_EQ(projects.size(), 1) << "the projects come from the Hours tab";
    EXPECT_EQ(projects.front().name, "Thesis");

    // Reads whether today's progress for the named habit is done; a name not found counts as not
    // done.
    const auto done = [&](const QString& name) {
        for (const Habit& habit : app.habits().habits())
            if (habit.name == name)
                return app.habits().todayProgress().value(*habit.id).done;
        return false;
    };
    // 30 minutes and 2000 ml leave both habits short; 15 more minutes makes 45, and 500 ml more
    // reaches the water goal.
    app.hours().addManual(thesis, 30, clock.now(), {});
    app.water().log(2000);
    app.habits().refresh();
    EXPECT_FALSE(done("Write"));
    EXPECT_FALSE(done("Drink"));

    app.hours().addManual(thesis, 15, clock.now(), {});
    app.water().log(500);
    app.habits().refresh();
    EXPECT_TRUE(done("Write")) << "45 minutes on the project";
    EXPECT_TRUE(done("Drink")) << "the water goal of the Hydration tab";
}

// The habit form offers what the tools declare, and a water habit reads in
// the unit chosen in the Hydration tab.
TEST_F(WiringTest, LinkedHabitsTakeTheirSourcesAndUnitsFromTheTools)
{
    Wired<vantrel::test::FakeNotifier> app(dir.path(), clock);
    QStringList labels;
    const vantrel::RowListModel* sources = app.habits().sourcesModel();
    for (int row = 0; row < sources->count(); ++row)
        labels << sources->get(row, "label").toString();
    // The sources come from what each tool declares, in this order, starting with Manual.
    EXPECT_EQ(labels, (QStringList{"Manual", "Pomodoros", "Category minutes", "Hydration goal", "Under calorie budget",
                                   "Breathe minutes"}));

    vantrel::Habit water;
    water.name = "Drink";
    water.kind = vantrel::Habit::Kind::Linked;
    water.source = vantrel::dailyvalue::waterMillilitres;
    ASSERT_TRUE(app.habits().save(water));
    app.water().log(500);
    app.habits().refresh();
    const vantrel::Habit saved = app.habits().habits().front();
    // The text follows the Hydration unit: 500 ml is about 16.9 US fluid ounces, shown as 17 oz
    // after switching.
    EXPECT_EQ(app.habits().linkedProgressText(saved), "500 ml");
    app.water().setUseOunces(true);
    EXPECT_EQ(app.habits().linkedProgressText(saved), "17 oz");
}

TEST_F(WiringTest, ThroughARealNotificationServer)
{
    // Runs only on a session bus with no notification server of its own, so the test server can
    // take the name.
    VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected() && !vantrel::test::serverOnBus())
        << "needs a private session bus without a notification server";
    vantrel::test::NotificationServer server({"actions", "body", "sound"});
    ASSERT_TRUE(server.owns);
    Wired<vantrel::DBusNotifier> app(dir.path(), clock);
    // The notifier's status changes only after it has heard from the server, so the case waits up
    // to 5 s for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.notifier.authorizationStatus() == 2; }, 5000));

    app.water().fireReminder("Time for a glass of water.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 1; }, 5000));
    const auto shown = server.received[0]; // a copy: the list grows below
    EXPECT_EQ(shown.summary, "Hydration");
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains("Hydration: notification delivered to the system"); }, 5000));
    // Actions come as identifier and label pairs; the log label names the default 250 ml glass.
    EXPECT_EQ(shown.actions, (QStringList{"HYDRATION_LOG", "Log a glass (250 ml)", "HYDRATION_SNOOZE", "Snooze 15 min"}));

    // The invocation travels back over the bus to the store, which logs one glass and clears the
    // reminder.
    server.invoke(shown.id, "HYDRATION_LOG");
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.water().todayML() == 250; }, 5000));
    EXPECT_FALSE(app.water().reminderDue());

    // A newer reminder replaces the older one.
    app.water().fireReminder("Time for a glass of water.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 2; }, 5000));
    // The second notice names the first one's id as replacesId, so the server replaces it instead
    // of adding another.
    EXPECT_EQ(server.received[1].replacesId, shown.id);
    server.invoke(server.received[1].id, "HYDRATION_SNOOZE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.water().reminderDue(); }, 5000));
    // Snoozing clears the reminder without logging water.
    EXPECT_EQ(app.water().todayML(), 250);
}

} // namespace
