// The cost of a running breathing session: CPU time and wake-ups of the
// process over 10 s of wall time with the engine idle, then with a session
// running (20 Hz tick, chimes queued on a silent output).
//
//   breathe_probe [seconds]

#include "MemoryDefaults.h"
#include "TestDatabase.h"
#include "features/breathe/BreatheEngine.h"
#include "platform/DayClock.h"
#include "platform/system/SystemClock.h"
#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

struct Usage {
    double cpuSeconds;
    long wakeups;
};

Usage usage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
            u.ru_nvcsw + u.ru_nivcsw};
}

Usage over(int seconds)
{
    const Usage before = usage();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Usage after = usage();
    return {after.cpuSeconds - before.cpuSeconds, after.wakeups - before.wakeups};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    vantrel::SystemLog::Capture quiet;
    QTemporaryDir dir;
    vantrel::SystemClock clock;
    vantrel::test::MemoryDefaults defaults;
    vantrel::NoAudioOutput audio;
    auto db = vantrel::test::openDatabase(dir.path(), clock);
    vantrel::DayClock day(clock);
    vantrel::BreatheEngine engine(*db, defaults, clock, day, audio, {});

    const Usage idle = over(seconds);
    engine.start(QStringLiteral("box"), 5);
    const Usage running = over(seconds);
    engine.finish();
    std::printf("idle engine:     %.3f s CPU (%.2f%%), %ld wake-ups in %d s\n", idle.cpuSeconds,
                100 * idle.cpuSeconds / seconds, idle.wakeups, seconds);
    std::printf("running session: %.3f s CPU (%.2f%%), %ld wake-ups in %d s, %.1f s breathed\n", running.cpuSeconds,
                100 * running.cpuSeconds / seconds, running.wakeups, seconds, engine.elapsed());
    return 0;
}
