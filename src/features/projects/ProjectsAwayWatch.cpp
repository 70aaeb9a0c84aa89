/*
 * Notices absences while an entry runs, from two sources: idle samples from the IdleService and
 * away changes from the SessionState. An absence is open while awaySince_ is set; returned()
 * closes it, moves presentSince_ to the return time and emits cameBack only when the absence
 * lasted at least threshold minutes. Nothing is sampled until watch() is called; stop() drops an
 * open absence without emitting. A threshold of 0 turns off both sources.
 */
#include "features/projects/ProjectsAwayWatch.h"

#include "features/projects/ProjectsReport.h"
#include "platform/SessionState.h"

#include <algorithm>

namespace vantrel {

ProjectsAwayWatch::ProjectsAwayWatch(Clock& clock, IdleService& idle, SessionState& session, QObject* parent)
    : QObject(parent), clock_(clock), idle_(idle), session_(session), presentSince_(clock.now())
{
    connect(&session, &SessionState::awayChanged, this, &ProjectsAwayWatch::sessionAwayChanged);
}

void ProjectsAwayWatch::setThreshold(int minutes)
{
    const bool wasOn = threshold_ > 0;
    threshold_ = minutes;
    // The listener is rebuilt only when the threshold moves between zero and non-zero while
    // watching; a change from 5 to 10 keeps the running listener.
    if (watching_ && wasOn != (minutes > 0))
        listenForIdle();
}

void ProjectsAwayWatch::watch()
{
    watching_ = true;
    listenForIdle();
}

void ProjectsAwayWatch::listenForIdle()
{
    // Sampling starts again from now, as the entry does; with no threshold
    // idle time is of no use.
    idleListener_.reset();
    if (threshold_ > 0)
        idleListener_ = idle_.listen({sampleInterval, 0, [this](const IdleService::Sample& s) { sample(s); }});
}

void ProjectsAwayWatch::stop()
{
    watching_ = false;
    idleListener_.reset();
    awaySince_.reset();
}

// Idle is sampled only while an entry runs.
void ProjectsAwayWatch::sample(const IdleService::Sample& sample)
{
    // While the session is away, the session handler owns the absence, so samples are ignored.
    if (!watching_ || threshold_ == 0 || session_.away())
        return;
    const QDateTime now = sample.at;
    const QDateTime lastInput = sample.lastInput();
    if (awaySince_) {
        // Input newer than the absence's start is the return; min keeps the return from lying
        // after the sample's own time.
        if (lastInput > *awaySince_)
            returned(std::min(lastInput, now));
        return;
    }
    // The absence begins at the last input but never before presentSince_. With threshold 5, last
    // input 10:00 and a sample at 10:05:10, 310 s ≥ 300, so the absence opens at 10:00.
    const QDateTime since = std::max(lastInput, presentSince_);
    if (projects::wholeSeconds(since, now) >= qint64(threshold_) * 60)
        awaySince_ = since;
}

void ProjectsAwayWatch::sessionAwayChanged(bool away)
{
    if (!watching_ || threshold_ == 0)
        return;
    if (away) {
        // An idle absence already open keeps its earlier start when the session goes away.
        if (!awaySince_)
            awaySince_ = clock_.now();
    } else if (awaySince_) {
        returned(clock_.now());
    }
}

void ProjectsAwayWatch::returned(const QDateTime& at)
{
    // Precondition: an absence is open; both callers check awaySince_ first. It is cleared before
    // cameBack is emitted, so a short session absence is closed silently.
    const QDateTime since = *std::exchange(awaySince_, std::nullopt);
    presentSince_ = at;
    if (projects::wholeSeconds(since, at) >= qint64(threshold_) * 60)
        Q_EMIT cameBack(since, at);
}

} // namespace vantrel
