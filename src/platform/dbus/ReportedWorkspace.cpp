#include "platform/dbus/ReportedWorkspace.h"

#include "platform/SystemLog.h"

#include <QDBusVariant>

#include <unistd.h>

namespace vantrel {

namespace {

QVariant plain(const QVariantList& arguments, int index)
{
    const QVariant value = arguments.value(index);
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

} // namespace

ReportedWorkspace::ReportedWorkspace(QStringList dataFolders, QObject* parent)
    : Workspace(parent), names_(std::move(dataFolders))
{
}

void ReportedWorkspace::windowActivated(const QString& statedId, const QString& windowClass, qint64 pid)
{
    setUnavailable({}, {});
    const QString stated = statedId.trimmed();
    const QString wmClass = windowClass.trimmed();
    if (stated.isEmpty() && wmClass.isEmpty())
        return;
    RunningApplication application =
        stated.isEmpty() ? names_.fromWindowClass(wmClass, wmClass) : names_.fromStatedId(stated, wmClass);
    application.own = pid > 0 && pid == qint64(::getpid());
    if (frontmost_ == application)
        return;
    frontmost_ = application;
    Q_EMIT applicationActivated(application);
}

void ReportedWorkspace::setUnavailable(const QString& reason, const QString& detail)
{
    if (reason == reason_)
        return;
    reason_ = reason;
    if (!reason.isEmpty())
        SystemLog::write(QStringLiteral("Frontmost application unavailable: ") + detail);
    Q_EMIT unavailableReasonChanged();
}

QString ReportedWorkspace::text(const QVariantList& arguments, int index)
{
    const QVariant value = plain(arguments, index);
    // A byte array is what older KWin hands over for a window's class.
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

qint64 ReportedWorkspace::number(const QVariantList& arguments, int index)
{
    bool ok = false;
    const double value = plain(arguments, index).toDouble(&ok);
    return ok ? qint64(value) : 0;
}

} // namespace vantrel
