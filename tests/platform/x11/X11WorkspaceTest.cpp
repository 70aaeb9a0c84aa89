/*
 * Checks on a real X display that X11Workspace names the frontmost application by its desktop
 * entry's id when one matches the window class, and by the bare class otherwise, and that
 * UsageTracker turns activations into timed rows. The fixture writes one entry, starts two xterms
 * with different classes, and opens a database on a manual clock. Each test activates windows
 * through xdotool, advances the clock by hand, then waits for the tracker to follow before reading
 * rows. Every second in a row therefore comes from clock.advance alone, which is why the expected
 * seconds are exact.
 */
#include "FakeIdleMonitor.h"
#include "Desktop.h"
#include "Eventually.h"
#include "IsolatedHome.h"
#include "ManualClock.h"
#include "TestDatabase.h"
#include "UsageRows.h"
#include "feature/IdleService.h"
#include "features/screentime/ScreenTimeStore.h"
#include "features/screentime/UsageTracker.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"
#include "platform/x11/X11Workspace.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

using namespace std::chrono_literals;
using vantrel::test::xdotool;

// The frontmost application on a real X display with a window manager,
// two xterms of different classes, and a desktop entry for one of them.
namespace {

class X11WorkspaceTest : public vantrel::test::DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Once the base fixture has stopped the test, nothing else is written or started.
        if (stopped())
            return;
        // An entry in a sub-folder, so its id is "vantrel-test-notes".
        QDir().mkpath(home.filePath("data/applications/vantrel"));
        // Its StartupWMClass matches the class given to the notes xterm below, which is what ties
        // that window to this entry; the other xterm has no entry and is known only by its class.
        QFile entry(home.filePath("data/applications/vantrel/test-notes.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Test Notes\nName[de]=Testnotizen\n"
                    "Exec=xterm\nStartupWMClass=VantrelTestNotes\n");
        entry.close();

        notesWindow = startXterm(notes, "VantrelTestNotes", "st-notes-xterm");
        otherWindow = startXterm(other, "VantrelTestOther", "st-other-xterm");
        // The database shares the manual clock, so stored times move only when a test advances it.
        db = vantrel::test::openDatabase(home.filePath("db"), clock);
    }
    void TearDown() override
    {
        vantrel::test::stopAll({&notes, &other});
        DesktopFixture::TearDown();
    }
    // The title is anchored at both ends when searched for, so a window whose title merely
    // contains it is not taken. On failure the check is non-fatal and an empty id comes back.
    QString startXterm(QProcess& process, const QString& windowClass, const QString& title)
    {
        process.setProcessEnvironment(env);
        process.start("xterm", {"-class", windowClass, "-T", title, "-geometry", "40x5+100+600"});
        EXPECT_TRUE(process.waitForStarted());
        const QString window = vantrel::test::waitForWindow("^" + title + "$");
        EXPECT_FALSE(window.isEmpty()) << "no window for " << title.toStdString();
        return window;
    }
    // Activation through the window manager is asynchronous, so this waits until xdotool reports
    // the window as active before the test goes on.
    void activate(const QString& window)
    {
        xdotool({"windowactivate", window});
        ASSERT_EVENTUALLY_EQ(xdotool({"getactivewindow"}).out, window);
    }
    QString frontmost(vantrel::Workspace& workspace)
    {
        const auto app = workspace.frontmostApplication();
        // An empty string stands for no frontmost application at all.
        return app ? app->identifier : QString();
    }
    std::vector<vantrel::test::UsageRow> rows() const { return vantrel::test::usageRows(*db); }

    QProcess notes, other;
    QString notesWindow, otherWindow;
    vantrel::test::ManualClock clock;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::Database> db;
};

TEST_F(X11WorkspaceTest, ActivatedWindowsAreTimedUnderTheirApplications)
{
    // Activated before the workspace exists, so tracker.start() finds this window already in
    // front.
    activate(otherWindow);
    vantrel::X11Workspace workspace({home.filePath("data")});
    vantrel::UsageTracker tracker(*db, clock, workspace, idleService, session);
    vantrel::ScreenTimeStore store(*db, clock, tracker, workspace);
    QSignalSpy activated(&workspace, &vantrel::Workspace::applicationActivated);
    tracker.start();
    ASSERT_TRUE(tracker.current());
    EXPECT_EQ(tracker.current()->bundleID, "VantrelTestOther"); // no entry: its class

    // Each advance falls before the next activation, so the spans are other 3 s, notes 5 s, other
    // 4 s.
    clock.advance(3s);
    activate(notesWindow);
    EXPECT_EVENTUALLY_EQ(frontmost(workspace), "vantrel-test-notes");
    ASSERT_EVENTUALLY(!activated.isEmpty());
    EXPECT_EQ(activated.last().at(0).value<vantrel::RunningApplication>().name, "Test Notes");
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "vantrel-test-notes");

    clock.advance(5s);
    activate(otherWindow);
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "VantrelTestOther");
    clock.advance(4s);
    // Ending at the current time closes the last open span, which is what produces the third row.
    tracker.end(clock.now());

    using Row = std::tuple<QString, QString, qint64>;
    EXPECT_EQ(rows(), (std::vector<Row>{{"VantrelTestOther", "VantrelTestOther", 3},
                                        {"vantrel-test-notes", "Test Notes", 5},
                                        {"VantrelTestOther", "VantrelTestOther", 4}}));
    // Totals merge rows per application: the other xterm's 3 + 4 = 7 seconds in one total, and the
    // notes entry under its Name.
    store.refresh();
    ASSERT_EQ(store.totals().size(), 2u);
    EXPECT_EQ(store.totals()[0].id, "VantrelTestOther");
    EXPECT_EQ(store.totals()[0].seconds, 7);
    EXPECT_EQ(store.totals()[1].name, "Test Notes");
}

TEST_F(X11WorkspaceTest, OurOwnWindowIsNotTimed)
{
    activate(otherWindow);
    vantrel::X11Workspace workspace({home.filePath("data")});
    vantrel::UsageTracker tracker(*db, clock, workspace, idleService, session);
    tracker.start();

    // A window of this test's own process, which the workspace marks as own.
    QWindow own;
    own.setTitle("st-own-window");
    own.resize(200, 100);
    own.show();
    const QString ownWindow = vantrel::test::waitForWindow("^st-own-window$");
    ASSERT_FALSE(ownWindow.isEmpty());
    clock.advance(4s);
    activate(ownWindow);
    ASSERT_EVENTUALLY(workspace.frontmostApplication() && workspace.frontmostApplication()->own);
    EXPECT_EVENTUALLY(!tracker.current());
    // The 30 s spent in our own window must land in no row; only the earlier 4 s for the other
    // xterm is expected.
    clock.advance(30s);
    activate(notesWindow);
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "vantrel-test-notes");
    EXPECT_EQ(rows(), (std::vector<std::tuple<QString, QString, qint64>>{{"VantrelTestOther", "VantrelTestOther", 4}}));
}

TEST_F(X11WorkspaceTest, AWindowThatIsGoneReportsNothingAndNothingBreaks)
{
    activate(notesWindow);
    vantrel::X11Workspace workspace({home.filePath("data")});
    vantrel::UsageTracker tracker(*db, clock, workspace, idleService, session);
    tracker.start();
    activate(otherWindow);
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "VantrelTestOther");
    // The active window disappears with its process, leaving the tracker pointed at an application
    // that has no window.
    other.kill();
    other.waitForFinished(5000);
    // The manager gives the focus elsewhere, or to nothing; either way no empty row.
    clock.advance(2s);
    activate(notesWindow);
    ASSERT_EVENTUALLY(tracker.current() && tracker.current()->bundleID == "vantrel-test-notes");
    // Whatever focus did meanwhile, every recorded row still has an id.
    for (const auto& [id, name, seconds] : rows())
        EXPECT_FALSE(id.isEmpty());
}

} // namespace
