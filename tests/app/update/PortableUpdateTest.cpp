/*
 * Checks PortableUpdate::install, which unpacks a release archive over a portable copy in
 * Applications. On success the new files take the copy's path at once, while the old copy waits
 * hidden beside it until the returned object is dropped. On any failure the copy is left as it was
 * and an error text is set. The fixture installs a copy whose program prints old, and the helpers
 * read files and list the Applications folder to show nothing half-done remains.
 */
#include "UpdateFixtures.h"
#include "app/update/PortableUpdate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using vantrel::PortableUpdate;
using vantrel::test::outputOf;

namespace {

// An unreadable file gives an empty array, which matches neither old nor new.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installed portable copy in ~/Applications/Vantrel, and archives to put
// over it.
class PortableUpdateTest : public testing::Test {
protected:
    void SetUp() override
    {
        copy = vantrel::test::installPortableCopy(root.path());
        ASSERT_EQ(outputOf(copy + "/vantrel"), "old");
    }

    // Writes the bytes under the temporary root and returns the path; every bad case reuses the
    // same name.
    QString writeArchive(const QString& name, const QByteArray& bytes)
    {
        QFile file(root.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // Only the copy itself is left in its parent folder: no half-unpacked
    // or set-aside folders.
    QStringList applications() const
    {
        // Hidden entries are listed too, since the set-aside old copy is hidden.
        return QDir(root.filePath("Applications")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void expectOldCopyIntact()
    {
        EXPECT_EQ(outputOf(copy + "/vantrel"), "old");
        EXPECT_EQ(readAll(copy + "/resources/voice.txt"), "old");
        EXPECT_EQ(applications(), QStringList{"Vantrel"});
    }

    QTemporaryDir root;
    QString copy;
};

TEST_F(PortableUpdateTest, SwapsTheNewCopyInAndKeepsTheOldOneUntilTheRelaunch)
{
    const QString archive = writeArchive("new.tar.gz", vantrel::test::portableArchive(root.filePath("work"), "Vantrel-0.2.0-x86_64", "new"));
    QString error;
    // The result owns the set-aside old copy; when empty, error holds the reason.
    auto update = PortableUpdate::install(archive, copy, &error);
    ASSERT_TRUE(update) << error.toStdString();
    EXPECT_EQ(update->binary(), copy + "/vantrel");
    EXPECT_EQ(outputOf(update->binary()), "new");
    EXPECT_TRUE(QFile::exists(copy + "/vantrel-portable"));
    EXPECT_EQ(readAll(copy + "/resources/voice.txt"), "new");
    // The old copy waits, hidden, beside it...
    ASSERT_EQ(applications().size(), 2);
    // ...and goes with the update.
    update.reset();
    EXPECT_EQ(applications(), QStringList{"Vantrel"});
    EXPECT_EQ(outputOf(copy + "/vantrel"), "new");
}

TEST_F(PortableUpdateTest, LeavesTheRunningCopyAsItWasWhenTheArchiveIsBad)
{
    const QByteArray good = vantrel::test::portableArchive(root.filePath("work"), "Vantrel-0.2.0-x86_64", "new");
    // Second and Empty give tarOf odd shapes to pack: -C into the empty folder makes listed
    // members relative to it, and -P keeps absolute and ../ names as written.
    QDir(root.filePath("work")).mkpath("Second");
    QDir(root.filePath("work")).mkpath("Empty");
    QProcess tar;
    auto tarOf = [&](QStringList arguments) {
        tar.start("tar", QStringList{"-czPf", "-", "-C", root.filePath("work/Empty")} + arguments);
        tar.waitForFinished();
        return tar.readAllStandardOutput();
    };
    QFile outside(root.filePath("work/escape"));
    outside.open(QIODevice::WriteOnly);
    outside.close();

    // Each archive fails differently: a truncated stream, bytes that are not gzip, members outside
    // the top folder, two top folders, or a top folder without the program.
    const std::pair<const char*, QByteArray> cases[] = {
        {"damaged", good.left(good.size() / 2) + QByteArray(200, 'z')},
        {"not an archive", QByteArray("PK\3\4 this is a zip")},
        {"a member that climbs out", tarOf({"../escape"})},
        {"an absolute member", tarOf({root.filePath("work/escape")})},
        {"two top folders", tarOf({"-C", root.filePath("work"), "Vantrel-0.2.0-x86_64", "Second"})},
        {"no program inside", tarOf({"-C", root.filePath("work"), "Second"})},
    };
    for (const auto& [what, bytes] : cases) {
        const QString archive = writeArchive("bad.tar.gz", bytes);
        QString error;
        EXPECT_FALSE(PortableUpdate::install(archive, copy, &error)) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
        // After each failure the old program, its resources and the lone Vantrel entry are as
        // before.
        expectOldCopyIntact();
    }
    // The file that the escaping members name is still there after every case.
    EXPECT_TRUE(QFile::exists(root.filePath("work/escape")));
}

TEST_F(PortableUpdateTest, SaysSoWhenTheCopysFolderCannotBeWrittenBeside)
{
    const QString archive = writeArchive("new.tar.gz", vantrel::test::portableArchive(root.filePath("work"), "Vantrel-0.2.0-x86_64", "new"));
    QString error;
    // The copy's parent folder does not exist, so nothing can be put beside the copy, and the
    // error names that folder.
    EXPECT_FALSE(PortableUpdate::install(archive, root.filePath("Applications/missing/Vantrel"), &error));
    EXPECT_EQ(error.toStdString(), ("The folder " + root.filePath("Applications/missing")
                                    + " cannot be written to, so the update cannot be put there.").toStdString());
    expectOldCopyIntact();
}

} // namespace
