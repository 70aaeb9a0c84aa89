#include "Availability.h"
#include "Desktop.h"
#include "Eventually.h"
#include "IsolatedHome.h"
#include "platform/system/InstalledCopy.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real binary unpacked as a portable copy into Downloads, answering the
// offer the way a person would.
namespace {

using vantrel::test::xdotool;

class MoveIntoPlaceE2E : public testing::Test {
protected:
    void SetUp() override
    {
        VANTREL_SKIP_UNLESS(!qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display";
        VANTREL_SKIP_UNLESS(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
        ASSERT_TRUE(QDir().mkpath(portable));
        ASSERT_TRUE(QFile::copy(VANTREL_BINARY, portable + "/vantrel"));
        ASSERT_TRUE(QFile::copy(VANTREL_ICON, portable + "/org.vantrel.Vantrel.svg"));
        QFile marker(portable + "/" + vantrel::InstalledCopy::portableMarker);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        app.setProcessEnvironment(vantrel::test::isolatedEnvironment(home));
        app.setProgram(portable + "/vantrel");
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
        // The moved copy runs on its own.
        if (const qint64 pid = ownerPid())
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // The process that holds the single-instance claim: the bus name, or
    // without a bus the lock file.
    qint64 ownerPid() const
    {
        if (!sessionBus) {
            qint64 pid = 0;
            QString host, appName;
            QLockFile lock(home.filePath("runtime/Vantrel/vantrel.lock"));
            return lock.getLockInfo(&pid, &host, &appName) && ::kill(static_cast<pid_t>(pid), 0) == 0 ? pid : 0;
        }
        const auto reply = QDBusConnection::sessionBus().interface()->servicePid("org.vantrel.Vantrel");
        return reply.isValid() ? reply.value() : 0;
    }
    void withoutSessionBus()
    {
        sessionBus = false;
        auto env = app.processEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        QDir().mkpath(home.filePath("runtime"));
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        app.setProcessEnvironment(env);
    }
    void answerOffer(const QString& key)
    {
        const QString window = vantrel::test::waitForWindow("^Vantrel$");
        ASSERT_FALSE(window.isEmpty()) << "no offer appeared: " << app.readAllStandardError().toStdString();
        xdotool({"windowfocus", "--sync", window});
        xdotool({"key", "--clearmodifiers", key});
    }
    QString database() const { return home.filePath("data/Vantrel/vantrel.sqlite"); }

    QTemporaryDir home;
    const QString portable = home.filePath("Downloads/Vantrel-0.1.0-x86_64");
    const QString installed = home.filePath("Applications/Vantrel");
    QProcess app;
    bool sessionBus = true;

    void moveAndHandOver();
};

void MoveIntoPlaceE2E::moveAndHandOver()
{
    // "Not Now": this copy goes on where it is, and nothing is moved.
    app.start();
    ASSERT_TRUE(app.waitForStarted());
    answerOffer("Escape");
    ASSERT_EVENTUALLY(QFile::exists(database())) << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(5000));
    ASSERT_EVENTUALLY_EQ(ownerPid(), 0);
    EXPECT_FALSE(QFile::exists(installed));
    QFile::remove(database());

    // The offer comes back; "Move to Applications" moves the folder, adds the
    // menu entry and hands over to the moved copy, which becomes the one
    // Vantrel of the session.
    app.start();
    ASSERT_TRUE(app.waitForStarted());
    answerOffer("Return");
    ASSERT_TRUE(app.waitForFinished(20000));
    const QString err = app.readAllStandardError();
    EXPECT_EQ(app.exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(QFile::exists(portable)) << "the Downloads copy is removed";
    EXPECT_TRUE(QFileInfo(installed + "/vantrel").isExecutable());
    EXPECT_TRUE(QFile::exists(installed + "/" + vantrel::InstalledCopy::portableMarker));
    EXPECT_TRUE(QFile::exists(home.filePath("data/applications/org.vantrel.Vantrel.desktop")));
    EXPECT_TRUE(QFile::exists(home.filePath("data/icons/hicolor/scalable/apps/org.vantrel.Vantrel.svg")));

    ASSERT_EVENTUALLY(ownerPid() != 0) << err.toStdString();
    const QString owner = QFileInfo(QString("/proc/%1/exe").arg(ownerPid())).symLinkTarget();
    EXPECT_EQ(owner, installed + "/vantrel");
    // Started from ~/Applications it makes no offer and goes on to open the data.
    EXPECT_EVENTUALLY(QFile::exists(database()));
}

TEST_F(MoveIntoPlaceE2E, NotNowGoesOnFromDownloadsAndMoveHandsOverOnTheSessionBus)
{
    moveAndHandOver();
}

TEST_F(MoveIntoPlaceE2E, MoveHandsOverWithTheLockFileWhereThereIsNoSessionBus)
{
    withoutSessionBus();
    moveAndHandOver();
}

} // namespace
