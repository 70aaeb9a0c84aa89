/*
 * Drives a real X display for end-to-end tests. The xcb helpers ask the X server directly for what
 * only it knows: whether a window manager answers, which window has the keyboard, and what pixels
 * show. Window search, geometry and input go through xdotool via run(). DesktopFixture::SetUp
 * skips the test when there is no display, checks that the programs exist, builds the isolated
 * environment and starts openbox, waiting until it answers; TearDown kills it. Each xcb helper
 * opens and closes its own connection, so no server state is kept between calls.
 */
#include "Desktop.h"

#include "Availability.h"
#include "Eventually.h"
#include "IsolatedHome.h"

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace vantrel::test {

namespace {

// The window a _NET_SUPPORTING_WM_CHECK property names, or none.
xcb_window_t checkWindow(xcb_connection_t* c, xcb_window_t on, xcb_atom_t atom)
{
    // Asks for one item of type WINDOW at offset 0. Only a value of exactly 4 bytes (one 32-bit
    // window id) counts; a missing property or any other length leaves XCB_NONE.
    xcb_get_property_reply_t* property =
        xcb_get_property_reply(c, xcb_get_property(c, 0, on, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = XCB_NONE;
    if (property && xcb_get_property_value_length(property) == 4)
        window = *static_cast<xcb_window_t*>(xcb_get_property_value(property));
    // xcb allocates the reply and the caller frees it; free(nullptr) does nothing when the request
    // failed.
    free(property);
    return window;
}

} // namespace

// A window manager has announced itself on the root window. The root
// keeps the announcement of one that was killed, so the window it names
// must exist and name itself, as a running manager's does.
bool windowManagerRunning()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // With only_if_exists set, the atom is not created when no client has interned it. The reply
    // then holds XCB_ATOM_NONE and no manager is reported. sizeof name - 1 leaves out the
    // terminating NUL.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    bool running = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t check = checkWindow(c, root, atom->atom);
        // For example, if the root names window 0x400001, running is true only when 0x400001's own
        // property also names 0x400001. A leftover root property names a destroyed window, whose
        // read yields XCB_NONE.
        running = check != XCB_NONE && checkWindow(c, check, atom->atom) == check;
    }
    free(atom);
    xcb_disconnect(c);
    return running;
}

void requireDesktopPrograms()
{
    for (const char* program : {"openbox", "xterm", "xdotool"})
        ASSERT_FALSE(QStandardPaths::findExecutable(program).isEmpty()) << program << " is not installed";
}

void startWindowManager(QProcess& windowManager, const QProcessEnvironment& env)
{
    windowManager.setProcessEnvironment(env);
    windowManager.start("openbox", {"--sm-disable"});
    ASSERT_TRUE(windowManager.waitForStarted());
    // A failed assertion here only returns from this helper; SetUp wraps the call in
    // ASSERT_NO_FATAL_FAILURE so that it also stops there.
    ASSERT_EVENTUALLY(windowManagerRunning());
}

void DesktopFixture::SetUp()
{
    VANTREL_SKIP_UNLESS(!qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display";
    ASSERT_NO_FATAL_FAILURE(requireDesktopPrograms());
    // The environment is built before openbox starts, so the window manager also keeps its files
    // in the test's home.
    env = isolatedEnvironment(home);
    ASSERT_NO_FATAL_FAILURE(startWindowManager(windowManager, env));
}

void DesktopFixture::TearDown()
{
    // Only the window manager is stopped here; a derived fixture must end its own programs before
    // calling this.
    stopAll({&windowManager});
}

Command run(const QString& program, const QStringList& args, int timeoutMs)
{
    return run(program, args, QProcessEnvironment::systemEnvironment(), timeoutMs);
}

Command run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // On timeout the process is killed and then waited for without limit, so it has ended before
    // the QProcess is destroyed. The result is exit code -1 with no output. A crash also gives -1.
    // Only stdout is returned, trimmed; stderr is dropped.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(-1);
        return {-1, {}};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

QString visibleWindow(const QString& namePattern)
{
    // xdotool prints one decimal window id per line; the first is kept. No match prints nothing,
    // giving "".
    return xdotool({"search", "--onlyvisible", "--name", namePattern}).out.section('\n', 0, 0);
}

QString waitForWindow(const QString& namePattern, int timeoutMs)
{
    // With --sync, xdotool keeps searching until a window matches. run() kills it after timeoutMs,
    // and the result is then "".
    return xdotool({"search", "--sync", "--onlyvisible", "--name", namePattern}, timeoutMs).out.section('\n', 0, 0);
}

QRect windowFrame(const QString& window)
{
    if (window.isEmpty())
        return {};
    // DotMatchesEverythingOption lets .* cross the line break between xdotool's Position and
    // Geometry lines. For example, "Position: -5,30 …\n  Geometry: 800x600" gives QRect(-5, 30,
    // 800, 600). The minus sign allows windows partly off screen.
    static const QRegularExpression re(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))",
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(xdotool({"getwindowgeometry", window}).out);
    return m.hasMatch()
        ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
        : QRect();
}

QSize screenSize()
{
    // The output is "width height"; any other shape gives an invalid QSize.
    const QStringList wh = xdotool({"getdisplaygeometry"}).out.split(' ');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

namespace {
xcb_window_t focusWindow(xcb_connection_t* c)
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    free(reply);
    return focus;
}
} // namespace

QString startTypingXterm(QProcess& xterm, const QProcessEnvironment& env, const QString& title,
                         const QString& typedFile)
{
    xterm.setProcessEnvironment(env);
    // -geometry 80x10+100+600 places 80 columns by 10 rows at x 100, y 600. typedFile becomes the
    // script's $0, and its quoting keeps paths with spaces whole. stty -echo stops typed keys from
    // being echoed, and cat writes what is typed to the file.
    xterm.start(QStringLiteral("xterm"), {QStringLiteral("-T"), title, QStringLiteral("-geometry"),
                                          QStringLiteral("80x10+100+600"), QStringLiteral("-e"), QStringLiteral("sh"),
                                          QStringLiteral("-c"), QStringLiteral("stty -echo; cat > \"$0\""), typedFile});
    if (!xterm.waitForStarted()) {
        ADD_FAILURE() << "xterm did not start";
        return {};
    }
    // A loaded machine may take a while to start it.
    const QString window = waitForWindow(QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$'));
    if (window.isEmpty()) {
        ADD_FAILURE() << "no xterm window: " << xterm.readAllStandardError().toStdString();
        return {};
    }
    xdotool({QStringLiteral("windowactivate"), window});
    // Activation happens later, through the window manager, so the active window is polled for up
    // to 10 s. Failures use ADD_FAILURE, which is not fatal, so the caller goes on and sees "".
    if (!QTest::qWaitFor([&] { return xdotool({QStringLiteral("getactivewindow")}).out == window; }, 10000)) {
        ADD_FAILURE() << "the xterm never became the active window";
        return {};
    }
    return window;
}

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each process gets up to 5 s after the kill; one still running after that is left as it is.
void stopAll(std::initializer_list<QProcess*> processes)
{
    for (QProcess* p : processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

QString inputFocus()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t focus = focusWindow(c);
    xcb_disconnect(c);
    // None and PointerRoot are not windows.
    return focus > XCB_INPUT_FOCUS_POINTER_ROOT ? QString::number(focus) : QString();
}

bool drawnAt(const QPoint& point)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Reads the single root pixel at the point with all planes. A pixel counts as drawn only if it
    // has at least 3 bytes and one of them is nonzero; a failed or shorter read counts as not
    // drawn.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(point.x()), int16_t(point.y()), 1, 1, ~0u),
        nullptr);
    bool drawn = false;
    if (image) {
        const uint8_t* data = xcb_get_image_data(image);
        drawn = xcb_get_image_data_length(image) >= 3 && (data[0] || data[1] || data[2]);
        std::free(image);
    }
    xcb_disconnect(c);
    return drawn;
}

bool still(const QRect& area)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Grabs the same area twice, 300 ms apart. A failed grab leaves `before` empty, and the result
    // is then false, so an area that cannot be read never counts as still.
    auto grab = [&] {
        QByteArray pixels;
        if (xcb_get_image_reply_t* image = xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                              uint16_t(area.width()), uint16_t(area.height()), ~0u),
                nullptr)) {
            pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                                xcb_get_image_data_length(image));
            std::free(image);
        }
        return pixels;
    };
    const QByteArray before = grab();
    QTest::qWait(300);
    const bool same = !before.isEmpty() && grab() == before;
    xcb_disconnect(c);
    return same;
}

bool clickIntoTheNote(const QSize& screen)
{
    const QString panel = vantrelWindow();
    if (panel.isEmpty())
        return false;
    // The click and the drawn check both use the middle of the screen's width and a fixed y of
    // 150.
    const QString x = QString::number(screen.width() / 2);
    // Any press on the panel takes the keyboard, so first wait until the
    // opening sheet has grown over the point and the note is drawn there:
    // a press on the panel's still-empty area would take the keyboard
    // without putting the cursor in the note.
    if (!QTest::qWaitFor([&] { return drawnAt(QPoint(screen.width() / 2, 150)); }, 10000))
        return false;
    return QTest::qWaitFor(
        [&] {
            // Opened on request, the panel may hold the keyboard already (or
            // take it a moment later); take it away each time, so that only
            // this press can have given it back.
            if (inputFocus() == panel) {
                xcb_connection_t* c = xcb_connect(nullptr, nullptr);
                // Moving focus to PointerRoot makes inputFocus() return "" until something takes
                // the keyboard again.
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
                focusWindow(c); // a round trip: the server has done it
                xcb_disconnect(c);
            }
            // Moves and clicks in one xdotool call, so nothing can move the pointer in between.
            xdotool({"mousemove", x, "150", "click", "1"});
            return inputFocus() == panel;
        },
        10000);
}

QString savedNote(const QString& databaseFile)
{
    SQLite::Database db(databaseFile.toStdString());
    // The default open flags of SQLiteCpp make this connection read-only.
    db.setBusyTimeout(5000); // the application may be writing
    return QString::fromStdString(db.execAndGet("SELECT body FROM scratchpad WHERE id = 1").getString());
}

} // namespace vantrel::test
