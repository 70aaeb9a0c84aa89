/*
 * Gives wall-clock time in UTC, milliseconds from CLOCK_MONOTONIC, and one-shot or repeating
 * callbacks. Each callback is driven by its own unparented QTimer on the calling thread. The
 * returned TimerHandle stops the timer and schedules its deletion. A one-shot timer deletes itself
 * after it fires.
 */
#include "platform/system/SystemClock.h"

#include <QPointer>
#include <QTimer>

#include <time.h>

namespace vantrel {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

Clock::Duration SystemClock::awake() const
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // For 5 s and 250,000,000 ns this gives 5250 ms, with any sub-millisecond part dropped.
    return Duration(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000);
}

TimerHandle SystemClock::after(Duration delay, std::function<void()> fn)
{
    return start(delay, false, std::move(fn));
}

TimerHandle SystemClock::every(Duration interval, std::function<void()> fn)
{
    return start(interval, true, std::move(fn));
}

TimerHandle SystemClock::start(Duration interval, bool repeating, std::function<void()> fn)
{
    auto* timer = new QTimer;
    timer->setSingleShot(!repeating);
    // Delays under two seconds get PreciseTimer. Longer ones may be moved a little so wakeups can
    // be grouped.
    timer->setTimerType(interval < std::chrono::seconds(2) ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer->setInterval(interval);
    // The timer is the connection's context, so the callback runs in the thread that owns the
    // timer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, repeating, fn = std::move(fn)] {
        // The callback may cancel its own handle, which only schedules the
        // deletion, so the timer outlives this call.
        if (!repeating)
            timer->deleteLater();
        fn();
    });
    timer->start();
    // The QPointer turns to null once a fired one-shot timer is deleted, so a later cancel does
    // nothing.
    QPointer<QTimer> guard(timer);
    return TimerHandle([guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}

} // namespace vantrel
