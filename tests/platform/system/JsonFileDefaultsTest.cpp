#include "ManualClock.h"
#include "platform/system/JsonFileDefaults.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using vantrel::JsonFileDefaults;

namespace {

class JsonFileDefaultsTest : public testing::Test {
protected:
    QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString path = dir.filePath("Vantrel/defaults.json");
    vantrel::test::ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9), Qt::UTC)};
};

TEST_F(JsonFileDefaultsTest, StandardPathFollowsXdgConfigHome)
{
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(JsonFileDefaults::standardPath(), dir.path() + "/Vantrel/defaults.json");
    qputenv("XDG_CONFIG_HOME", old);
}

TEST_F(JsonFileDefaultsTest, AValueOfTheWrongTypeReadsAsAbsent)
{
    JsonFileDefaults d(path, clock);
    d.setValue("b", true);
    d.setValue("i", 60);
    d.setValue("zero", 0);
    d.setValue("f", 0.15);
    d.setValue("s", "sigh");
    d.setValue("o", QJsonObject{{"mode", "pomodoro"}});

    EXPECT_EQ(d.boolValue("b"), true);
    EXPECT_EQ(d.intValue("i"), 60);
    EXPECT_EQ(d.intValue("zero"), 0);
    EXPECT_EQ(d.doubleValue("i"), 60.0); // a whole number is also a number
    EXPECT_EQ(d.doubleValue("f"), 0.15);
    EXPECT_EQ(d.stringValue("s"), "sigh");
    EXPECT_EQ(d.objectValue("o")->value("mode").toString(), "pomodoro");

    EXPECT_FALSE(d.intValue("f"));
    EXPECT_FALSE(d.intValue("b"));
    EXPECT_FALSE(d.intValue("s"));
    EXPECT_FALSE(d.boolValue("i"));
    EXPECT_FALSE(d.boolValue("s"));
    EXPECT_FALSE(d.doubleValue("s"));
    EXPECT_FALSE(d.stringValue("i"));
    EXPECT_FALSE(d.objectValue("s"));
    EXPECT_FALSE(d.intValue("missing"));
    EXPECT_FALSE(d.contains("missing"));
}

TEST_F(JsonFileDefaultsTest, EverySetIsOnDiskAndSurvivesARestart)
{
    {
        JsonFileDefaults d(path, clock);
        d.setValue("openDelay", 0.4);
        d.setValue("hydration.goal", 3000);
        d.setValue("gone", "x");
        d.remove("gone");
    }
    JsonFileDefaults again(path, clock);
    EXPECT_EQ(again.doubleValue("openDelay"), 0.4);
    EXPECT_EQ(again.intValue("hydration.goal"), 3000);
    EXPECT_FALSE(again.contains("gone"));
}

TEST_F(JsonFileDefaultsTest, WritesReplaceTheFileAtomically)
{
    JsonFileDefaults d(path, clock);
    d.setValue("a", 1);
    const QByteArray before = readFile(path);
    // A second name for the old file: an in-place write would change it too.
    const QString link = dir.filePath("old-defaults.json");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);

    d.setValue("a", 2);
    EXPECT_EQ(readFile(link), before);
    EXPECT_EQ(QJsonDocument::fromJson(readFile(path)).object().value("a").toInt(), 2);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.filePath("Vantrel")).entryList(QDir::Files), QStringList({"defaults.json"}));
}

TEST_F(JsonFileDefaultsTest, TheFolderAndFileAreTheOwnersAloneWhateverTheUmask)
{
    auto mode = [](const QString& p) {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
    };
    const mode_t umask = ::umask(022);
    JsonFileDefaults(path, clock).setValue("a", 1);
    EXPECT_EQ(mode(QFileInfo(path).absolutePath()), 0700u);
    EXPECT_EQ(mode(path), 0600u);

    // What an earlier build left readable by everyone is tightened at start.
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755);
    JsonFileDefaults again(path, clock);
    ::umask(umask);
    EXPECT_EQ(mode(QFileInfo(path).absolutePath()), 0700u);
    EXPECT_EQ(mode(path), 0600u);
}

TEST_F(JsonFileDefaultsTest, ACorruptFileIsMovedAsideAndDefaultsAreUsed)
{
    for (const QByteArray& broken : {QByteArray("{\"openDelay\": 0.4,"), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
        QDir(dir.filePath("Vantrel")).removeRecursively();
        writeFile(path, broken);

        vantrel::SystemLog::Capture log;
        JsonFileDefaults d(path, clock);
        EXPECT_FALSE(d.contains("openDelay"));
        const QString aside = path + ".corrupt-" + clock.now().toLocalTime().toString("yyyyMMdd-HHmmss");
        EXPECT_EQ(readFile(aside), broken);
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].contains(aside)) << log.lines()[0].toStdString();

        // Carrying on writes a fresh file and keeps the broken one.
        d.setValue("openDelay", 0.2);
        EXPECT_EQ(JsonFileDefaults(path, clock).doubleValue("openDelay"), 0.2);
        EXPECT_EQ(readFile(aside), broken);
    }
}

TEST_F(JsonFileDefaultsTest, ASecondCorruptFileInTheSameSecondDoesNotReplaceTheFirst)
{
    vantrel::SystemLog::Capture log;
    writeFile(path, "first");
    JsonFileDefaults one(path, clock);
    writeFile(path, "second");
    JsonFileDefaults two(path, clock);
    const QString aside = path + ".corrupt-" + clock.now().toLocalTime().toString("yyyyMMdd-HHmmss");
    EXPECT_EQ(readFile(aside), "first");
    EXPECT_EQ(readFile(aside + "-2"), "second");
}

} // namespace
