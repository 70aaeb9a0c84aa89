/*
 * Rate-limits and queues incoming bus calls. admit checks the queue length before take spends one
 * of the caller's tokens. enqueue appends a call and starts the zero-interval timer. runSome then
 * drains calls in order until the time budget runs out, replying through answer, and stops the
 * timer once nothing waits. Buckets persist per caller between calls.
 */
#include "app/BusCallGate.h"

#include <algorithm>

namespace vantrel {

BusCallGate::BusCallGate(Limits limits, QObject* parent) : QObject(parent), limits_(limits)
{
    // A zero timer fires once per turn of the event loop, after what is
    // pending there.
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &BusCallGate::runSome);
}

bool BusCallGate::take(const QString& caller, Clock::time_point now)
{
    const auto refill = [&](Bucket& b) {
        const double seconds = std::chrono::duration<double>(now - b.at).count();
        // Example with the defaults: a bucket at 0 tokens checked 0.5 s later gains 0.5 × 50 = 25
        // tokens. A clock that went backwards adds nothing, and the total is capped at burst.
        b.tokens = std::min(limits_.burst, b.tokens + std::max(0.0, seconds) * limits_.perSecond);
        b.at = now;
    };
    // Unique names are never reused: forget callers whose bucket is full again.
    if (buckets_.size() > 1000)
        std::erase_if(buckets_, [&](const auto& entry) {
            // A copy is refilled, so the buckets that are kept are left exactly as they were.
            Bucket b = entry.second;
            refill(b);
            return b.tokens >= limits_.burst;
        });
    // A new caller starts full, so its first call leaves burst − 1 tokens, 99 by default.
    auto [it, fresh] = buckets_.try_emplace(caller, Bucket{limits_.burst, now});
    Bucket& bucket = it->second;
    if (!fresh)
        refill(bucket);
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

bool BusCallGate::admit(const QString& caller, Clock::time_point now)
{
    // Short-circuits: a full queue refuses without spending the caller's token.
    return int(waiting_.size()) < limits_.maxWaiting && take(caller, now);
}

void BusCallGate::enqueue(const QDBusMessage& call, const QDBusConnection& connection, Work work)
{
    waiting_.push_back({call, connection, std::move(work)});
    if (!turn_.isActive())
        turn_.start();
}

void BusCallGate::answer(const Waiting& w, const Reply& reply)
{
    if (!reply.errorName.isEmpty())
        w.connection.send(w.call.createErrorReply(reply.errorName, reply.errorMessage));
    else if (reply.value)
        w.connection.send(w.call.createReply(*reply.value));
    else
        w.connection.send(w.call.createReply());
}

void BusCallGate::runSome()
{
    const auto until = Clock::now() + limits_.budget;
    // The budget is checked after each call, so at least one waiting call runs even when the
    // budget is already spent.
    do {
        if (waiting_.empty())
            break;
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        answer(next, next.work());
    } while (Clock::now() < until);
    // While calls remain, the timer keeps firing on later turns.
    if (waiting_.empty())
        turn_.stop();
}

} // namespace vantrel
