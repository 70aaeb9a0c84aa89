/*
 * Shares idle samples among listeners through a Core, which the service owns by a shared pointer
 * and each Listener holds weakly. listen adds an entry and re-times the single timer to the finest
 * interval asked for, never finer than sharedFor. Each tick reads the monitor once, keeps the
 * sample as last, and hands it to every entry; deliver turns threshold crossings into idleStarted
 * or idleEnded. Resetting a Listener removes its entry and re-times, stopping the timer when none
 * remain.
 */
#include "feature/IdleService.h"

#include "platform/IdleMonitor.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vantrel {

// What the service and its listeners share; listeners hold it weakly, so
// one that outlives the service lets go of nothing.
class IdleService::Core {
public:
    struct Entry {
        std::uint64_t id = 0;
        Listening listening;
        bool idle = false;
        bool gone = false;
    };

    Core(Clock& clock, IdleMonitor& monitor) : clock(clock), monitor(monitor) {}

    // Clamped at zero, so a negative reading from the monitor never reaches a listener.
    Sample take() { return Sample{clock.now(), std::max(0.0, monitor.secondsSinceLastInput())}; }

    // The timer's last sample when it is this recent, else a new one. What
    // is asked is not kept: asking twice reads the monitor twice.
    Sample now()
    {
        const QDateTime at = clock.now();
        // The timer's last sample is reused only if it is not later than now and is under
        // sharedFor old. A tick at 12:00:00.000 answers a call at 12:00:00.700, but not one at
        // 12:00:01.000.
        if (last && last->at <= at && last->at.msecsTo(at) < sharedFor.count())
            return *last;
        return take();
    }

    Entry* find(std::uint64_t id) const
    {
        const auto it = std::find_if(entries.cbegin(), entries.cend(), [id](const auto& e) { return e->id == id; });
        return it == entries.cend() ? nullptr : it->get();
    }

    void remove(std::uint64_t id)
    {
        const auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries.end())
            return;
        (*it)->gone = true; // a sample being handed round skips it
        entries.erase(it);
        retime();
    }

    // Starts, stops or re-times the timer for the listeners there are.
    void retime()
    {
        if (entries.empty()) {
            timer.reset();
            interval = Clock::Duration{0};
            return;
        }
        const auto finest = std::min_element(entries.cbegin(), entries.cend(), [](const auto& a, const auto& b) {
            return a->listening.interval < b->listening.interval;
        });
        // Listeners asking for 200 ms and 5 s together get a 1000 ms timer, because sharedFor is
        // the floor.
        const Clock::Duration wanted = std::max((*finest)->listening.interval, sharedFor);
        // The timer is only remade when the interval changes, so adding a coarser listener leaves
        // the running timer untouched.
        if (timer && wanted == interval)
            return;
        interval = wanted;
        timer = clock.every(interval, [this] { tick(); });
    }

    void tick()
    {
        const Sample sample = take();
        last = sample;
        // Listeners may come and go while they hear it.
        const auto listeners = entries;
        for (const auto& entry : listeners)
            if (!entry->gone)
                deliver(*entry, sample);
    }

    static void deliver(Entry& entry, const Sample& sample)
    {
        const Listening& l = entry.listening;
        // A threshold of 0 skips crossings entirely. Since idle starts false, the first sample at
        // or past the threshold fires idleStarted.
        if (l.threshold > 0) {
            const bool idle = sample.seconds >= l.threshold;
            if (idle != entry.idle) {
                entry.idle = idle;
                if (idle && l.idleStarted)
                    l.idleStarted(sample.lastInput());
                else if (!idle && l.idleEnded)
                    l.idleEnded(sample.at);
            }
        }
        // Checked again because idleStarted or idleEnded may have just reset this listener.
        if (!entry.gone && l.sampled)
            l.sampled(sample);
    }

    Clock& clock;
    IdleMonitor& monitor;
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    std::optional<Sample> last;
    Clock::Duration interval{0};
    TimerHandle timer;
};

IdleService::Listener& IdleService::Listener::operator=(Listener&& other) noexcept
{
    if (this != &other) {
        reset();
        core_ = std::move(other.core_);
        // The moved-from listener keeps id 0 and an empty core, so its own reset does nothing.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void IdleService::Listener::reset() noexcept
{
    if (const auto core = std::exchange(core_, {}).lock())
        core->remove(id_);
}

bool IdleService::Listener::idle() const
{
    const auto core = core_.lock();
    const Core::Entry* entry = core ? core->find(id_) : nullptr;
    return entry && entry->idle;
}

void IdleService::Listener::forgetIdle()
{
    const auto core = core_.lock();
    if (Core::Entry* entry = core ? core->find(id_) : nullptr)
        entry->idle = false;
}

IdleService::IdleService(Clock& clock, IdleMonitor& monitor) : core_(std::make_shared<Core>(clock, monitor)) {}

IdleService::~IdleService()
{
    // The timer stops before the core goes away. Listeners still holding the core weakly then find
    // it expired, and do nothing.
    core_->timer.reset();
}

IdleService::Sample IdleService::now()
{
    return core_->now();
}

IdleService::Listener IdleService::listen(Listening listening)
{
    auto entry = std::make_shared<Core::Entry>();
    // Ids start at 1 and only grow, so no entry is ever id 0.
    entry->id = core_->nextId++;
    entry->listening = std::move(listening);
    core_->entries.push_back(entry);
    core_->retime();
    return Listener(core_, entry->id);
}

bool IdleService::sampling() const
{
    return static_cast<bool>(core_->timer);
}

Clock::Duration IdleService::samplingInterval() const
{
    return core_->interval;
}

} // namespace vantrel
