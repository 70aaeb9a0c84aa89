#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace vantrel {

// Calls from other programs, taken in turn so that a flood of them cannot
// hold the event loop. Each caller (by its unique bus name) may make
// `burst` calls at once and `perSecond` after that (a token bucket); past
// that, or while `maxWaiting` calls wait, a call is refused at once with
// `tooManyRequests`. Admitted calls wait in order and run a few per turn
// of the event loop, for at most `budget` of work (always at least one),
// so input, painting and timers run in between.
class BusCallGate : public QObject {
    Q_OBJECT

public:
    static constexpr const char* tooManyRequests = "org.vantrel.Vantrel.Error.TooManyRequests";

    struct Limits {
        double burst = 100;
        double perSecond = 50;
        int maxWaiting = 500;
        std::chrono::milliseconds budget{10};
    };
    // What a call answers: a value, none for a method without one, or a
    // D-Bus error.
    struct Reply {
        std::optional<QVariant> value;
        QString errorName;
        QString errorMessage;
    };
    using Work = std::function<Reply()>;
    using Clock = std::chrono::steady_clock;

    explicit BusCallGate(Limits limits, QObject* parent = nullptr);
    BusCallGate() : BusCallGate(Limits{}) {}

    // Whether `caller` may make one more call now; takes it from its bucket.
    bool take(const QString& caller, Clock::time_point now = Clock::now());

    // Whether `caller` may make one more call now: a token from its bucket,
    // while fewer than maxWaiting calls wait.
    bool admit(const QString& caller, Clock::time_point now = Clock::now());

    // Answers `call` with `work`'s reply once its turn comes. The caller
    // must have asked for a delayed reply (QDBusContext::setDelayedReply).
    void enqueue(const QDBusMessage& call, const QDBusConnection& connection, Work work);

    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };
    struct Waiting {
        QDBusMessage call;
        QDBusConnection connection;
        Work work;
    };
    void runSome();
    static void answer(const Waiting& w, const Reply& reply);

    Limits limits_;
    std::map<QString, Bucket> buckets_;
    std::deque<Waiting> waiting_;
    QTimer turn_;
};

} // namespace vantrel
