#pragma once

#include "feature/IdleService.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace vantrel {

class SessionState;

// While an entry runs, notices the person being away: idle past the
// threshold (sampled), the screen locked or the machine asleep. Someone
// idle has been gone since their last input; the first sample with fresh
// input, or the session coming back, is their return.
class ProjectsAwayWatch : public QObject {
    Q_OBJECT

public:
    static constexpr Clock::Duration sampleInterval{30'000};

    ProjectsAwayWatch(Clock& clock, IdleService& idle, SessionState& session, QObject* parent = nullptr);

    // Minutes of absence that count as away; 0 never does.
    int threshold() const { return threshold_; }
    void setThreshold(int minutes);

    // Watching starts (again) or ends with the running entry.
    void watch();
    void stop();
    // An absence never reaches back past this (an entry's start, a return).
    void setPresentSince(const QDateTime& at) { presentSince_ = at; }
    bool watching() const { return watching_; }

Q_SIGNALS:
    // Back after at least the threshold away.
    void cameBack(const QDateTime& from, const QDateTime& to);

private:
    void sample(const IdleService::Sample& sample);
    void listenForIdle();
    void sessionAwayChanged(bool away);
    void returned(const QDateTime& at);

    Clock& clock_;
    IdleService& idle_;
    SessionState& session_;
    IdleService::Listener idleListener_;
    bool watching_ = false;
    int threshold_ = 0;
    std::optional<QDateTime> awaySince_;
    QDateTime presentSince_;
};

} // namespace vantrel
