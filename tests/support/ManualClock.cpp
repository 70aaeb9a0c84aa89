/*
 * A fake Clock whose time and timers live in one shared State. Timers are entries in an id-keyed
 * map that advance(), stall() and sleep() run synchronously on the caller's thread. Each
 * TimerHandle holds only a weak pointer to the State, so cancelling after the clock is gone does
 * nothing.
 */
#include "ManualClock.h"

#include <cmath>

namespace vantrel::test {

ManualClock::ManualClock(QDateTime start) : state_(std::make_shared<State>())
{
    state_->now = start.toUTC();
    state_->start = state_->now;
}

Clock::Duration ManualClock::awake() const
{
    // Example: start 14:00, now 14:10, slept 3 min gives 7 min awake.
    return Duration(state_->start.msecsTo(state_->now)) - state_->slept;
}

TimerHandle ManualClock::after(Duration delay, std::function<void()> fn)
{
    return schedule(delay, false, std::move(fn));
}

TimerHandle ManualClock::every(Duration interval, std::function<void()> fn)
{
    return schedule(interval, true, std::move(fn));
}

TimerHandle ManualClock::schedule(Duration delay, bool repeating, std::function<void()> fn)
{
    const auto id = state_->nextId++;
    state_->items.emplace(id, Item{state_->now.addMSecs(delay.count()), delay, repeating,
                                   std::make_shared<std::function<void()>>(std::move(fn))});
    std::weak_ptr<State> weak = state_;
    return TimerHandle([weak, id] {
        if (auto state = weak.lock())
            state->items.erase(id);
    });
}

void ManualClock::advance(Duration by)
{
    const QDateTime target = state_->now.addMSecs(by.count());
    // The scan restarts after every callback, because a callback may add or cancel items.
    for (;;) {
        // Earliest due item; the map is ordered by id, so ties keep scheduling order.
        auto next = state_->items.end();
        for (auto it = state_->items.begin(); it != state_->items.end(); ++it) {
            if (it->second.due <= target && (next == state_->items.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == state_->items.end())
            break;
        state_->now = next->second.due;
        auto fn = next->second.fn;
        // A repeating item with a zero interval would fall due again at the same instant forever,
        // so it is dropped after one run.
        if (next->second.repeating && next->second.interval.count() > 0)
            next->second.due = next->second.due.addMSecs(next->second.interval.count());
        else
            state_->items.erase(next);
        (*fn)();
    }
    state_->now = target;
}

void ManualClock::sleep(Duration by)
{
    state_->slept += by;
    stall(by);
}

void ManualClock::stall(Duration by)
{
    const QDateTime waking = state_->now.addMSecs(by.count());
    // Items due before waking are moved to waking, so missed periods collapse into one run.
    // Example: every(1 s) from t=0, then stall(5 s): it runs at 5 s and is next due at 6 s, past
    // the target.
    for (auto& [id, item] : state_->items)
        if (item.due < waking)
            item.due = waking;
    advance(by);
}

void ManualClock::advanceSeconds(double seconds)
{
    // Rounded to the nearest millisecond: 0.0015 s gives 2 ms.
    advance(Duration(std::llround(seconds * 1000.0)));
}

} // namespace vantrel::test
