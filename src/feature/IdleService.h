#pragma once

#include "platform/Clock.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantrel {

class IdleMonitor;

// How long the person has been away from the keyboard and pointer, for all
// the tools at once. One timer reads the monitor, at the shortest interval
// any listener asked for and only while one listens, and every listener
// hears the same sample; a tool that only needs to know now and then asks.
// Reading the monitor can block (a bus call), so a sample is shared rather
// than taken once per tool.
class IdleService {
public:
    struct Sample {
        QDateTime at;
        double seconds = 0; // since the last input; never negative
        QDateTime lastInput() const { return at.addMSecs(-qint64(seconds * 1000)); }
    };

    struct Listening {
        // How often this listener needs a sample; it may get them more often.
        Clock::Duration interval{0};
        // Seconds without input that count as idle for this listener; 0
        // leaves out idleStarted and idleEnded.
        double threshold = 0;
        // Every sample, after any idleStarted or idleEnded it led to.
        std::function<void(const Sample&)> sampled = {};
        // The first sample past the threshold, with the moment of the last input.
        std::function<void(const QDateTime& lastInput)> idleStarted = {};
        // The first sample under the threshold after idleStarted.
        std::function<void(const QDateTime& at)> idleEnded = {};
    };

    class Core;

    // Ends the listening when reset or destroyed, before or after the service.
    class Listener {
    public:
        Listener() = default;
        Listener(Listener&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
        Listener& operator=(Listener&& other) noexcept;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener() { reset(); }

        void reset() noexcept;
        // Whether the listener's last sample was past its threshold.
        bool idle() const;
        // Hears idleStarted again at the next sample past the threshold, as
        // a listener that has just begun does (timing that started afresh).
        void forgetIdle();

    private:
        friend class IdleService;
        Listener(std::weak_ptr<Core> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
        std::weak_ptr<Core> core_;
        std::uint64_t id_ = 0;
    };

    // A sample of the timer's this recent is what anyone asking now is told.
    static constexpr Clock::Duration sharedFor{1'000};

    IdleService(Clock& clock, IdleMonitor& monitor);
    ~IdleService();
    IdleService(const IdleService&) = delete;
    IdleService& operator=(const IdleService&) = delete;

    // Now: the timer's sample when it ran at this moment, else a new one.
    Sample now();
    double secondsSinceLastInput() { return now().seconds; }

    [[nodiscard]] Listener listen(Listening listening);

    // Whether the timer runs, and how often.
    bool sampling() const;
    Clock::Duration samplingInterval() const;

private:
    std::shared_ptr<Core> core_;
};

} // namespace vantrel
