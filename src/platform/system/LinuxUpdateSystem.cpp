#include "platform/system/LinuxUpdateSystem.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace vantrel {

namespace {

// pkexec's exit statuses when the user dismissed the password dialog or is
// not allowed.
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorized = 127;

} // namespace

void LinuxUpdateSystem::installPackage(const QString& path, std::function<void(Outcome, const QString&)> done)
{
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    const QString aptGet = QStandardPaths::findExecutable(QStringLiteral("apt-get"));
    if (pkexec.isEmpty() || aptGet.isEmpty()) {
        const bool opened = QProcess::startDetached(QStringLiteral("xdg-open"), {path});
        return done(opened ? Outcome::HandedOver : Outcome::Failed,
                    opened
                        ? QString()
                        : QCoreApplication::translate("LinuxUpdateSystem", "No package installer could be started."));
    }
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::finished, this, [process, done](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        const QString output = QString::fromLocal8Bit(process->readAll()).trimmed();
        if (status == QProcess::NormalExit && code == 0)
            return done(Outcome::Installed, {});
        if (status == QProcess::NormalExit && (code == pkexecDismissed || code == pkexecNotAuthorized))
            return done(Outcome::Cancelled, {});
        SystemLog::write(QStringLiteral("Update package install failed: ") + output);
        const QString last = output.section(QLatin1Char('\n'), -1);
        done(Outcome::Failed,
             last.isEmpty()
                 ? QCoreApplication::translate("LinuxUpdateSystem", "The package could not be installed.")
                 //: %1 is the installer's last line of output.
                 : QCoreApplication::translate("LinuxUpdateSystem", "The package could not be installed: %1.")
                       .arg(last));
    });
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        done(Outcome::Failed,
             QCoreApplication::translate("LinuxUpdateSystem", "The package installer could not be started."));
    });
    // An absolute path, so apt-get takes it as a file and never as an option.
    process->start(pkexec, {aptGet, QStringLiteral("install"), QStringLiteral("-y"), path});
}

bool LinuxUpdateSystem::relaunch(const QString& binary)
{
    // Waits up to a minute for this process to end, then starts the new
    // program; the script is fixed and takes the process id and the path as
    // arguments, so neither is ever read as shell code.
    static const QString waiter = QStringLiteral(
        "i=0; while kill -0 \"$1\" 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done; exec \"$2\"");
    const bool started = QProcess::startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), waiter, QStringLiteral("vantrel-relaunch"), QString::number(QCoreApplication::applicationPid()),
         binary});
    if (started)
        QCoreApplication::quit();
    return started;
}

} // namespace vantrel
