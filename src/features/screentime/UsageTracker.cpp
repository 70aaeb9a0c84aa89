/*
 * Times which application is in front and records each finished stretch as an appUsage row through
 * StoreWrites. A stretch opens in begin and closes in end, which records its whole seconds.
 * Application switches, lock or sleep, the start of idle time and long checkpoints all go through
 * this pair, so current_ holds at most one open stretch. Nothing is timed until start connects the
 * workspace, session and idle events, and live exposes the open stretch to the store.
 */
#include "features/screentime/UsageTracker.h"

#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <algorithm>

namespace vantrel {

UsageTracker::UsageTracker(Database& db, Clock& clock, Workspace& workspace, IdleService& idle, SessionState& session,
                           QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock),
      writes_(db, clock, QStringLiteral("Screen time"), std::move(setAsideFolders)), workspace_(workspace),
      idle_(idle), session_(session)
{
    // Each stretch record is a JSON object with these five keys, written by this insert; the kind
    // is added before restore() is called.
    writes_.addKind(QString::fromLatin1(stretchRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the screen time")),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        SQLite::Statement insert(c, "INSERT INTO appUsage (bundleID, appName, startedAt, endedAt, "
                                                    "seconds) VALUES (?, ?, ?, ?, ?)");
                        bindAll(insert, {v.value(QStringLiteral("bundleID")).toString(),
                                         v.value(QStringLiteral("name")).toString(),
                                         recordTime(v.value(QStringLiteral("startedAt"))),
                                         recordTime(v.value(QStringLiteral("endedAt"))),
                                         v.value(QStringLiteral("seconds")).toInteger()});
                        insert.exec();
                    });
    writes_.restore();
}

void UsageTracker::start()
{
    // A second call does nothing, so the signals are never connected twice.
    if (std::exchange(started_, true))
        return;
    connect(&workspace_, &Workspace::applicationActivated, this, &UsageTracker::appActivated);
    // Asleep or locked counts as one absence: waking behind a lock screen
    // does not start timing.
    connect(&session_, &SessionState::awayChanged, this, [this](bool away) { away ? pause() : resume(); });
    // Timing begins right away only when the session is not away.
    if (!session_.away())
        begin(workspace_.frontmostApplication());
    idleListener_ = idle_.listen({housekeepingInterval, idleThreshold,
                                  [this](const IdleService::Sample& sample) { checkpoint(sample); },
                                  [this](const QDateTime& lastInput) { idleStarted(lastInput); },
                                  [this](const QDateTime&) { idleEnded(); }});
}

void UsageTracker::begin(const std::optional<RunningApplication>& application)
{
    // Nothing is timed for a missing application, one without an identifier, or one marked own. In
    // those cases current_ is left as it was.
    if (!application || application->identifier.isEmpty() || application->own)
        return;
    const QString name = application->name.isEmpty() ? application->identifier : application->name;
    current_ = Stretch{application->identifier, name, clock_.now()};
}

void UsageTracker::end(const QDateTime& at)
{
    if (!current_)
        return;
    // The stretch is cleared first, so even one that is too short to record is closed.
    const Stretch stretch = *std::exchange(current_, std::nullopt);
    // For example, a stretch of 999 ms gives 0 and is dropped, while one of 61.8 s records 61.
    const qint64 seconds = stretch.start.msecsTo(at) / 1000; // whole seconds, truncated
    if (seconds <= 0)
        return;
    writes_.record(QString::fromLatin1(stretchRecord), {{QStringLiteral("bundleID"), stretch.bundleID},
                                                        {QStringLiteral("name"), stretch.name},
                                                        {QStringLiteral("startedAt"), recordTime(stretch.start)},
                                                        {QStringLiteral("endedAt"), recordTime(at)},
                                                        {QStringLiteral("seconds"), seconds}});
}

std::optional<UsageTracker::Live> UsageTracker::live() const
{
    if (!current_)
        return std::nullopt;
    // The value is clamped at 0 in case the clock reads earlier than the start.
    return Live{current_->bundleID, current_->name, std::max<qint64>(0, current_->start.msecsTo(clock_.now()) / 1000)};
}

void UsageTracker::appActivated(const RunningApplication& application)
{
    // Whatever shows while the screen is locked is not the person's use.
    if (session_.away())
        return;
    // The old stretch is closed before the new one opens, so stretches never overlap.
    end(clock_.now());
    begin(application);
}

void UsageTracker::pause()
{
    end(clock_.now());
}

void UsageTracker::resume()
{
    // Timing starts afresh: idle time from before counts only once it is
    // seen again.
    idleListener_.forgetIdle();
    // Timing resumes with whatever application is now in front.
    begin(workspace_.frontmostApplication());
}

void UsageTracker::idleStarted(const QDateTime& lastInput)
{
    // The stretch ends at the last input: idle time is not counted.
    end(lastInput);
}

void UsageTracker::idleEnded()
{
    // When idle time ends while the session is away, nothing starts; resume begins timing later
    // instead.
    if (!session_.away())
        begin(workspace_.frontmostApplication());
}

void UsageTracker::checkpoint(const IdleService::Sample& sample)
{
    // A long stretch is split once checkpointEvery seconds have passed, so it is written in pieces
    // instead of only at its end.
    if (pausedForIdle() || !current_ || current_->start.msecsTo(sample.at) < qint64(checkpointEvery * 1000))
        return;
    // Cut at the last input rather than now, so that the first minutes
    // of an idle stretch are not written before the idle rule sees them.
    const QDateTime cut = std::max(current_->start, sample.lastInput());
    // end clears current_, so the same application continues from a copy whose start is the cut.
    Stretch next = *current_;
    next.start = cut;
    end(cut);
    current_ = std::move(next);
}

} // namespace vantrel
