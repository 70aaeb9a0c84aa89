#include "Desktop.h"
#include "Eventually.h"
#include "IsolatedHome.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

// The panel among other windows: a window manager (openbox) and another
// application (an xterm writing what it is typed to a file), on the test's
// display, with the real binary.
namespace {

using vantrel::test::xdotool;

class FocusTest : public vantrel::test::DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (stopped())
            return;
        screen = vantrel::test::screenSize();
        ASSERT_TRUE(screen.isValid());
    }
    void TearDown() override
    {
        // The application first, so its window never outlives the manager.
        vantrel::test::stopAll({&app, &xterm});
        DesktopFixture::TearDown();
    }

    // An xterm that writes every line typed into it to `typed`, made the
    // active window through the window manager.
    void startXterm()
    {
        xtermWindow = vantrel::test::startTypingXterm(xterm, env, "focus-test-xterm", typedPath());
        ASSERT_FALSE(xtermWindow.isEmpty());
    }
    void startApp()
    {
        app.setProcessEnvironment(env);
        app.start(VANTREL_BINARY);
        ASSERT_TRUE(app.waitForStarted());
        ASSERT_FALSE(vantrel::test::waitForWindow("^Vantrel$").isEmpty()) << "no panel window";
    }

    // The command line of the binary under test, in the test's home.
    vantrel::test::Command vantrel(const QStringList& args) const
    {
        return vantrel::test::run(VANTREL_BINARY, args, env, 20000);
    }

    QStringList habitNames() const
    {
        SQLite::Database db(home.filePath("data/Vantrel/vantrel.sqlite").toStdString());
        db.setBusyTimeout(5000);
        SQLite::Statement query(db, "SELECT name FROM habit ORDER BY id");
        QStringList names;
        while (query.executeStep())
            names << QString::fromStdString(query.getColumn(0).getString());
        return names;
    }
    QString typedPath() const { return home.filePath("typed.txt"); }
    QString typed() const { return vantrel::test::fileText(typedPath()); }
    static QString activeWindow() { return xdotool({"getactivewindow"}).out; }
    static QString focusedWindow() { return xdotool({"getwindowfocus"}).out; }
    static QString panelWindow() { return vantrel::test::vantrelWindow(); }
    static QSize panelSize() { return vantrel::test::windowFrame(panelWindow()).size(); }
    QString note() const { return vantrel::test::savedNote(home.filePath("data/Vantrel/vantrel.sqlite")); }

    // Rests on the notch until the panel opens, then clicks into the note.
    void openAndClickIntoTheNote()
    {
        xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
        ASSERT_EVENTUALLY_EQ(panelSize(), QSize(840, 385));
        // A press anywhere on the panel takes the keyboard, so only a key
        // that reaches the note shows the press landed in it; on a loaded
        // machine the first may come while the sheet is still settling.
        const QString before = note();
        const bool inTheNote = QTest::qWaitFor(
            [&] {
                if (!vantrel::test::clickIntoTheNote(screen))
                    return false;
                xdotool({"key", "period"});
                if (!QTest::qWaitFor([&] { return note().size() == before.size() + 1; }, 3000))
                    return false;
                xdotool({"key", "BackSpace"});
                return QTest::qWaitFor([&] { return note() == before; }, 3000);
            },
            20000);
        ASSERT_TRUE(inTheNote) << "the note is now: " << note().toStdString();
    }
    void leaveUntilClosed()
    {
        xdotool({"mousemove", QString::number(screen.width() - 40), QString::number(screen.height() / 2)});
        ASSERT_EVENTUALLY_EQ(panelSize(), QSize(200, 32));
    }

    // Where the Habits view draws its "+", from the open panel's top left.
    static constexpr QPoint addHabitButton{299, 50};
    // And the Save button of the form "+" opens (the area is empty before).
    static constexpr QPoint formSaveButton{430, 256};

    QSize screen;
    QProcess xterm, app;
    QString xtermWindow;
};

TEST_F(FocusTest, TypingAfterThePanelClosesGoesToTheWindowThatHadTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startXterm());
    ASSERT_NO_FATAL_FAILURE(startApp());

    openAndClickIntoTheNote();
    xdotool({"type", "--delay", "20", "from the panel"});
    ASSERT_EVENTUALLY_EQ(note(), "from the panel");

    leaveUntilClosed();
    EXPECT_EVENTUALLY_EQ(activeWindow(), xtermWindow);
    xdotool({"type", "--delay", "20", "back in the terminal"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY_EQ(typed(), "back in the terminal\n");
    EXPECT_EQ(note(), "from the panel");

    // Escape gives it back the same way.
    openAndClickIntoTheNote();
    xdotool({"key", "Escape"});
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(200, 32));
    EXPECT_EVENTUALLY_EQ(activeWindow(), xtermWindow);
    xdotool({"type", "--delay", "20", "again"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY_EQ(typed(), "back in the terminal\nagain\n");
}

TEST_F(FocusTest, AClickOnAButtonGivesThePanelTheKeyboardAndTheFormThatOpensTakesTheTyping)
{
    ASSERT_NO_FATAL_FAILURE(startXterm());
    ASSERT_NO_FATAL_FAILURE(startApp());
    // Habits as the tab the panel shows, then the keyboard back in the xterm.
    ASSERT_EQ(vantrel(QStringList{"toggle", "habits"}).exitCode, 0);
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(840, 385));
    ASSERT_EVENTUALLY_EQ(vantrel::test::inputFocus(), panelWindow());
    xdotool({"key", "Escape"});
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(200, 32));
    ASSERT_EVENTUALLY_EQ(activeWindow(), xtermWindow);

    // Hover it open: the xterm keeps the keyboard until the click on "+".
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(840, 385));
    EXPECT_EQ(activeWindow(), xtermWindow);
    const QPoint add = vantrel::test::windowFrame(panelWindow()).topLeft() + addHabitButton;
    // The window reaches its size before the sheet has grown in it, and a
    // slow machine draws the sliding sheet's controls at other places.
    ASSERT_EVENTUALLY(vantrel::test::drawnAt(add)
                      && vantrel::test::still(vantrel::test::windowFrame(panelWindow())));
    // Each try clicks "+" and, once the form's Save button is drawn, types
    // the name and saves. Under AddressSanitizer a click on a sheet that was
    // just made again sometimes never reaches the button; the keys typed
    // then must still stay in the panel (checked at the end).
    const QPoint save = vantrel::test::windowFrame(panelWindow()).topLeft() + formSaveButton;
    const bool saved = QTest::qWaitFor(
        [&] {
            xdotool({"mousemove", QString::number(add.x()), QString::number(add.y()), "click", "1"});
            if (!QTest::qWaitFor([&] { return vantrel::test::drawnAt(save); }, 4000))
                return false;
            if (!QTest::qWaitFor([&] { return vantrel::test::inputFocus() == panelWindow(); }, 4000))
                return false;
            xdotool({"type", "--delay", "20", "Meditate"});
            xdotool({"key", "Return"});
            // The name field holds it: saved under that name.
            xdotool({"mousemove", QString::number(save.x()), QString::number(save.y()), "click", "1"});
            return QTest::qWaitFor([&] { return !habitNames().isEmpty(); }, 4000);
        },
        30000);
    ASSERT_TRUE(saved) << "the typed name never reached the form";
    EXPECT_EQ(habitNames(), QStringList{"Meditate"});

    leaveUntilClosed();
    EXPECT_EVENTUALLY_EQ(activeWindow(), xtermWindow);
    xdotool({"type", "--delay", "20", "in the terminal"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY_EQ(typed(), "in the terminal\n") << "nothing typed into the panel reached the xterm";
}

TEST_F(FocusTest, OpenedFromTheCommandLineTheScratchpadTakesTypingAtTheEndOfTheNote)
{
    ASSERT_NO_FATAL_FAILURE(startXterm());
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_EQ(vantrel(QStringList{"scratchpad", "add", "first"}).exitCode, 0);
    ASSERT_EQ(vantrel(QStringList{"scratchpad", "add", "second"}).exitCode, 0);
    ASSERT_EVENTUALLY_EQ(note(), "first\nsecond");

    ASSERT_EQ(vantrel(QStringList{"toggle", "scratchpad"}).exitCode, 0);
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(840, 385));
    ASSERT_EVENTUALLY_EQ(vantrel::test::inputFocus(), panelWindow());
    xdotool({"type", "--delay", "20", " and more"});
    EXPECT_EVENTUALLY_EQ(note(), "first\nsecond and more");

    // A line added meanwhile leaves the cursor where it was.
    ASSERT_EQ(vantrel(QStringList{"scratchpad", "add", "third"}).exitCode, 0);
    xdotool({"type", "--delay", "20", "!"});
    EXPECT_EVENTUALLY_EQ(note(), "first\nsecond and more!\nthird");

    xdotool({"key", "Escape"});
    ASSERT_EVENTUALLY_EQ(panelSize(), QSize(200, 32));
    EXPECT_EVENTUALLY_EQ(activeWindow(), xtermWindow);
}

TEST_F(FocusTest, WhenThatWindowIsGoneTheClosedPanelIsNotLeftActive)
{
    ASSERT_NO_FATAL_FAILURE(startXterm());
    ASSERT_NO_FATAL_FAILURE(startApp());
    openAndClickIntoTheNote();
    xterm.kill();
    ASSERT_TRUE(xterm.waitForFinished(5000));

    leaveUntilClosed();
    const QString panel = panelWindow();
    EXPECT_EVENTUALLY(focusedWindow() != panel && activeWindow() != panel);
}

} // namespace
