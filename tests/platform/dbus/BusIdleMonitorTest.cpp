/*
 * Checks both bus idle monitors, one Desktop row at a time, against an idle service the test
 * serves on a private bus through a ServingPeer. Each row pairs a bus name and object path with
 * factories for the matching service and monitor, so one test body covers both desktops. The
 * service's milliseconds field sets what it answers, and hold() and release() make it slow. The
 * tests show that the monitor reports seconds, counts a missing or slow service as zero idle, and
 * logs the loss and return of the service once each.
 */
#include "PrivateBus.h"
#include "platform/dbus/BusIdleMonitor.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

using vantrel::BusIdleMonitor;
using vantrel::test::PrivateBus;
using vantrel::test::ServingPeer;

// Mutter's idle monitor and Plasma's screen saver as the test plays them:
// each answers with the idle time it is given, in milliseconds as both do,
// only once released when told to hold its answers.
namespace {

// The test thread sets these fields while the serving side reads them, so the counters are atomic
// and the held flag is guarded by the mutex.
class IdleService : public QObject {
    Q_OBJECT

public:
    std::atomic<qulonglong> milliseconds{0};
    // Answers given so far.
    std::atomic<int> answers{0};

    // While held, each answer waits until release() (or 10 s at most).
    void hold()
    {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        // Notifying after the lock is dropped lets a waiting answer() take the mutex at once; its
        // predicate rechecks held_, so a spurious wakeup cannot let it through early.
        released_.notify_all();
    }

protected:
    qulonglong answer()
    {
        std::unique_lock lock(mutex_);
        // Returns at once when not held; otherwise the wait ends after 10 s even if release()
        // never comes. answers is counted only after the wait, so it counts finished answers,
        // which the slow-service test reads as zero while held.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return !held_; });
        ++answers;
        return milliseconds;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
};

class MutterService final : public IdleService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

public Q_SLOTS:
    qulonglong GetIdletime() { return answer(); }
};

class KdeScreenSaver final : public IdleService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public Q_SLOTS:
    // Cut to uint, as this interface answers; the values the tests use fit.
    uint GetSessionIdleTime() { return uint(answer()); }
};

struct Desktop {
    const char* name;
    const char* service;
    const char* path;
    std::function<IdleService*()> makeService;
    std::function<std::unique_ptr<BusIdleMonitor>(QDBusConnection)> makeMonitor;

    // Lets gtest print a parameter by its desktop name rather than as raw bytes.
    friend void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
};

const Desktop desktops[] = {
    {"GNOME", "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", [] { return new MutterService; },
     [](QDBusConnection bus) { return std::make_unique<vantrel::MutterIdleMonitor>(bus); }},
    {"KDE", "org.freedesktop.ScreenSaver", "/ScreenSaver", [] { return new KdeScreenSaver; },
     [](QDBusConnection bus) { return std::make_unique<vantrel::KdeIdleMonitor>(bus); }},
};

class BusIdleMonitorTest : public testing::TestWithParam<Desktop> {
protected:
    // The bus member is built before SetUp, so a daemon that failed to start stops the test here.
    void SetUp() override { ASSERT_TRUE(bus.running()) << "dbus-daemon did not start"; }
    PrivateBus bus;
};

TEST_P(BusIdleMonitorTest, AnswersInSecondsAndNoneWithoutTheServiceWhichIsLoggedOnce)
{
    const Desktop& desktop = GetParam();
    // The monitor exists before any service, so its first calls meet an empty bus.
    auto monitor = desktop.makeMonitor(bus.connect());
    // Made after the monitor, so only lines logged by the calls below are counted.
    vantrel::SystemLog::Capture log;

    // Not on the bus yet: taken to be active, said once.
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0);
    // A second miss must not log again: the filter below still finds one line.
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Idle time from %1 unavailable").arg(desktop.service)).size(), 1)
        << log.lines().join('\n').toStdString();

    ServingPeer peer(bus);
    IdleService* service = peer.serve(desktop.makeService(), desktop.path, desktop.service);
    ASSERT_TRUE(service);
    // 754'250 ms is 754.25 s, exact in a double, so the comparison can be exact.
    service->milliseconds = 754'250;
    EXPECT_DOUBLE_EQ(monitor->secondsSinceLastInput(), 754.25);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Idle time from %1 answers again").arg(desktop.service)).size(), 1);
    // Back to zero after a large value: the monitor keeps no earlier reading.
    service->milliseconds = 0;
    EXPECT_EQ(monitor->secondsSinceLastInput(), 0);
}

TEST_P(BusIdleMonitorTest, ASlowServiceHoldsTheCallerOnlyBriefly)
{
    const Desktop& desktop = GetParam();
    ServingPeer peer(bus);
    IdleService* service = peer.serve(desktop.makeService(), desktop.path, desktop.service);
    ASSERT_TRUE(service);
    auto monitor = desktop.makeMonitor(bus.connect());
    service->milliseconds = 600'000;
    // Served and held before the monitor asks, so its first call meets a service that will not
    // answer in time.
    service->hold();
    vantrel::SystemLog::Capture log;

    EXPECT_EQ(monitor->secondsSinceLastInput(), 0);
    EXPECT_EQ(service->answers, 0) << "the caller waited for the slow answer";
    EXPECT_EQ(log.lines().filter(QStringLiteral("Idle time from %1 unavailable").arg(desktop.service)).size(), 1);

    // Lets the held answer finish; qWaitFor keeps running events while it polls the monitor for up
    // to 8 s.
    service->release();
    // The slow answer is still on its way; the next one is prompt.
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor->secondsSinceLastInput() == 600.0; }, 8000));
}

// The name generator gives each instance its desktop's name as a suffix.
INSTANTIATE_TEST_SUITE_P(Desktops, BusIdleMonitorTest, testing::ValuesIn(desktops),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "BusIdleMonitorTest.moc"
