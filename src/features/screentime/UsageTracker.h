#pragma once

#include "feature/IdleService.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"
#include "platform/Workspace.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace vantrel {

class Database;
class SessionState;

// How long each application is frontmost, written to appUsage as one row
// per uninterrupted stretch, cut about every minute so that a process that
// dies loses little. Timing stops while the machine sleeps, the screen is
// locked or the person is idle; Vantrel's own windows are never timed.
class UsageTracker : public QObject {
    Q_OBJECT

public:
    struct Stretch {
        QString bundleID;
        QString name;
        QDateTime start;
    };
    struct Live {
        QString bundleID;
        QString name;
        qint64 seconds = 0;
    };

    static constexpr Clock::Duration housekeepingInterval{30'000};
    static constexpr double idleThreshold = 180.0;  // seconds without input
    static constexpr double checkpointEvery = 60.0; // seconds

    // setAsideFolders: where stretches that cannot be saved at quit are kept.
    UsageTracker(Database& db, Clock& clock, Workspace& workspace, IdleService& idle, SessionState& session,
                 QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* stretchRecord = "stretch";

    // Follows the workspace and the session, times the frontmost
    // application and listens for idle time every 30 seconds, which also
    // cuts the running stretch. Once.
    void start();
    // Closes the running stretch as ending at `at` and writes it.
    void end(const QDateTime& at);

    // The stretch in progress, with its whole seconds so far.
    std::optional<Live> live() const;
    const std::optional<Stretch>& current() const { return current_; }
    bool pausedForIdle() const { return idleListener_.idle(); }

    void appActivated(const RunningApplication& application);
    void pause();
    void resume();

private:
    void begin(const std::optional<RunningApplication>& application);
    void idleStarted(const QDateTime& lastInput);
    void idleEnded();
    void checkpoint(const IdleService::Sample& sample);

    Database& db_;
    Clock& clock_;
    StoreWrites writes_;
    Workspace& workspace_;
    IdleService& idle_;
    SessionState& session_;
    std::optional<Stretch> current_;
    bool started_ = false;
    IdleService::Listener idleListener_;
};

} // namespace vantrel
