#include "platform/system/TimeZoneMonitor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The zone file is replaced the way timedatectl does it: a new symbolic
// link renamed over the old one.
void pointZoneAt(const QDir& etc, const QString& zone)
{
    const QString next = etc.filePath("localtime.new");
    ASSERT_TRUE(QFile::link("/usr/share/zoneinfo/" + zone, next));
    ASSERT_EQ(::rename(next.toLocal8Bit().constData(), etc.filePath("localtime").toLocal8Bit().constData()), 0);
}

TEST(TimeZoneMonitor, TellsWhenTheZoneFileIsReplaced)
{
    QTemporaryDir dir;
    const QDir etc(dir.path());
    pointZoneAt(etc, "America/New_York");
    vantrel::TimeZoneMonitor monitor(etc.filePath("localtime"));
    QSignalSpy changed(&monitor, &vantrel::TimeZoneMonitor::changed);

    pointZoneAt(etc, "Europe/Berlin");
    ASSERT_TRUE(changed.wait(5000));
    pointZoneAt(etc, "Asia/Tokyo");
    EXPECT_TRUE(changed.count() == 2 || changed.wait(5000)) << "a second change is seen too";
}

} // namespace
