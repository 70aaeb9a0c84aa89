#include "platform/DayClock.h"

#include <QPointer>

namespace vantrel {

DayClock::DayClock(Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), today_(clock.now().toLocalTime().date())
{
    armForMidnight();
}

void DayClock::recheck()
{
    const QDate day = clock_.now().toLocalTime().date();
    // Re-armed every time: after a jump the next midnight is somewhere else,
    // and a timer that fired a little early finds the same day.
    armForMidnight();
    if (day == today_)
        return;
    today_ = day;
    Q_EMIT dayChanged();
}

void DayClock::armForMidnight()
{
    const QDateTime now = clock_.now();
    // The first instant of tomorrow, also where a clock change skips midnight.
    const QDateTime next = now.toLocalTime().date().addDays(1).startOfDay(Qt::LocalTime);
    QPointer<DayClock> self(this);
    midnight_ = clock_.after(Clock::Duration(std::max<qint64>(0, now.msecsTo(next))), [self] {
        if (self)
            self->recheck();
    });
}

} // namespace vantrel
