#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <utility>

namespace vantrel {

// A scheduled piece of work. Resetting or destroying the handle cancels it,
// so an owner that goes away never gets called back.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    TimerHandle(TimerHandle&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { reset(); }

    void reset() noexcept;
    // Forgets the work without cancelling it (a one-shot that is running now).
    void release() noexcept { cancel_ = {}; }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// The source of "now" and of delayed and repeating work. Everything below
// the application shell takes time from here, so tests can drive it.
class Clock {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;
    // The current instant, in UTC.
    virtual QDateTime now() const = 0;
    // Runs fn once, delay from now.
    [[nodiscard]] virtual TimerHandle after(Duration delay, std::function<void()> fn) = 0;
    // Runs fn every interval until the handle goes.
    [[nodiscard]] virtual TimerHandle every(Duration interval, std::function<void()> fn) = 0;
    // How long the machine has been running, not counting suspend; it never
    // jumps when the wall clock is set. The difference of two readings is
    // the time the machine was awake between them.
    virtual Duration awake() const = 0;
};

} // namespace vantrel
