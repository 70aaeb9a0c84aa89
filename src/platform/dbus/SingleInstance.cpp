#include "platform/dbus/SingleInstance.h"

#include "platform/system/PrivateFiles.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <utility>

namespace vantrel {

namespace {
constexpr int answerTimeoutMs = 5000;
constexpr char openRequest[] = "open\n";
constexpr unsigned long commandPollMs = 200;

// A command holding the name exports no object.
bool heldByCommand(const QString& error)
{
    return error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
        || error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod");
}
} // namespace

SingleInstance::SingleInstance(QString runtimeFolder, QString dataFolder, QObject* parent)
    : QObject(parent), runtimeFolder_(std::move(runtimeFolder)), dataFolder_(std::move(dataFolder))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim()
{
    const auto claimed = claimBusName();
    const Claim claim = claimed ? *claimed : claimLockFile();
    if (claim != Claim::First || takeDataLock())
        return claim;
    // First in this session, but not on this data: a later launch here
    // must not find this process answering for it.
    release();
    return Claim::DataInUse;
}

bool SingleInstance::takeDataLock()
{
    if (dataFolder_.isEmpty())
        return true;
    if (!PrivateFiles::makeFolder(dataFolder_)) {
        // Opening the database then says what is wrong with the folder.
        SystemLog::write(QStringLiteral("Data folder lock unavailable: the folder could not be created"));
        return true;
    }
    dataLock_ = std::make_unique<QLockFile>(QDir(dataFolder_).filePath(QStringLiteral("vantrel.lock")));
    // Held for the life of the process; stale only when its process is gone.
    dataLock_->setStaleLockTime(0);
    if (dataLock_->tryLock(0))
        return true;
    const bool heldElsewhere = dataLock_->error() == QLockFile::LockFailedError;
    qint64 pid = 0;
    QString host, application;
    if (heldElsewhere)
        dataLock_->getLockInfo(&pid, &host, &application);
    dataLock_.reset();
    if (!heldElsewhere) {
        // A read-only folder: the database cannot be written either, and
        // says so when opened.
        SystemLog::write(QStringLiteral("Data folder lock unavailable: the lock file could not be written"));
        return true;
    }
    error_ = host.isEmpty()
                 //: Part of a sentence; %1 is a process number, %2 a folder's path.
                 ? QCoreApplication::translate("SingleInstance", "another Vantrel (process %1) is using the data in %2")
                       .arg(pid)
                       .arg(QDir::toNativeSeparators(dataFolder_))
                 //: Part of a sentence; %1 is a process number, %2 a computer's name, %3 a folder's path.
                 : QCoreApplication::translate("SingleInstance",
                                               "another Vantrel (process %1 on %2) is using the data in %3")
                       .arg(pid)
                       .arg(host, QDir::toNativeSeparators(dataFolder_));
    return false;
}

void SingleInstance::release()
{
    if (ownsBusName_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.interface()->unregisterService(QString::fromLatin1(serviceName));
        bus.unregisterObject(QString::fromLatin1(objectPath));
        ownsBusName_ = false;
    }
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    lock_.reset();
    dataLock_.reset();
}

void SingleInstance::OpenPanel()
{
    Q_EMIT openRequested();
}

std::optional<SingleInstance::Claim> SingleInstance::claimBusName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return std::nullopt;
    // The method is there before the name, so whoever finds the name can call it.
    const QString path = QString::fromLatin1(objectPath), name = QString::fromLatin1(serviceName);
    if (!bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots))
        return std::nullopt;

    const QDeadlineTimer commandWait(commandWaitMs);
    bool waitLogged = false;
    for (int attempt = 0; attempt < 3;) {
        const auto reply = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                            QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            // A bus that refuses the name leaves the lock file to decide.
            bus.unregisterObject(path);
            return std::nullopt;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            ownsBusName_ = true;
            return Claim::First;
        }

        QDBusMessage call = QDBusMessage::createMethodCall(name, path, name, QStringLiteral("OpenPanel"));
        call.setAutoStartService(false);
        const QDBusMessage answer = bus.call(call, QDBus::Block, answerTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage)
            return Claim::AskedFirst;
        if (heldByCommand(answer.errorName())) {
            // A command is exporting or importing on the file itself; it
            // lets go when done.
            if (commandWait.hasExpired()) {
                //: Part of a sentence.
                error_ = QCoreApplication::translate("SingleInstance", "a command kept the data busy for too long");
                return Claim::NoAnswer;
            }
            if (!std::exchange(waitLogged, true))
                SystemLog::write(QStringLiteral("Waiting for a command to finish with the data"));
            QThread::msleep(commandPollMs);
            continue;
        }
        // The other process may have quit in between, freeing the name.
        if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            && answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
            error_ = answer.errorMessage();
            return Claim::NoAnswer;
        }
        ++attempt;
    }
    //: Part of a sentence; %1 is a D-Bus name.
    error_ = QCoreApplication::translate("SingleInstance", "the name %1 changed hands too often").arg(name);
    return Claim::NoAnswer;
}

bool SingleInstance::hold()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        const auto reply = bus.interface()->registerService(QString::fromLatin1(serviceName),
                                                            QDBusConnectionInterface::DontQueueService,
                                                            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid()) {
            if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
                return false;
            ownsBusName_ = true;
            if (takeDataLock())
                return true;
            release();
            return false;
        }
    }
    if (takeLockFile() == Lock::HeldElsewhere)
        return false;
    if (takeDataLock())
        return true;
    release();
    return false;
}

SingleInstance::Lock SingleInstance::takeLockFile()
{
    if (runtimeFolder_.isEmpty() || !PrivateFiles::makeFolder(runtimeFolder_)) {
        SystemLog::write(QStringLiteral("Single-instance lock unavailable: no runtime folder"));
        return Lock::Unavailable;
    }
    lock_ = std::make_unique<QLockFile>(QDir(runtimeFolder_).filePath(QStringLiteral("vantrel.lock")));
    // Held for the life of the process; stale only when its process is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Lock::Taken;
    const bool heldElsewhere = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    if (heldElsewhere)
        return Lock::HeldElsewhere;
    SystemLog::write(QStringLiteral("Single-instance lock unavailable: the lock file could not be written"));
    return Lock::Unavailable;
}

SingleInstance::Claim SingleInstance::claimLockFile()
{
    const QString socketPath = QDir(runtimeFolder_).filePath(QStringLiteral("vantrel.socket"));
    switch (takeLockFile()) {
    case Lock::Unavailable:
        return Claim::First;
    case Lock::HeldElsewhere:
        break;
    case Lock::Taken:
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        // A socket left by a process that ended without cleaning up.
        QLocalServer::removeServer(socketPath);
        if (!server_->listen(socketPath))
            SystemLog::write(QStringLiteral("Single-instance socket unavailable: ") + server_->errorString());
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* peer = server_->nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                    if (peer->readAll().contains(openRequest))
                        Q_EMIT openRequested();
                });
            }
        });
        return Claim::First;
    }

    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(answerTimeoutMs) && socket.write(openRequest) > 0
        && socket.waitForBytesWritten(answerTimeoutMs)) {
        socket.disconnectFromServer();
        return Claim::AskedFirst;
    }
    error_ = socket.errorString();
    return Claim::NoAnswer;
}

} // namespace vantrel
