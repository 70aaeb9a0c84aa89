#include "IsolatedHome.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <csignal>

// Starts the real binary with fresh XDG folders on the test's display.
namespace {

class LaunchTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        app.setProcessEnvironment(vantrel::test::isolatedEnvironment(home));
        app.setProgram(VANTREL_BINARY);
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    QString folder() const { return home.filePath("data/Vantrel"); }
    QString file() const { return folder() + "/vantrel.sqlite"; }

    bool waitForLog(const QString& text, int ms = 15000)
    {
        return QTest::qWaitFor(
            [&] {
                err += app.readAllStandardError();
                return err.contains(text.toUtf8()) || app.state() == QProcess::NotRunning;
            },
            ms)
            && err.contains(text.toUtf8());
    }
    static QByteArray digest(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    static QString xdotool(const QStringList& args)
    {
        QProcess p;
        p.start("xdotool", args);
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // Answers the alert window with a key press, the way a person would.
    void answerAlert(const QString& key)
    {
        const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vantrel$"}).section('\n', 0, 0);
        ASSERT_FALSE(window.isEmpty()) << "no alert window appeared";
        xdotool({"windowfocus", "--sync", window});
        xdotool({"key", "--clearmodifiers", key});
    }

    // The visible panel window and its frame.
    QRect panelFrame()
    {
        const QString window = xdotool({"search", "--onlyvisible", "--name", "^Vantrel$"}).section('\n', 0, 0);
        if (window.isEmpty())
            return {};
        const QString out = xdotool({"getwindowgeometry", window});
        const QRegularExpression re(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))",
                                    QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(out);
        return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                    m.captured(4).toInt())
                            : QRect();
    }
    QSize screenSize()
    {
        const QStringList wh = xdotool({"getdisplaygeometry"}).split(' ');
        return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    }
    QString note()
    {
        SQLite::Database db(file().toStdString());
        db.setBusyTimeout(5000); // the application may be writing
        return QString::fromStdString(db.execAndGet("SELECT body FROM scratchpad WHERE id = 1").getString());
    }
    // Clicks the note's editor once the panel has settled, and waits for the keyboard.
    void clickIntoTheNote(const QSize& screen)
    {
        QTest::qWait(600);
        xdotool({"mousemove", QString::number(screen.width() / 2), "150", "click", "1"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return xdotool({"getwindowfocus", "getwindowname"}) == "Vantrel"; }, 2000));
    }
    void startAndWaitForPanel()
    {
        err.clear();
        app.start();
        ASSERT_TRUE(waitForLog("Notch: real=")) << err.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame().isValid(); }, 10000));
    }

    QTemporaryDir home;
    QProcess app;
    QByteArray err;
};

TEST_F(LaunchTest, FirstLaunchCreatesTheDatabaseAndKeepsRunning)
{
    app.start();
    ASSERT_TRUE(waitForLog("Database ready at " + file())) << err.toStdString();
    QTest::qWait(300);
    EXPECT_EQ(app.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(5000));

    SQLite::Database db(file().toStdString());
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM vantrel_migration").getInt(), 11);
    EXPECT_FALSE(QFile::exists(folder() + "/vantrel.bak.sqlite"));
}

TEST_F(LaunchTest, ThePanelOpensOnHoverClosesOnLeaveAndKeepsWhatIsTyped)
{
    startAndWaitForPanel();
    const QSize screen = screenSize();
    ASSERT_TRUE(screen.isValid());
    const QRect notch(screen.width() / 2 - 100, 0, 200, 32);
    const QRect expanded(screen.width() / 2 - 420, 0, 840, 385);
    EXPECT_TRUE(err.contains(QStringLiteral("Notch: real=false rect=QRectF(%1,0 200x32)").arg(notch.x()).toUtf8()))
        << err.toStdString();
    EXPECT_EQ(panelFrame(), notch);

    // Rest the pointer at the top centre.
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame() == expanded; }, 3000)) << "did not open";

    // Type into the note; it is saved a moment after typing stops.
    clickIntoTheNote(screen);
    xdotool({"type", "--delay", "20", "Buy oat milk"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return note() == "Buy oat milk"; }, 3000)) << note().toStdString();

    // Leaving closes it and the window shrinks back to the notch.
    xdotool({"mousemove", QString::number(screen.width() / 2), QString::number(screen.height() - 40)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame() == notch; }, 3000)) << "did not close";

    // Text typed just before the process is asked to stop is not lost.
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame() == expanded; }, 3000));
    clickIntoTheNote(screen);
    xdotool({"key", "--clearmodifiers", "ctrl+End"});
    xdotool({"type", "--delay", "10", " and bread"});
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(5000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(note(), "Buy oat milk and bread");

    // And it is shown again after a restart.
    startAndWaitForPanel();
    xdotool({"mousemove", QString::number(screen.width() / 2), "10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelFrame() == expanded; }, 3000));
    clickIntoTheNote(screen);
    xdotool({"key", "--clearmodifiers", "ctrl+a", "ctrl+c"});
    QProcess clip;
    clip.start("xclip", {"-o", "-selection", "clipboard"});
    ASSERT_TRUE(clip.waitForFinished(5000));
    EXPECT_EQ(QString::fromUtf8(clip.readAllStandardOutput()), "Buy oat milk and bread");
}

TEST_F(LaunchTest, AFileFromANewerBuildShowsTheUpdateAlertAndExitsWithZero)
{
    app.start();
    ASSERT_TRUE(waitForLog("Database ready at"));
    app.kill();
    app.waitForFinished(5000);
    {
        SQLite::Database db(file().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO vantrel_migration VALUES ('v012_future')");
    }
    const QByteArray before = digest(file());

    err.clear();
    app.start();
    answerAlert("Escape"); // Quit
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(digest(file()), before);
    EXPECT_FALSE(QFile::exists(folder() + "/vantrel.bak.sqlite"));
}

TEST_F(LaunchTest, AFileThatIsNotADatabaseShowsTheErrorAlertAndExitsWithOne)
{
    QDir().mkpath(folder());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a database\n").repeated(100));
    f.close();
    const QByteArray before = digest(file());

    app.start();
    answerAlert("Return");
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitCode(), 1);
    EXPECT_EQ(digest(file()), before);
}

} // namespace
