#include "platform/dbus/RemovableMedia.h"

#include "platform/SystemLog.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QVariantMap>

#include <utility>

#include <sys/syscall.h>
#include <unistd.h>

namespace vantrel {

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");

QVariant udisksProperty(const QString& path, const QString& interface, const QString& name)
{
    QDBusInterface properties(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QDBusConnection::systemBus());
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

} // namespace

bool RemovableMedia::holds(const QString& path)
{
    return path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/run/media/"));
}

QString RemovableMedia::mountPointOf(const QString& path)
{
    return QStorageInfo(path).rootPath();
}

RemovableMedia::RemovableMedia(QString mountPoint, QObject* parent)
    : QObject(parent), mountPoint_(std::move(mountPoint))
{
}

void RemovableMedia::ejectAfter(qint64 pid, const QString& mountPoint, QObject* parent)
{
    auto* media = new RemovableMedia(mountPoint, parent);
    // A pidfd turns readable when its process ends; one that cannot be
    // opened means the process is gone already.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd < 0) {
        media->eject();
        return;
    }
    auto* gone = new QSocketNotifier(fd, QSocketNotifier::Read, media);
    connect(gone, &QSocketNotifier::activated, media, [media, gone, fd] {
        gone->setEnabled(false);
        ::close(fd);
        media->eject();
    });
}

void RemovableMedia::eject()
{
    deleteLater();
    const QStorageInfo storage(mountPoint_);
    // Only the media that was asked for, and only while it is still mounted there.
    if (!storage.isValid() || storage.rootPath() != mountPoint_ || !holds(mountPoint_))
        return;
    const auto fail = [this](const QString& what, const QString& error) {
        SystemLog::write(QStringLiteral("Couldn't eject %1: %2 failed: %3").arg(mountPoint_, what, error));
    };

    QDBusInterface manager(service, QStringLiteral("/org/freedesktop/UDisks2/Manager"),
                           QStringLiteral("org.freedesktop.UDisks2.Manager"), QDBusConnection::systemBus());
    const QDBusReply<QList<QDBusObjectPath>> blocks = manager.call(
        QStringLiteral("ResolveDevice"),
        QVariantMap{{QStringLiteral("path"), QString::fromLocal8Bit(storage.device())}}, QVariantMap{});
    if (!blocks.isValid() || blocks.value().isEmpty())
        return fail(QStringLiteral("finding the device"), blocks.error().message());
    const QString block = blocks.value().constFirst().path();
    const QString drive =
        udisksProperty(block, QStringLiteral("org.freedesktop.UDisks2.Block"), QStringLiteral("Drive"))
            .value<QDBusObjectPath>()
            .path();

    QDBusInterface filesystem(service, block, QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
                              QDBusConnection::systemBus());
    const QDBusMessage unmounted = filesystem.call(QStringLiteral("Unmount"), QVariantMap{});
    if (unmounted.type() == QDBusMessage::ErrorMessage)
        return fail(QStringLiteral("unmounting"), unmounted.errorMessage());
    if (drive.isEmpty() || drive == QLatin1String("/"))
        return;

    // A stick is powered off (what the file managers' Eject does to it); a
    // disc is ejected.
    const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
    QString method;
    if (udisksProperty(drive, driveInterface, QStringLiteral("CanPowerOff")).toBool())
        method = QStringLiteral("PowerOff");
    else if (udisksProperty(drive, driveInterface, QStringLiteral("Ejectable")).toBool())
        method = QStringLiteral("Eject");
    else
        return;
    QDBusInterface driveObject(service, drive, driveInterface, QDBusConnection::systemBus());
    const QDBusMessage ejected = driveObject.call(method, QVariantMap{});
    if (ejected.type() == QDBusMessage::ErrorMessage)
        fail(QStringLiteral("ejecting"), ejected.errorMessage());
}

} // namespace vantrel
