#include "platform/system/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace RegularFile = vantrel::RegularFile;

namespace {

TEST(RegularFileTest, OnlyRegularFilesWithinTheBoundAreRead)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(name); };
    {
        QFile file(at("small"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0123456789");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at("folder")));
    ASSERT_TRUE(QFile::link(at("fifo"), at("link-to-fifo")));

    const struct {
        const char* name;
        qint64 bound;
        QByteArray read;
        const char* why;
    } cases[] = {
        {"small", 10, "0123456789", ""},
        {"small", 9, "", "it is larger than 9 bytes"},
        // Neither waits for a writer that never comes.
        {"fifo", 10, "", "it is not a regular file"},
        {"link-to-fifo", 10, "", "it is not a regular file"},
        {"folder", 10, "", "it is a folder"},
        {"missing", 10, "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " within " << c.bound);
        QString why;
        EXPECT_EQ(RegularFile::read(at(c.name), c.bound, why), c.read);
        EXPECT_EQ(why, QString::fromUtf8(c.why));
    }

    // What is opened reads normally: the non-blocking open is undone.
    QFile file(at("small"));
    ASSERT_EQ(RegularFile::openForReading(file), QString());
    EXPECT_EQ(file.readAll(), "0123456789");
}

} // namespace
