/*
 * Drives a fully launched AppDelegate over a temporary database, a manual clock and fakes for each
 * service, to check the update paths of a build with no update feed. The tray's check item and the
 * panel's install request both show a not-set-up message, and the offer dialog reports the button
 * pressed. The dialog on screen is read through updateDialogs().current(), which is null once
 * nothing is shown.
 */
#include "Eventually.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "FakeWorkspace.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "TestDatabase.h"
#include "app/AppDelegate.h"
#include "app/UpdateController.h"
#include "app/UpdatePrompts.h"
#include "panel/NotchCoordinator.h"
#include "platform/LoginItem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

namespace {

// A login item that reports disabled and ignores enable and disable, so launching changes no
// autostart setting.
class NoLoginItem : public vantrel::LoginItem {
public:
    bool isEnabled() const override { return false; }
    void enable() override {}
    void disable() override {}
};

// The tray menu and the panel's update pill, in a build without a feed or a
// key (as every test build is).
class UpdateMenuTest : public testing::Test {
protected:
    // Launching runs once the delegate exists, so each case starts with the tray menu and the
    // update dialogs in place.
    void SetUp() override
    {
        db = vantrel::test::openDatabase(dir.path(), clock);
        delegate = std::make_unique<vantrel::AppDelegate>(
            *db, vantrel::AppDelegate::Services{defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace},
            std::vector<vantrel::Feature>{});
        delegate->applicationDidFinishLaunching();
    }

    QMessageBox* shownBox() const { return qobject_cast<QMessageBox*>(delegate->updateDialogs().current()); }

    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    NoLoginItem loginItem;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::test::FakeWorkspace workspace;
    std::unique_ptr<vantrel::Database> db;
    // Declared last so it is destroyed first, while the database and the fakes it holds references
    // to still exist.
    std::unique_ptr<vantrel::AppDelegate> delegate;
};

TEST_F(UpdateMenuTest, TheMenuItemAndThePillSayPlainlyThatUpdatesAreNotSetUp)
{
    const QList<QAction*> items = delegate->statusItem()->contextMenu()->actions();
    // The menu order is fixed: a separator at index 1, then the update item, then Settings.
    ASSERT_GE(items.size(), 4);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "Check for Updates…");
    EXPECT_EQ(items[3]->text(), "Settings…");
    EXPECT_FALSE(delegate->updater().isSetUp());
    // The first launch marks itself and schedules nothing.
    EXPECT_EQ(defaults.boolValue("hasLaunchedBefore"), true);

    // With isSetUp false, triggering the item shows the not-set-up box.
    items[2]->trigger();
    ASSERT_TRUE(shownBox());
    EXPECT_EQ(shownBox()->text(), "Updates are not set up for this build of Vantrel.");
    shownBox()->close();
    // current() may clear only after the event loop runs, so the check waits for it.
    EXPECT_EVENTUALLY(!shownBox());

    // The panel's install pill goes through the coordinator and ends at the same message.
    delegate->coordinator().requestInstallUpdate();
    ASSERT_TRUE(shownBox());
    EXPECT_EQ(shownBox()->text(), "Updates are not set up for this build of Vantrel.");
}

TEST_F(UpdateMenuTest, TheOfferDialogAnswersWithTheButtonChosen)
{
    using Choice = vantrel::UpdatePrompts::Choice;
    vantrel::UpdateDialogs& dialogs = delegate->updateDialogs();
    const std::pair<const char*, Choice> buttons[] = {
        {"install", Choice::Install}, {"skip", Choice::Skip}, {"later", Choice::Later}};
    for (const auto& [button, expected] : buttons) {
        std::optional<Choice> chosen;
        // The notes link carries an ampersand and angle brackets; the informative text must hold
        // it as an HTML href with the ampersand escaped and the brackets percent-encoded.
        dialogs.offer({"0.2", "0.1.0", QUrl("https://vantrel.org/notes?a=1&b=<2>")}, [&](Choice c) { chosen = c; });
        ASSERT_TRUE(shownBox());
        EXPECT_EQ(shownBox()->text(), "Vantrel 0.2 is available — you have 0.1.0.");
        EXPECT_TRUE(shownBox()->informativeText().contains("href=\"https://vantrel.org/notes?a=1&amp;b=%3C2%3E\""))
            << shownBox()->informativeText().toStdString();
        // Buttons are found by object name, so each must keep the name install, skip or later.
        shownBox()->findChild<QPushButton*>(button)->click();
        EXPECT_EVENTUALLY(chosen == expected) << button;
    }
    // Closing the window is "later"; a replaced dialog answers nothing.
    std::optional<Choice> chosen;
    // Without a notes URL the text has no link at all.
    dialogs.offer({"0.2", "0.1.0", {}}, [&](Choice c) { chosen = c; });
    EXPECT_FALSE(shownBox()->informativeText().contains("href"));
    // reject is what closing the window does, and it answers Later.
    shownBox()->reject();
    EXPECT_EVENTUALLY(chosen == Choice::Later);
    chosen.reset();
    dialogs.offer({"0.2", "0.1.0", {}}, [&](Choice c) { chosen = c; });
    // Showing a working message replaces the offer: the box goes and the pending callback never
    // runs.
    dialogs.working("Downloading Vantrel 0.2…");
    EXPECT_FALSE(shownBox());
    EXPECT_FALSE(chosen);
}

} // namespace
