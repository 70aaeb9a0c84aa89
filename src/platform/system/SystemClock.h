#pragma once

#include "platform/Clock.h"

namespace vantrel {

// Wall-clock time and QTimer-based work on the thread that schedules it
// (the main thread in this program).
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    TimerHandle after(Duration delay, std::function<void()> fn) override;
    TimerHandle every(Duration interval, std::function<void()> fn) override;
    // CLOCK_MONOTONIC, which stands still while the machine is suspended.
    Duration awake() const override;

private:
    TimerHandle start(Duration interval, bool repeating, std::function<void()> fn);
};

} // namespace vantrel
