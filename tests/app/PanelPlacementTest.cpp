#include "NoLoginItem.h"
#include "Desktop.h"
#include "Eventually.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "FakeWorkspace.h"
#include "IsolatedHome.h"
#include "Items.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "TestDatabase.h"
#include "app/AppDelegate.h"
#include "app/FeatureList.h"
#include "panel/NotchCoordinator.h"
#include "panel/ShortcutSetting.h"
#include "platform/LoginItem.h"
#include "platform/SystemLog.h"
#include "platform/x11/X11GlobalShortcut.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

// The whole application in this process on the display, under openbox:
// where the panel hangs when a dock reserves the top of the screen, and the
// global shortcut pressed through the X server while an xterm has the keyboard.
namespace {

using vantrel::test::xdotool;

using vantrel::test::NoLoginItem;

// An X client of the test's own, apart from the application's connection.
class OtherClient {
public:
    OtherClient() : c_(xcb_connect(nullptr, nullptr)), screen_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data) {}
    ~OtherClient() { xcb_disconnect(c_); }

    // A dock across the top that reserves `height` pixels of it.
    void showDock(int height)
    {
        const auto atom = [this](const char* name) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, strlen(name), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(r);
            return a;
        };
        const uint16_t width = screen_->width_in_pixels;
        dock_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, dock_, screen_->root, 0, 0, width, uint16_t(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
        const xcb_atom_t dockType = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, dock_, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &dockType);
        // left, right, top, bottom, then the start and end of each edge's strip.
        const uint32_t strut[12] = {0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, uint32_t(width - 1), 0, 0};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, dock_, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                            12, strut);
        xcb_map_window(c_, dock_);
        xcb_flush(c_);
    }
    void removeDock()
    {
        xcb_destroy_window(c_, dock_);
        xcb_flush(c_);
    }

    // Holds the combination the way another program's shortcut does.
    bool grab(uint32_t keysym, uint16_t modifiers)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, uint8_t(count)), nullptr);
        xcb_keycode_t keycode = 0;
        for (int i = 0; map && i < count && !keycode; ++i)
            if (xcb_get_keyboard_mapping_keysyms(map)[i * map->keysyms_per_keycode] == keysym)
                keycode = xcb_keycode_t(setup->min_keycode + i);
        free(map);
        xcb_generic_error_t* error = xcb_request_check(
            c_, xcb_grab_key_checked(c_, 1, screen_->root, modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                                     XCB_GRAB_MODE_ASYNC));
        free(error);
        return keycode && !error;
    }

private:
    xcb_connection_t* c_;
    xcb_screen_t* screen_;
    xcb_window_t dock_ = XCB_NONE;
};

class PanelPlacementTest : public vantrel::test::DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (stopped())
            return;
        // Openbox has announced the work area; start from the whole screen.
        ASSERT_EVENTUALLY_EQ(QGuiApplication::primaryScreen()->availableGeometry(),
                             QGuiApplication::primaryScreen()->geometry());
        db = vantrel::test::openDatabase(home.filePath("db"), clock);
        delegate = std::make_unique<vantrel::AppDelegate>(
            *db,
            vantrel::AppDelegate::Services{defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace,
                                           {}, nullptr, &shortcut},
            vantrel::appFeatures());
        delegate->applicationDidFinishLaunching();
    }
    void TearDown() override
    {
        delegate.reset();
        vantrel::test::stopAll({&xterm});
        DesktopFixture::TearDown();
    }

    // An xterm that writes each line typed into it to a file, and has the keyboard.
    void startXterm()
    {
        xtermWindow = vantrel::test::startTypingXterm(xterm, env, "placement-xterm", home.filePath("typed.txt"));
        ASSERT_FALSE(xtermWindow.isEmpty());
    }
    QString typed() const { return vantrel::test::fileText(home.filePath("typed.txt")); }
    QRect frame() const { return delegate->panel()->geometry(); }
    bool isOpen() const { return delegate->coordinator().isOpen(); }
    QString panelWindow() const { return QString::number(delegate->panel()->winId()); }

    QProcess xterm;
    QString xtermWindow;
    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    NoLoginItem loginItem;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::test::FakeWorkspace workspace;
    vantrel::X11GlobalShortcut shortcut;
    vantrel::SystemLog::Capture log;
    std::unique_ptr<vantrel::Database> db;
    std::unique_ptr<vantrel::AppDelegate> delegate;
};

TEST_F(PanelPlacementTest, HangsBelowADockThatReservesTheTopAndGoesBackWhenItLeaves)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int centre = screen.center().x() + 1;
    ASSERT_EQ(frame(), QRect(centre - 100, screen.top(), 200, 32));

    OtherClient dock;
    dock.showDock(40);
    EXPECT_EVENTUALLY_EQ(frame(), QRect(centre - 100, screen.top() + 40, 200, 32));
    delegate->coordinator().setOpen(true);
    EXPECT_EQ(frame(), QRect(centre - 420, screen.top() + 40, 840, 385)) << "the open sheet hangs there too";
    delegate->coordinator().setOpen(false);
    clock.advance(std::chrono::seconds(1));

    dock.removeDock();
    EXPECT_EVENTUALLY_EQ(frame(), QRect(centre - 100, screen.top(), 200, 32));
}

TEST_F(PanelPlacementTest, TheShortcutOpensThePanelWithTheKeyboardAndClosesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(startXterm());
    EXPECT_EQ(shortcut.state(), vantrel::GlobalShortcut::State::Active);

    xdotool({"key", "ctrl+alt+space"});
    ASSERT_EVENTUALLY(isOpen());
    ASSERT_EVENTUALLY_EQ(vantrel::test::inputFocus(), panelWindow());
    // Typed into the panel, not the terminal: into the note, which it opened
    // on, ready to type in. Escape there closes it.
    xdotool({"type", "--delay", "20", "typed in the panel"});
    xdotool({"key", "Return", "Escape"});
    ASSERT_EVENTUALLY(!isOpen());
    EXPECT_EQ(delegate->store("scratchpad")->property("text").toString(), "typed in the panel\n");
    ASSERT_EVENTUALLY_EQ(xdotool({"getactivewindow"}).out, xtermWindow);
    xdotool({"type", "--delay", "20", "after"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY_EQ(typed(), "after\n");

    // Pressed again with the panel open, it closes it.
    xdotool({"key", "ctrl+alt+space"});
    ASSERT_EVENTUALLY(isOpen());
    xdotool({"key", "ctrl+alt+space"});
    EXPECT_EVENTUALLY(!isOpen());
    // With Caps Lock on it is the same combination.
    xdotool({"key", "Caps_Lock"});
    xdotool({"key", "ctrl+alt+space"});
    EXPECT_EVENTUALLY(isOpen());
    xdotool({"key", "Caps_Lock"});
}

TEST_F(PanelPlacementTest, ANewShortcutRecordedInTheSettingsReplacesTheOld)
{
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the recorder needs the keyboard";
    QQuickItem* recorder = vantrel::test::findItem(window->rootObject(), "shortcutRecorder");
    QQuickItem* status = vantrel::test::findItem(window->rootObject(), "shortcutStatus");
    ASSERT_TRUE(recorder && status);
    EXPECT_EQ(recorder->property("text").toString(), "Ctrl+Alt+Space");
    EXPECT_EQ(status->property("text").toString(), "Opens and closes the panel from any application.");
    const QPoint middle = recorder->mapToScene(QPointF(recorder->width() / 2, recorder->height() / 2)).toPoint();

    // Escape leaves it as it was.
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    ASSERT_EQ(recorder->property("text").toString(), "Press the keys…");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(recorder->property("text").toString(), "Ctrl+Alt+Space");

    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    QTest::keyClick(window, Qt::Key_K); // typing needs it: not taken
    EXPECT_EQ(recorder->property("text").toString(), "Press the keys…");
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(recorder->property("text").toString(), "Ctrl+Alt+K");
    EXPECT_EQ(defaults.stringValue("globalShortcut"), "Ctrl+Alt+K");

    // The old one first: had it still worked, the new one would close the panel.
    QSignalSpy toggles(&delegate->coordinator(), &vantrel::NotchCoordinator::isOpenChanged);
    xdotool({"key", "ctrl+alt+space"});
    xdotool({"key", "ctrl+alt+k"});
    ASSERT_EVENTUALLY(isOpen());
    EXPECT_EQ(toggles.size(), 1);
    // Opened by the shortcut the panel takes the keyboard; closed, it hands
    // it back to the settings window, which must have it before the click.
    ASSERT_EVENTUALLY(delegate->panel()->isActive());
    delegate->coordinator().setOpen(false);
    ASSERT_EVENTUALLY(window->isActive());

    // Backspace clears it.
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(recorder->property("text").toString(), "None");
    EXPECT_EQ(defaults.stringValue("globalShortcut"), "");
    EXPECT_EQ(shortcut.state(), vantrel::GlobalShortcut::State::Off);
}

TEST_F(PanelPlacementTest, ACombinationAnotherProgramHoldsIsReportedAsTaken)
{
    OtherClient other;
    ASSERT_TRUE(other.grab('t', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    delegate->shortcutSetting()->setKeys(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    EXPECT_EQ(shortcut.state(), vantrel::GlobalShortcut::State::Taken);
    EXPECT_EQ(delegate->shortcutSetting()->status(), "Another program already uses this shortcut: choose another.");
    EXPECT_TRUE(log.lines().contains("Global shortcut Ctrl+Alt+T is taken by another program"))
        << log.lines().join('\n').toStdString();

    // Another that is free works at once.
    delegate->shortcutSetting()->setKeys(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    EXPECT_EQ(shortcut.state(), vantrel::GlobalShortcut::State::Active);
    xdotool({"key", "ctrl+alt+y"});
    EXPECT_EVENTUALLY(isOpen());
}

} // namespace
