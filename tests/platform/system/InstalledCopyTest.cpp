#include "platform/system/InstalledCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vantrel::InstalledCopy;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(InstalledCopy, TellsHowTheProgramWasPutThere)
{
    QTemporaryDir root;
    const QString portable = root.filePath(QStringLiteral("Downloads/Vantrel-0.1.0-x86_64"));
    touch(portable + QStringLiteral("/vantrel"));
    touch(portable + QLatin1Char('/') + QLatin1String(InstalledCopy::portableMarker));
    const QString build = root.filePath(QStringLiteral("src/vantrel/build"));
    touch(build + QStringLiteral("/vantrel"));
    touch(build + QStringLiteral("/CMakeCache.txt"));
    touch(root.filePath(QStringLiteral(".local/bin/vantrel")));

    const struct {
        QString binary;
        InstalledCopy::Kind kind;
        QString folder;
    } cases[] = {
        {portable + QStringLiteral("/vantrel"), InstalledCopy::Kind::Portable, portable},
        {build + QStringLiteral("/vantrel"), InstalledCopy::Kind::BuildTree, build},
        {QStringLiteral("/usr/bin/vantrel"), InstalledCopy::Kind::Package, QStringLiteral("/usr")},
        {root.filePath(QStringLiteral(".local/bin/vantrel")), InstalledCopy::Kind::Other,
         root.filePath(QStringLiteral(".local"))},
    };
    for (const auto& c : cases) {
        const InstalledCopy copy = InstalledCopy::of(c.binary);
        EXPECT_EQ(copy.kind, c.kind) << c.binary.toStdString();
        EXPECT_EQ(copy.folder, c.folder) << c.binary.toStdString();
    }
}
