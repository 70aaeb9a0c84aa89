/*
 * Checks the gate that limits bus calls in two ways. `take()` keeps a bucket per caller that
 * refills over time at the instants passed in. `admit()` refuses every caller while the shared
 * queue of waiting calls is at `maxWaiting`, and `enqueue()` adds to that queue.
 */
#include "app/BusCallGate.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace std::chrono_literals;
using vantrel::BusCallGate;

namespace {

TEST(BusCallGate, EachCallerHasABucketThatRefillsAtItsRate)
{
    BusCallGate gate({.burst = 3, .perSecond = 2, .maxWaiting = 10, .budget = 1ms});
    const auto start = BusCallGate::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(gate.take(":1.7", start)) << i;
    EXPECT_FALSE(gate.take(":1.7", start));
    EXPECT_TRUE(gate.take(":1.8", start)) << "another caller has a bucket of its own";
    // At 2 per second a token returns every 500 ms, so the empty bucket is still empty at 400 ms
    // and holds exactly one token at 500 ms.
    EXPECT_FALSE(gate.take(":1.7", start + 400ms));
    EXPECT_TRUE(gate.take(":1.7", start + 500ms));
    EXPECT_FALSE(gate.take(":1.7", start + 500ms));
    // A long rest fills the bucket, never past the burst.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(gate.take(":1.7", start + 1h)) << i;
    EXPECT_FALSE(gate.take(":1.7", start + 1h));
}

TEST(BusCallGate, NoCallerIsAdmittedWhileTheQueueIsFull)
{
    BusCallGate gate({.burst = 100, .perSecond = 100, .maxWaiting = 2, .budget = 1ms});
    const QDBusMessage call = QDBusMessage::createMethodCall(":1.9", "/x", "x.y", "Z");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(gate.admit(":1.9"));
        // Each queued call has an empty connection and a handler that returns an empty reply, so
        // only the count in the queue matters here.
        gate.enqueue(call, QDBusConnection(QString()), [] { return BusCallGate::Reply{}; });
    }
    EXPECT_FALSE(gate.admit(":1.10")) << "a fresh caller waits behind a full queue too";
    // Worked through at the next turns of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate.waiting() == 0; }, 5000));
    EXPECT_TRUE(gate.admit(":1.10"));
}

} // namespace
