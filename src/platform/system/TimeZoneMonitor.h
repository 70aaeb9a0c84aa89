#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace vantrel {

// Tells when the system's time zone changes: the zone file (/etc/localtime,
// which timedatectl and the desktop's settings replace) is watched, and the
// C library is made to read it again so local times follow at once. A zone
// given in TZ is left as it is.
class TimeZoneMonitor : public QObject {
    Q_OBJECT

public:
    explicit TimeZoneMonitor(QString zoneFile = QStringLiteral("/etc/localtime"), QObject* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    void look();
    QString signature() const;

    QString zoneFile_;
    QString signature_;
    QFileSystemWatcher watcher_;
};

} // namespace vantrel
