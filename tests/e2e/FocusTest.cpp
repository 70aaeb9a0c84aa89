#include "Eventually.h"
#include "IsolatedHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <xcb/xcb.h>

// The panel among other windows: a window manager (openbox) and another
// application (an xterm writing what it is typed to a file), on the test's
// display, with the real binary.
namespace {

struct Command {
    int exitCode = -1;
    QString out;
};

// A window manager has announced itself on the root window.
bool windowManagerRunning()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    bool running = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        running = property && xcb_get_property_value_length(property) == 4;
        free(property);
    }
    free(atom);
    xcb_disconnect(c);
    return running;
}

Command xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    p.waitForFinished(15000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

class FocusTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        for (const char* program : {"openbox", "xterm", "xdotool"})
            ASSERT_FALSE(QStandardPaths::findExecutable(program).isEmpty()) << program << " is not installed";
        env = vantrel::test::isolatedEnvironment(home);

        windowManager.setProcessEnvironment(env);
        windowManager.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(windowManager.waitForStarted());
        // A window mapped while the manager is still starting may never be managed.
        ASSERT_EVENTUALLY(windowManagerRunning());
        screen = screenSize();
        ASSERT_TRUE(screen.isValid());
    }
    void TearDown() override
    {
        // The application first, so its window never outlives the manager.
        for (QProcess* p : {&app, &xterm, &windowManager}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    static QSize screenSize()
    {
        const QStringList wh = xdotool({"getdisplaygeometry"}).out.split(' ');
        return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    }
    // An xterm that writes every line typed into it to `typed`, made the
    // active window through the window manager.
    void startXterm()
    {
        xterm.setProcessEnvironment(env);
        xterm.start("xterm", {"-T", "focus-test-xterm", "-geometry", "80x10+100+600", "-e", "sh", "-c",
                              "stty -echo; cat > \"$0\"", typedPath()});
        ASSERT_TRUE(xterm.waitForStarted());
        xtermWindow = xdotool({"search", "--sync", "--onlyvisible", "--name", "^focus-test-xterm$"}).out.section('\n', 0, 0);
        ASSERT_FALSE(xtermWindow.isEmpty()) << xterm.readAllStandardError().toStdString();
        xdotool({"windowactivate", "--sync", xtermWindow});
        ASSERT_EVENTUALLY(activeWindow() == xtermWindow);
    }
    void startApp()
    {
        app.setProcessEnvironment(env);
        app.start(VANTREL_BINARY);
        ASSERT_TRUE(app.waitForStarted());
        ASSERT_EVENTUALLY(!panelWindow().isEmpty());
    }

    QString typedPath() const { return home.filePath("typed.txt"); }
    QString typed() const
    {
        QFile f(typedPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString activeWindow() { return xdotool({"getactivewindow"}).out; }
    static QString focusedWindow() { return xdotool({"getwindowfocus"}).out; }
    static QString panelWindow()
    {
        return xdotool({"search", "--onlyvisible", "--name", "^Vantrel$"}).out.section('\n', 0, 0);
    }
    QSize panelSize() const
    {
        const QString out = xdotool({"getwindowgeometry", panelWindow()}).out;
        const auto m = QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(out);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }
    QString note() const
    {
        SQLite::Database db(QDir(home.filePath("data/Vantrel")).filePath("vantrel.sqlite").toStdString());
        db.setBusyTimeout(5000);
        return QString::fromStdString(db.execAndGet("SELECT body FROM scratchpad WHERE id = 1").getString());
    }

    // Rests on the notch until the panel opens, then clicks into the note.
    void openAndClickIntoTheNote()
    {
        xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
        ASSERT_EVENTUALLY(panelSize() == QSize(840, 385));
        // Clicked again until the sheet has faded in and the editor takes it.
        ASSERT_EVENTUALLY(xdotool({"mousemove", QString::number(screen.width() / 2), "150", "click", "1"}).exitCode == 0
                          && focusedWindow() == panelWindow());
    }
    void leaveUntilClosed()
    {
        xdotool({"mousemove", QString::number(screen.width() - 40), QString::number(screen.height() / 2)});
        ASSERT_EVENTUALLY(panelSize() == QSize(200, 32));
    }

    QTemporaryDir home;
    QProcessEnvironment env;
    QSize screen;
    QProcess windowManager, xterm, app;
    QString xtermWindow;
};

TEST_F(FocusTest, TypingAfterThePanelClosesGoesToTheWindowThatHadTheKeyboard)
{
    startXterm();
    startApp();

    openAndClickIntoTheNote();
    xdotool({"type", "--delay", "20", "from the panel"});
    ASSERT_EVENTUALLY(note() == "from the panel");

    leaveUntilClosed();
    EXPECT_EVENTUALLY(activeWindow() == xtermWindow);
    xdotool({"type", "--delay", "20", "back in the terminal"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY(typed() == "back in the terminal\n");
    EXPECT_EQ(note(), "from the panel");

    // Escape gives it back the same way.
    openAndClickIntoTheNote();
    xdotool({"key", "Escape"});
    ASSERT_EVENTUALLY(panelSize() == QSize(200, 32));
    EXPECT_EVENTUALLY(activeWindow() == xtermWindow);
    xdotool({"type", "--delay", "20", "again"});
    xdotool({"key", "Return"});
    EXPECT_EVENTUALLY(typed() == "back in the terminal\nagain\n");
}

TEST_F(FocusTest, WhenThatWindowIsGoneTheClosedPanelIsNotLeftActive)
{
    startXterm();
    startApp();
    openAndClickIntoTheNote();
    xterm.kill();
    ASSERT_TRUE(xterm.waitForFinished(5000));

    leaveUntilClosed();
    const QString panel = panelWindow();
    EXPECT_EVENTUALLY(focusedWindow() != panel && activeWindow() != panel);
}

} // namespace
