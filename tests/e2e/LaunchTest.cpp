#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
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
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("HOME", home.path());
        env.remove("QT_QPA_PLATFORM");
        app.setProcessEnvironment(env);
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
