#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QPoint>
#include <QSize>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

namespace vantrel::test {

// What a program that a test ran printed, and how it ended.
struct Command {
    // -1 when it crashed or had to be stopped.
    int exitCode = -1;
    QString out;
};

// Runs a program to its end; one still running after timeoutMs is killed,
// so that no test leaves a program of its own behind.
Command run(const QString& program, const QStringList& args, int timeoutMs = 15000);
// The same, with the given environment (a test's isolated home, its compositor).
Command run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
            int timeoutMs = 15000);
inline Command xdotool(const QStringList& args, int timeoutMs = 15000)
{
    return run(QStringLiteral("xdotool"), args, timeoutMs);
}

// The first visible window whose name matches the pattern, or "".
QString visibleWindow(const QString& namePattern);
// The same, waiting up to timeoutMs for it to be mapped.
QString waitForWindow(const QString& namePattern, int timeoutMs = 30000);
// Where a window is on the screen, or an invalid rectangle.
QRect windowFrame(const QString& window);
QSize screenSize();
// A window manager (openbox in the tests) is running on the display.
bool windowManagerRunning();
// Fails the test where openbox, xterm or xdotool is missing.
void requireDesktopPrograms();
// Starts openbox with `env` and waits until it manages windows: a window
// mapped while the manager is still starting may never be managed.
void startWindowManager(QProcess& windowManager, const QProcessEnvironment& env);

// The display with a window manager on it, and a home of the test's own:
// `env` keeps the files of the programs a test starts in `home`. A test's
// own SetUp() calls this one first and goes no further if it stopped the
// test (stopped()); its TearDown() ends its own programs, then calls this
// one, which ends the window manager.
class DesktopFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The fixture skipped or failed the test.
    static bool stopped() { return IsSkipped() || HasFatalFailure(); }

    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess windowManager;
};

// Starts an xterm titled `title` that writes each line typed into it to
// `typedFile`, and makes it the active window. Its window, or "" (with a
// failure recorded) when it never showed up or never became active.
QString startTypingXterm(QProcess& xterm, const QProcessEnvironment& env, const QString& title,
                         const QString& typedFile);
// A file's text as it is now; "" while it does not exist.
QString fileText(const QString& path);
// Kills whichever of `processes` still run, in this order.
void stopAll(std::initializer_list<QProcess*> processes);

// The application's visible window (the panel or an alert), or "".
inline QString vantrelWindow()
{
    return visibleWindow(QStringLiteral("^Vantrel$"));
}

// The window that has the keyboard as the X server says (not the one under
// the pointer, as xdotool's getwindowfocus may), or "".
QString inputFocus();
// With the panel open on the note, clicks into its editor until the panel
// has the keyboard, once the opening sheet shows the note there (a press
// anywhere on the panel takes the keyboard). False if it never does.
bool clickIntoTheNote(const QSize& screen);

// Whether anything but black is drawn at `point` of the screen: a panel's
// control is there, not just the sheet still growing.
bool drawnAt(const QPoint& point);
// Whether what the screen shows in `area` stays the same for a moment: an
// opening sheet or a tab that slides in has come to rest.
bool still(const QRect& area);

// The note as the application last saved it in its database file.
QString savedNote(const QString& databaseFile);

} // namespace vantrel::test
