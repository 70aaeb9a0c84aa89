#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vantrel::test {

// A clock that only moves when told to. advance() runs every item that falls
// due on the way, in time order (ties in the order they were scheduled), with
// now() set to each item's due time while it runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC));

    QDateTime now() const override { return state_->now; }
    TimerHandle after(Duration delay, std::function<void()> fn) override;
    TimerHandle every(Duration interval, std::function<void()> fn) override;

    void advance(Duration by);
    void advanceSeconds(double seconds);
    // The machine sleeps: time moves on by `by` and whatever fell due meanwhile
    // runs once, late, on waking, as a real timer does after a suspend.
    // awake() stands still meanwhile.
    void sleep(Duration by);
    // The machine is too busy to run anything for `by`, awake all the while:
    // what fell due runs once, late.
    void stall(Duration by);
    // Time since the start less the time slept.
    Duration awake() const override;
    void setNow(const QDateTime& instant) { state_->now = instant.toUTC(); }
    // Items still scheduled.
    std::size_t pending() const { return state_->items.size(); }

private:
    struct Item {
        QDateTime due;
        Duration interval{0};
        bool repeating = false;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct State {
        QDateTime now;
        QDateTime start;
        Duration slept{0};
        std::uint64_t nextId = 1;
        std::map<std::uint64_t, Item> items;
    };
    TimerHandle schedule(Duration delay, bool repeating, std::function<void()> fn);

    std::shared_ptr<State> state_;
};

} // namespace vantrel::test
