/*
 * Plays desktop event sounds by name through libcanberra on a worker thread that is created at the
 * first play. play() maps a name to an event id and queues it under the worker's mutex. The thread
 * waits on the condition variable, takes the events one by one and plays them through a single
 * libcanberra context that it creates lazily and keeps. Destroying the worker sets stopping, wakes
 * the thread and joins it, and the thread drains whatever is queued before it leaves.
 */
#include "platform/audio/CanberraSound.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <canberra.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace vantrel {

namespace {

// The names the application uses, as freedesktop sound theme event ids.
const char* eventFor(const QString& name)
{
    // Only "Glass" has an event; any other name gets null, and play() ignores it.
    if (name == QLatin1String("Glass"))
        return "complete";
    return nullptr;
}

// SystemLog belongs to the main thread.
void logFromWorker(const QString& line)
{
    // Without a Qt application there is no event loop to queue onto, so the line is written from
    // the worker thread itself.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [line] { SystemLog::write(line); }, Qt::QueuedConnection);
    else
        SystemLog::write(line);
}

} // namespace

struct CanberraSound::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::string> events;
    bool stopping = false;
    // Declared last, so the mutex, condition variable and queue are constructed before the thread
    // starts running run().
    std::thread thread{[this] { run(); }};

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    void add(const char* event)
    {
        {
            std::lock_guard lock(mutex);
            events.emplace_back(event);
        }
        wake.notify_one();
    }

    void run()
    {
        ca_context* context = nullptr;
        bool reported = false;
        auto fail = [&reported](int code) {
            // A desktop without sound is normal: say so once, never again.
            if (!reported)
                logFromWorker(QStringLiteral("Sound unavailable: ") + QString::fromUtf8(ca_strerror(code)));
            reported = true;
        };
        for (;;) {
            std::string event;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !events.empty(); });
                // The queue can be empty here only when stopping is set, so queued events are
                // still played before the loop ends.
                if (events.empty())
                    break;
                event = std::move(events.front());
                events.pop_front();
            }
            if (!context) {
                int code = ca_context_create(&context);
                if (code == CA_SUCCESS)
                    code = ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Vantrel",
                                                   CA_PROP_APPLICATION_ID, "org.vantrel.Vantrel", nullptr);
                if (code != CA_SUCCESS) {
                    if (context)
                        ca_context_destroy(context);
                    context = nullptr;
                    fail(code);
                    // The context stays null, so the next event tries to create it again.
                    continue;
                }
            }
            // The device may come later (headphones, a sound server starting), so keep trying.
            const int code = ca_context_play(context, 0, CA_PROP_EVENT_ID, event.c_str(), nullptr);
            if (code != CA_SUCCESS)
                fail(code);
        }
        if (context)
            ca_context_destroy(context);
    }
};

CanberraSound::CanberraSound() = default;
CanberraSound::~CanberraSound() = default;

void CanberraSound::play(const QString& name)
{
    const char* event = eventFor(name);
    if (!event)
        return;
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    worker_->add(event);
}

} // namespace vantrel
