#include "features/projects/ProjectsAwayWatch.h"

#include "features/projects/ProjectsReport.h"
#include "platform/IdleMonitor.h"
#include "platform/SessionState.h"

#include <QPointer>

#include <algorithm>

namespace vantrel {

ProjectsAwayWatch::ProjectsAwayWatch(Clock& clock, IdleMonitor& idle, SessionState& session, QObject* parent)
    : QObject(parent), clock_(clock), idle_(idle), session_(session), presentSince_(clock.now())
{
    connect(&session, &SessionState::awayChanged, this, &ProjectsAwayWatch::sessionAwayChanged);
}

void ProjectsAwayWatch::watch()
{
    watching_ = true;
    QPointer<ProjectsAwayWatch> self(this);
    sampler_ = clock_.every(sampleInterval, [self] {
        if (self)
            self->sample();
    });
}

void ProjectsAwayWatch::stop()
{
    watching_ = false;
    sampler_.reset();
    awaySince_.reset();
}

// Idle is sampled only while an entry runs.
void ProjectsAwayWatch::sample()
{
    if (!watching_ || threshold_ == 0 || session_.away())
        return;
    const QDateTime now = clock_.now();
    const QDateTime lastInput = now.addMSecs(-static_cast<qint64>(idle_.secondsSinceLastInput() * 1000));
    if (awaySince_) {
        if (lastInput > *awaySince_)
            returned(std::min(lastInput, now));
        return;
    }
    const QDateTime since = std::max(lastInput, presentSince_);
    if (projects::wholeSeconds(since, now) >= qint64(threshold_) * 60)
        awaySince_ = since;
}

void ProjectsAwayWatch::sessionAwayChanged(bool away)
{
    if (!watching_ || threshold_ == 0)
        return;
    if (away) {
        if (!awaySince_)
            awaySince_ = clock_.now();
    } else if (awaySince_) {
        returned(clock_.now());
    }
}

void ProjectsAwayWatch::returned(const QDateTime& at)
{
    const QDateTime since = *std::exchange(awaySince_, std::nullopt);
    presentSince_ = at;
    if (projects::wholeSeconds(since, at) >= qint64(threshold_) * 60)
        Q_EMIT cameBack(since, at);
}

} // namespace vantrel
