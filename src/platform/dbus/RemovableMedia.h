#pragma once

#include <QObject>
#include <QString>

namespace vantrel {

// Removable media mounted by the desktop (/media/…, /run/media/…) and their
// ejection through UDisks2 on the system bus.
class RemovableMedia : public QObject {
    Q_OBJECT

public:
    // Whether `path` lies on media the desktop mounted under /media or /run/media.
    static bool holds(const QString& path);
    // The mount point of the file system `path` is on.
    static QString mountPointOf(const QString& path);

    // Once the process `pid` has ended (it keeps its binary on the media
    // busy until then), unmounts the file system mounted at `mountPoint` and
    // powers off or ejects its drive. Failures are logged and otherwise
    // ignored. Deletes itself when done.
    static void ejectAfter(qint64 pid, const QString& mountPoint, QObject* parent);

private:
    RemovableMedia(QString mountPoint, QObject* parent);
    void eject();

    QString mountPoint_;
};

} // namespace vantrel
