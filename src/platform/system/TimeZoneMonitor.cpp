#include "platform/system/TimeZoneMonitor.h"

#include <QDateTime>
#include <QFileInfo>

#include <ctime>

namespace vantrel {

namespace {

// glibc reads the zone file once per TZ value; naming another zone first
// makes it read the file again.
void reloadLocalZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", "UTC0");
    tzset();
    qunsetenv("TZ");
    tzset();
}

} // namespace

TimeZoneMonitor::TimeZoneMonitor(QString zoneFile, QObject* parent)
    : QObject(parent), zoneFile_(std::move(zoneFile)), signature_(signature())
{
    // The file is usually a symbolic link that is replaced, not changed;
    // its folder sees the replacement.
    watcher_.addPath(QFileInfo(zoneFile_).absolutePath());
    if (QFileInfo::exists(zoneFile_))
        watcher_.addPath(zoneFile_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &TimeZoneMonitor::look);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &TimeZoneMonitor::look);
}

QString TimeZoneMonitor::signature() const
{
    const QFileInfo info(zoneFile_);
    if (!info.exists())
        return {};
    return info.symLinkTarget() + u'|' + QString::number(info.size()) + u'|'
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

void TimeZoneMonitor::look()
{
    // A replaced file drops out of the watch; follow the new one.
    if (QFileInfo::exists(zoneFile_) && !watcher_.files().contains(zoneFile_))
        watcher_.addPath(zoneFile_);
    const QString now = signature();
    if (now == signature_)
        return;
    signature_ = now;
    reloadLocalZone();
    Q_EMIT changed();
}

} // namespace vantrel
