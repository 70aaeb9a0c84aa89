#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;

namespace vantrel {

// One Vantrel per user session. The first process owns the name
// org.vantrel.Vantrel on the session bus; where there is no session bus it
// holds a lock file in $XDG_RUNTIME_DIR/Vantrel and listens on a socket
// beside it. A later process asks the first to open its panel and stops.
// One Vantrel per data folder, too: the first also holds a lock file there,
// so a process of another session (another bus) with the same home stops
// instead of working on the same file.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.Vantrel")

public:
    static constexpr const char* serviceName = "org.vantrel.Vantrel";
    static constexpr const char* objectPath = "/org/vantrel/Vantrel";
    // How long a launch waits for a command that holds the name.
    static constexpr int commandWaitMs = 10 * 60 * 1000;

    enum class Claim {
        First,      // this process goes on; openRequested() tells of later launches
        AskedFirst, // another process runs and was asked to open its panel
        NoAnswer,   // another process runs but could not be asked (see error())
        DataInUse,  // a process of another session holds the data folder (see error())
    };

    // runtimeFolder holds the lock file and socket used without a session
    // bus ($XDG_RUNTIME_DIR/Vantrel); dataFolder the lock file that keeps
    // the data to one process (none: not checked).
    explicit SingleInstance(QString runtimeFolder, QString dataFolder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decides once, before anything touches the data. While a command holds
    // the name (see hold()) it waits for the command to finish.
    Claim claim();
    // Takes the name (or the lock file) and the data folder's lock for this
    // process without asking anyone to open a panel: a command working on
    // the data file itself. False when another process holds either; when
    // it is the data folder, error() says which process.
    bool hold();
    const QString& error() const { return error_; }
    // Gives up what claim() took (the bus name, or the lock file and its
    // socket, and the data folder's lock), so that a process started next
    // can be the first.
    void release();

public Q_SLOTS:
    // The method a later launch calls on the session bus.
    Q_SCRIPTABLE void OpenPanel();

Q_SIGNALS:
    void openRequested();

private:
    std::optional<Claim> claimBusName();
    Claim claimLockFile();
    enum class Lock { Taken, HeldElsewhere, Unavailable };
    Lock takeLockFile();
    // False when another process holds the data folder.
    bool takeDataLock();

    QString runtimeFolder_;
    QString dataFolder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLockFile> dataLock_;
    QLocalServer* server_ = nullptr;
    bool ownsBusName_ = false;
    QString error_;
};

} // namespace vantrel
