#include "platform/system/FolderSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace vantrel;

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A portable folder as the archive unpacks it: the program (executable), a
// marker, resources in a sub-folder, one of them read-only, and a link.
QString makeCopy(const QString& folder, const QByteArray& version)
{
    write(folder + "/vantrel", "program " + version);
    QFile::setPermissions(folder + "/vantrel", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther);
    write(folder + "/vantrel-portable", "");
    write(folder + "/Voice/amy/inhale.wav", "clip " + version);
    QFile::setPermissions(folder + "/Voice/amy", QFile::ReadOwner | QFile::ExeOwner);
    QFile::link("Voice/amy/inhale.wav", folder + "/inhale.wav");
    return folder;
}

// Nothing but `destination` is left beside it: no half-copied or set-aside
// folder.
void expectNothingBeside(const QString& destination)
{
    const QFileInfo info(destination);
    const QStringList names =
        QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(names, QStringList{info.fileName()});
}

TEST(FolderSwap, InstallsAWholeCopyAndReplacesAnOlderOne)
{
    QTemporaryDir root;
    const QString source = makeCopy(root.filePath("Downloads/Vantrel-0.2.0-x86_64"), "0.2");
    const QString destination = root.filePath("Applications/Vantrel");

    for (const bool olderThere : {false, true}) {
        SCOPED_TRACE(olderThere ? "over an older copy" : "into an empty place");
        if (olderThere)
            write(destination + "/only-in-the-old-copy", "old");

        const FolderSwap::Result result = FolderSwap::install(source, destination);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        EXPECT_EQ(read(destination + "/vantrel"), "program 0.2");
        EXPECT_TRUE(QFileInfo(destination + "/vantrel").isExecutable());
        EXPECT_EQ(read(destination + "/Voice/amy/inhale.wav"), "clip 0.2");
        EXPECT_EQ(QFileInfo(destination + "/Voice/amy").permissions() & (QFile::WriteOwner | QFile::ReadOwner),
                  QFile::ReadOwner);
        EXPECT_TRUE(QFileInfo(destination + "/inhale.wav").isSymLink());
        EXPECT_EQ(read(destination + "/inhale.wav"), "clip 0.2");
        EXPECT_FALSE(QFile::exists(destination + "/only-in-the-old-copy"));
        expectNothingBeside(destination);
        QFile::setPermissions(destination + "/Voice/amy", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(read(source + "/vantrel"), "program 0.2") << "the source is left as it was";
}

TEST(FolderSwap, AFailedCopyLeavesTheInstalledCopyUntouched)
{
    QTemporaryDir root;
    const QString source = makeCopy(root.filePath("Downloads/Vantrel-0.2.0-x86_64"), "0.2");
    const QString destination = makeCopy(root.filePath("Applications/Vantrel"), "0.1");
    // A file that cannot be opened for reading, not even by root: a socket.
    QLocalServer unreadable;
    ASSERT_TRUE(unreadable.listen(source + "/Voice/broken.wav")) << unreadable.errorString().toStdString();

    const FolderSwap::Result result = FolderSwap::install(source, destination);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("broken.wav")) << result.error.toStdString();
    EXPECT_EQ(read(destination + "/vantrel"), "program 0.1");
    EXPECT_EQ(read(destination + "/Voice/amy/inhale.wav"), "clip 0.1");
    expectNothingBeside(destination);
}

TEST(FolderSwap, ASwapThatCannotHappenPutsTheOldCopyBack)
{
    QTemporaryDir root;
    const QString destination = makeCopy(root.filePath("Applications/Vantrel"), "0.1");

    const FolderSwap::Result result = FolderSwap::swapIn(root.filePath("Applications/.Vantrel.gone"), destination);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(read(destination + "/vantrel"), "program 0.1");
    expectNothingBeside(destination);
}

TEST(FolderSwap, ACopyNeedsASourceAndACreatableParent)
{
    QTemporaryDir root;
    write(root.filePath("not-a-folder"), "a file");
    const QString source = makeCopy(root.filePath("Downloads/Vantrel"), "0.2");

    EXPECT_FALSE(FolderSwap::install(root.filePath("Downloads/missing"), root.filePath("Applications/Vantrel")).ok);
    EXPECT_FALSE(QFile::exists(root.filePath("Applications/Vantrel")));
    const FolderSwap::Result underAFile = FolderSwap::install(source, root.filePath("not-a-folder/Vantrel"));
    EXPECT_FALSE(underAFile.ok);
    EXPECT_EQ(read(root.filePath("not-a-folder")), "a file");
}

} // namespace
