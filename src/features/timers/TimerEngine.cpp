/*
 * Runs one timer, in pomodoro, countdown or stopwatch mode, through Idle, Running, Paused and
 * Finished, and counts time as elapsed_ (closed stretches) plus the open stretch from runStart_ to
 * the clock's now. A one-second ticker calls tick(), which refreshes the display and, in the timed
 * modes, calls finish() once fewer than one whole second remains. finish() queues a timerSession
 * row through writes_, chimes and posts a notification; in pomodoro mode it swaps focus and break
 * and keeps running. While the timer is running or paused, persist() saves a JSON record under
 * savedKey, and the constructor's restore() checks that record field by field before trusting it.
 * The setters emit their signals only when a value really changes.
 */
#include "features/timers/TimerEngine.h"

#include "platform/Defaults.h"
#include "platform/Notifier.h"
#include "platform/Sound.h"
#include "platform/SystemLog.h"
#include "shared/DurationText.h"
#include "shared/ShortText.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace vantrel {

namespace {

// Saved dates count seconds from the start of 2001, UTC.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Milliseconds from the reference date to t, as fractional seconds, so 2001-01-01 00:01:30 UTC
// gives 90.0 and earlier times give negative values.
double toReference(const QDateTime& t)
{
    return referenceDate.msecsTo(t) / 1000.0;
}

// Rounds to the nearest millisecond, so 90.0005 becomes 90001 ms.
QDateTime fromReference(double seconds)
{
    return referenceDate.addMSecs(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

// Returns the first value whose name equals raw exactly; matching is case-sensitive, so "paused"
// gives Paused and "Paused" gives nothing.
template <class E>
std::optional<E> parseRaw(const QString& raw, std::initializer_list<E> values, QString (*name)(E))
{
    for (E v : values)
        if (name(v) == raw)
            return v;
    return std::nullopt;
}

} // namespace

TimerEngine::TimerEngine(Database& db, Defaults& defaults, Clock& clock, Notifier& notifier, Sound& sound,
                         QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), defaults_(defaults), clock_(clock),
      writes_(db, clock, QStringLiteral("Timers"), std::move(setAsideFolders)), notifier_(notifier), sound_(sound),
      lapRows_([](const Lap& l) { return l.id; },
               {{"number", [](const Lap& l) { return QVariant(l.id); }},
                {"split", [](const Lap& l) { return QVariant(clockText(l.split)); }},
                {"total", [](const Lap& l) { return QVariant(clockText(l.total)); }}})
{
    // The keys read here must be the ones logSession records, because the lambda turns each queued
    // record into one timerSession insert.
    writes_.addKind(QString::fromLatin1(sessionRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the timer session")),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        SQLite::Statement insert(c, "INSERT INTO timerSession (mode, startedAt, endedAt, seconds, "
                                                    "label) VALUES (?, ?, ?, ?, ?)");
                        // The bind order follows the column list in the INSERT above.
                        bindAll(insert, {v.value(QStringLiteral("mode")).toString(),
                                         recordTime(v.value(QStringLiteral("startedAt"))),
                                         recordTime(v.value(QStringLiteral("endedAt"))),
                                         v.value(QStringLiteral("seconds")).toInteger(),
                                         v.value(QStringLiteral("label")).toString()});
                        insert.exec();
                    });
    writes_.restore();
    // When there is no saved record, or it is rejected, reset() leaves an idle timer for the
    // current mode and removes the saved key.
    if (!restore())
        reset();
}

QVariantMap TimerEngine::status() const
{
    // isBreak is true only in pomodoro mode, so a leftover break flag never shows under another
    // mode.
    return {{QStringLiteral("mode"), rawValue(mode_)},
            {QStringLiteral("state"), rawValue(state_)},
            {QStringLiteral("display"), display_},
            {QStringLiteral("label"), label_},
            {QStringLiteral("isBreak"), mode_ == Pomodoro && pomodoroIsBreak_}};
}

// These strings are what persist() saves and restore() parses; they also fill timerSession.mode,
// which pomodorosPerDay filters on 'pomodoro'.
QString TimerEngine::rawValue(Mode mode)
{
    switch (mode) {
    case Pomodoro: return QStringLiteral("pomodoro");
    case Countdown: return QStringLiteral("countdown");
    case Stopwatch: return QStringLiteral("stopwatch");
    }
    return {};
}

QString TimerEngine::rawValue(State state)
{
    switch (state) {
    case Idle: return QStringLiteral("idle");
    case Running: return QStringLiteral("running");
    case Paused: return QStringLiteral("paused");
    case Finished: return QStringLiteral("finished");
    }
    return {};
}

// --- observed state ---------------------------------------------------

void TimerEngine::setMode(Mode mode)
{
    // While the timer is active only mode_ changes; the target and display are rebuilt by reset()
    // only when it is inactive.
    if (std::exchange(mode_, mode) != mode)
        Q_EMIT modeChanged();
    if (!isActive())
        reset();
}

void TimerEngine::setLabel(const QString& label)
{
    // The time is stamped even when the text is unchanged, so retyping the same label restarts the
    // unusedLabelKept window.
    labelTypedAt_ = clock_.now();
    if (label_ != label) {
        label_ = label;
        Q_EMIT labelChanged();
    }
}

void TimerEngine::forgetUnusedLabel()
{
    if (state_ != Idle || label_.isEmpty() || !labelTypedAt_)
        return;
    // With unusedLabelKept at 10 minutes, a label typed at 10:00 is still kept at 10:09:59 and
    // cleared from 10:10:00.
    if (clock_.now() < labelTypedAt_->addMSecs(std::chrono::milliseconds(unusedLabelKept).count()))
        return;
    // setLabel stamps labelTypedAt_ again, so the stamp is cleared only after it.
    setLabel(QString());
    labelTypedAt_.reset();
}

void TimerEngine::setCountdownMinutes(int minutes)
{
    // Multiplying in qint64 keeps a large minute count from overflowing int.
    setCountdownLength(qint64(minutes) * 60);
}

void TimerEngine::setCountdownLength(qint64 seconds)
{
    // The presets are whole minutes; a length under two minutes counts as one.
    const int minutes = seconds < 120 ? 1 : static_cast<int>(std::min<qint64>(seconds / 60, INT_MAX));
    // Both exchanges run before the test, so both fields always update; one signal covers both
    // properties, e.g. 90 s stores minutes 1 and seconds 90, and 150 s stores 2 and 150.
    const bool changed = std::exchange(countdownSeconds_, seconds) != seconds;
    if (std::exchange(countdownMinutes_, minutes) != minutes || changed)
        Q_EMIT countdownMinutesChanged();
}

void TimerEngine::setState(State state)
{
    // progressChanged is also emitted here because a state change starts or stops the running
    // stretch that progress is measured from.
    if (std::exchange(state_, state) != state) {
        Q_EMIT stateChanged();
        Q_EMIT progressChanged();
    }
}

void TimerEngine::setDisplay(const QString& text)
{
    if (display_ != text) {
        display_ = text;
        Q_EMIT displayChanged();
    }
}

void TimerEngine::setPomodoroIsBreak(bool value)
{
    if (std::exchange(pomodoroIsBreak_, value) != value)
        Q_EMIT pomodoroIsBreakChanged();
}

void TimerEngine::setFinishedWhileAway(bool value)
{
    if (std::exchange(finishedWhileAway_, value) != value)
        Q_EMIT finishedWhileAwayChanged();
}

void TimerEngine::setLaps(std::vector<Lap> laps)
{
    laps_ = std::move(laps);
    // The model is given a copy; laps_ stays the list that lap() builds on.
    lapRows_.setRows(QList<Lap>(laps_.cbegin(), laps_.cend()));
}

std::optional<double> TimerEngine::progress() const
{
    // No value for a stopwatch or a target under one second; otherwise capped at 1, e.g. 750 of
    // 1500 seconds gives 0.5.
    if (mode_ == Stopwatch || targetSeconds_ < 1)
        return std::nullopt;
    return std::min(1.0, currentTotal() / static_cast<double>(targetSeconds_));
}

// --- time ---------------------------------------------------------------

double TimerEngine::currentTotal() const
{
    // A clock set back while running never makes the total go below what
    // was already counted.
    const double running = runStart_ ? std::max(0.0, runStart_->msecsTo(clock_.now()) / 1000.0) : 0.0;
    return elapsed_ + running;
}

qint64 TimerEngine::wholeTotal() const
{
    // Truncation drops the fraction, so 59.9 seconds counts as 59.
    return static_cast<qint64>(std::trunc(currentTotal()));
}

void TimerEngine::startTicker()
{
    // The QPointer becomes null if the engine is destroyed, so a late tick is skipped; each call
    // stores a new handle in ticker_.
    QPointer<TimerEngine> self(this);
    ticker_ = clock_.every(std::chrono::seconds(1), [self] {
        if (self)
            self->tick();
    });
}

void TimerEngine::notifyHook()
{
    Q_EMIT stateReported(state_);
}

void TimerEngine::tick()
{
    // With a target of 300 and 299.4 s counted, the whole total is 299 and 1 remains, showing
    // 00:01; at 300 s none remains and finish() runs, returning before progressChanged.
    const qint64 total = wholeTotal();
    if (mode_ == Stopwatch) {
        setDisplay(clockText(total));
    } else {
        const qint64 remaining = targetSeconds_ - total;
        setDisplay(clockText(std::max<qint64>(remaining, 0)));
        if (remaining < 1) {
            finish();
            return;
        }
    }
    Q_EMIT progressChanged();
}

// --- operations -----------------------------------------------------------

void TimerEngine::start()
{
    if (state_ == Running)
        return;
    // A paused timer resumes with its elapsed time and laps; only an idle or finished one begins a
    // new session.
    if (state_ == Idle || state_ == Finished) {
        elapsed_ = 0;
        setLaps({});
        lastLapTotal_ = 0;
        setFinishedWhileAway(false);
        sessionStart_ = clock_.now();
        if (state_ == Finished) {
            if (mode_ == Pomodoro) {
                // A block found finished after a restart may have been a
                // break; what starts now is a focus block, and is logged so.
                setPomodoroIsBreak(false);
                targetSeconds_ = focusSeconds;
            } else {
                // Again for as long as was last set, to the second.
                targetSeconds_ = countdownSeconds_;
            }
        }
        // Permission is asked for only on the first start of this engine.
        if (!std::exchange(askedForNotifications_, true))
            notifier_.requestPermission();
    }
    // runStart_ must be set before tick() so the total includes the new stretch, and persist()
    // comes last so the saved record says Running with a runStart.
    runStart_ = clock_.now();
    setState(Running);
    notifyHook();
    startTicker();
    tick();
    persist();
}

void TimerEngine::pause()
{
    if (state_ != Running)
        return;
    const QDateTime now = clock_.now();
    // value_or(now) adds nothing if no stretch was open.
    elapsed_ += std::max(0.0, runStart_.value_or(now).msecsTo(now) / 1000.0);
    runStart_.reset();
    ticker_.reset();
    setState(Paused);
    notifyHook();
    persist();
}

void TimerEngine::finishEarly()
{
    if (!isActive())
        return;
    // A paused timer has no open stretch; starting one at now lets finish() add zero seconds and
    // gives a pomodoro's next block a start.
    if (state_ == Paused)
        runStart_ = clock_.now();
    finish();
}

void TimerEngine::finish()
{
    ticker_.reset();
    // The row is written before the pomodoro phase flips, so it is labelled by the block that
    // ended and its seconds include the open stretch.
    logSession();
    sound_.play(QStringLiteral("Glass"));
    notify(mode_ == Pomodoro && !pomodoroIsBreak_);

    if (mode_ == Pomodoro) {
        // Pomodoro never stops: focus of 1500 s leads to a 300 s break and back, each with its own
        // sessionStart and so its own row; the state stays Running, so no stateReported follows.
        setPomodoroIsBreak(!pomodoroIsBreak_);
        if (pomodoroIsBreak_)
            Q_EMIT breakStarted();
        targetSeconds_ = pomodoroIsBreak_ ? breakSeconds : focusSeconds;
        elapsed_ = 0;
        sessionStart_ = runStart_ = clock_.now();
        setState(Running);
        startTicker();
        tick();
        persist();
        return;
    }

    // The open stretch is closed into elapsed_ so the finished stopwatch shows its full time.
    if (runStart_)
        elapsed_ += std::max(0.0, runStart_->msecsTo(clock_.now()) / 1000.0);
    runStart_.reset();
    setState(Finished);
    setDisplay(mode_ == Stopwatch ? clockText(static_cast<qint64>(std::trunc(elapsed_))) : QStringLiteral("00:00"));
    notifyHook();
    // A finished timer is not saved, so after a restart it comes back idle.
    defaults_.remove(QString::fromLatin1(savedKey));
}

void TimerEngine::reset()
{
    ticker_.reset();
    elapsed_ = 0;
    runStart_.reset();
    sessionStart_.reset();
    setLaps({});
    lastLapTotal_ = 0;
    setPomodoroIsBreak(false);
    setFinishedWhileAway(false);
    // A label belongs to the timer it was typed for; the next one starts
    // without it.
    setLabel(QString());
    labelTypedAt_.reset();
    // Pomodoro starts from a 1500 s focus block; countdown and stopwatch both take
    // countdownSeconds_, which progress() ignores for a stopwatch.
    targetSeconds_ = mode_ == Pomodoro ? focusSeconds : countdownSeconds_;
    setState(Idle);
    setDisplay(mode_ == Stopwatch ? QStringLiteral("00:00") : clockText(targetSeconds_));
    Q_EMIT progressChanged();
    notifyHook();
    defaults_.remove(QString::fromLatin1(savedKey));
}

void TimerEngine::lap()
{
    if (mode_ != Stopwatch || state_ != Running)
        return;
    const qint64 total = wholeTotal();
    std::vector<Lap> laps = laps_;
    // Laps are kept newest first with ids from 1: laps at 65 s and 100 s give {1, 65, 65}, then
    // {2, 35, 100} placed in front.
    laps.insert(laps.begin(), Lap{static_cast<int>(laps_.size()) + 1, total - lastLapTotal_, total});
    lastLapTotal_ = total;
    setLaps(std::move(laps));
}

void TimerEngine::addMinutes(int minutes)
{
    if (mode_ == Stopwatch || !isActive())
        return;
    // At least one second always remains.
    targetSeconds_ = std::max(std::min(targetSeconds_ + qint64(minutes) * 60, maxSeconds), wholeTotal() + 1);
    // tick() redraws the display; it cannot finish here, since at least one second remains.
    tick();
    persist();
}

QString TimerEngine::setCountdown(const QString& text)
{
    if (mode_ != Countdown)
        return tr("Only a countdown takes a length.");
    if (isActive())
        return tr("The length can be changed before the countdown starts.");
    // Matches integer text that toLongLong rejected, which means it is too large for 64 bits.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString tooLong = tr("That is longer than a countdown can run.");
    std::vector<qint64> numbers;
    // Empty pieces are skipped, so "1::30" is read as two parts (90 s) and ":5" as five minutes.
    for (const QString& piece : text.split(u':', Qt::SkipEmptyParts)) {
        const QString trimmed = piece.trimmed();
        bool ok = false;
        const qint64 n = trimmed.toLongLong(&ok);
        // Lengths beyond a few lifetimes are not lengths; other pieces that
        // are not numbers ("x:5") are passed over.
        if ((ok && std::llabs(n) >= 1'000'000'000'000LL) || (!ok && wholeNumber.match(trimmed).hasMatch()))
            return tooLong;
        if (ok)
            numbers.push_back(n);
    }
    qint64 seconds = 0;
    // "5" gives 300 s, "1:30" 90 s and "1:00:00" 3600 s; because each piece is below 10^12, even
    // 10^12 × 3600 stays inside qint64.
    switch (numbers.size()) {
    case 0:
        // Empty text, or text made only of colons and spaces, gets the prompt; other text without
        // a number gets the format hint.
        if (text.trimmed().isEmpty())
            return tr("Type a length, such as 5, 1:30 or 1:00:00.");
        //: %1 is what the person typed; mm:ss and h:mm:ss are the forms a length can be typed in
        return tr("“%1” is not a length: type minutes (5), mm:ss (1:30) or h:mm:ss (1:00:00).")
            .arg(shortLine(text.trimmed(), 20));
    case 1: seconds = numbers[0] * 60; break;
    case 2: seconds = numbers[0] * 60 + numbers[1]; break;
    case 3: seconds = numbers[0] * 3600 + numbers[1] * 60 + numbers[2]; break;
    default: return tr("A length has at most three parts, as in 1:00:00.");
    }
    if (seconds <= 0)
        return tr("A countdown needs a length above zero.");
    if (seconds > maxSeconds)
        return tooLong;
    // Both the stored length and the current target change; nothing is persisted, since the timer
    // is inactive here.
    setCountdownLength(seconds);
    targetSeconds_ = seconds;
    setDisplay(clockText(seconds));
    Q_EMIT progressChanged();
    return {};
}

// --- records --------------------------------------------------------------

void TimerEngine::logSession()
{
    // Without a session start nothing has run, so no row is written.
    if (!sessionStart_)
        return;
    // Break blocks are logged as "break", which keeps them out of pomodorosPerDay.
    const QString modeText = mode_ == Pomodoro && pomodoroIsBreak_ ? QStringLiteral("break") : rawValue(mode_);
    // The timer goes on either way; a row that cannot be written yet is kept.
    writes_.record(QString::fromLatin1(sessionRecord), {{QStringLiteral("mode"), modeText},
                                                        {QStringLiteral("startedAt"), recordTime(*sessionStart_)},
                                                        {QStringLiteral("endedAt"), recordTime(clock_.now())},
                                                        {QStringLiteral("seconds"), wholeTotal()},
                                                        {QStringLiteral("label"), label_}});
}

void TimerEngine::notify(bool focusEnded)
{
    NotificationRequest request;
    // Each notification gets a fresh identifier.
    request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    //: Notification title when the timer has no name of its own
    request.title = label_.isEmpty() ? tr("Timer finished") : label_;
    // focusEnded is true only when a pomodoro focus block ended.
    if (mode_ == Pomodoro)
        request.body = focusEnded ? tr("Focus block done. Take a break.") : tr("Break over. Back to focus.");
    else if (mode_ == Countdown)
        request.body = tr("Your countdown is done.");
    else
        request.body = tr("Your stopwatch is done.");
    request.sound = false; // the finish chime plays already
    notifier_.post(request);
}

void TimerEngine::persist()
{
    const QString key = QString::fromLatin1(savedKey);
    // Only a running or paused timer is saved, which restore() also requires.
    if (!isActive()) {
        defaults_.remove(key);
        return;
    }
    QJsonObject saved{
        {QStringLiteral("mode"), rawValue(mode_)},
        {QStringLiteral("state"), rawValue(state_)},
        {QStringLiteral("label"), label_},
        {QStringLiteral("targetSeconds"), targetSeconds_},
        {QStringLiteral("elapsed"), elapsed_},
        {QStringLiteral("pomodoroIsBreak"), pomodoroIsBreak_},
        {QStringLiteral("countdownMinutes"), countdownMinutes_},
        {QStringLiteral("countdownSeconds"), countdownSeconds_},
    };
    // runStart is written only while running; restore() rejects a record where this and the state
    // disagree.
    if (runStart_)
        saved.insert(QStringLiteral("runStart"), toReference(*runStart_));
    if (sessionStart_)
        saved.insert(QStringLiteral("sessionStart"), toReference(*sessionStart_));
    defaults_.setValue(key, saved);
}

bool TimerEngine::restore()
{
    const QString key = QString::fromLatin1(savedKey);
    if (!defaults_.contains(key))
        return false;
    // A record that is not one this engine wrote is dropped (reset() removes it).
    auto drop = [](const QString& why) {
        SystemLog::write(QStringLiteral("Saved timer dropped: ") + why);
        return false;
    };
    // A value that is not a JSON object gives no record and is dropped.
    const auto saved = defaults_.objectValue(key);
    if (!saved)
        return drop(QStringLiteral("not a timer record"));
    const QJsonObject& s = *saved;
    // JSON numbers are doubles, so 25.0 counts as an integer and 25.5 does not.
    auto isInteger = [](const QJsonValue& v) { return v.isDouble() && std::trunc(v.toDouble()) == v.toDouble(); };
    const auto mode = parseRaw<Mode>(s.value("mode").toString(), {Pomodoro, Countdown, Stopwatch}, rawValue);
    const auto state = parseRaw<State>(s.value("state").toString(), {Idle, Running, Paused, Finished}, rawValue);
    const QJsonValue runStart = s.value("runStart"), sessionStart = s.value("sessionStart");
    // Records written before the exact length was kept have none.
    const QJsonValue countdownSeconds = s.value("countdownSeconds");
    // Every field is type-checked before any is used; runStart, sessionStart and countdownSeconds
    // may be absent.
    if (!mode || !state || !s.value("label").isString() || !isInteger(s.value("targetSeconds"))
        || !s.value("elapsed").isDouble() || !s.value("pomodoroIsBreak").isBool()
        || !isInteger(s.value("countdownMinutes")) || !(runStart.isUndefined() || runStart.isDouble())
        || !(sessionStart.isUndefined() || sessionStart.isDouble())
        || !(countdownSeconds.isUndefined() || isInteger(countdownSeconds)))
        return drop(QStringLiteral("not a timer record"));

    // Only an active timer is saved, and only a running one has a running stretch.
    if (*state != Running && *state != Paused)
        return drop(QStringLiteral("state \"") + s.value("state").toString() + QStringLiteral("\" is not active"));
    // Running needs a runStart and Paused must not have one.
    if ((*state == Running) != runStart.isDouble())
        return drop(QStringLiteral("runStart does not match state"));
    struct Bound {
        const char* key;
        double low, high;
    };
    // Absent optional keys are skipped below; NaN fails because both comparisons are false, and a
    // runStart more than 86,400 s past now is rejected.
    const Bound bounds[] = {
        {"targetSeconds", 1, double(maxSeconds)},
        {"elapsed", 0, double(maxSeconds)},
        {"countdownMinutes", 1, double(std::min<qint64>(maxSeconds / 60, INT_MAX))},
        {"countdownSeconds", 1, double(maxSeconds)},
        // Dates from 2001 on, and not more than a day ahead of this clock.
        {"runStart", 0, toReference(clock_.now()) + 86'400},
        {"sessionStart", 0, toReference(clock_.now()) + 86'400},
    };
    for (const Bound& bound : bounds) {
        const QJsonValue v = s.value(QLatin1String(bound.key));
        if (!v.isUndefined() && !(v.toDouble() >= bound.low && v.toDouble() <= bound.high))
            return drop(QString::fromLatin1(bound.key) + QStringLiteral(" out of range"));
    }

    // mode_ is set directly, because setMode would reset the timer being restored.
    mode_ = *mode;
    setLabel(s.value("label").toString());
    targetSeconds_ = static_cast<qint64>(s.value("targetSeconds").toDouble());
    elapsed_ = s.value("elapsed").toDouble();
    runStart_ = runStart.isDouble() ? std::optional(fromReference(runStart.toDouble())) : std::nullopt;
    sessionStart_ = sessionStart.isDouble() ? std::optional(fromReference(sessionStart.toDouble())) : std::nullopt;
    setPomodoroIsBreak(s.value("pomodoroIsBreak").toBool());
    // An older record without countdownSeconds falls back to minutes × 60.
    if (countdownSeconds.isUndefined())
        setCountdownMinutes(s.value("countdownMinutes").toInt());
    else
        setCountdownLength(static_cast<qint64>(countdownSeconds.toDouble()));
    // The state is set last, so its signals see the restored fields.
    setState(*state);

    QPointer<TimerEngine> self(this);
    // A countdown of 600 s saved running 20 minutes ago has 1200 s counted, at least its target,
    // so it is shown as finished while away; a pomodoro stops here instead of moving to its next
    // block.
    if (mode_ != Stopwatch && wholeTotal() >= targetSeconds_) {
        // It ended while the application was not running.
        ticker_.reset();
        logSession();
        setFinishedWhileAway(true);
        // elapsed_ is set to the target so progress reads exactly 1.
        elapsed_ = static_cast<double>(targetSeconds_);
        runStart_.reset();
        setState(Finished);
        setDisplay(QStringLiteral("00:00"));
        defaults_.remove(QString::fromLatin1(savedKey));
    } else {
        // A restored paused timer gets no ticker; tick() only redraws its display.
        if (state_ == Running)
            startTicker();
        tick();
    }
    // Zero delay: stateReported is emitted only after this call instead of inside the constructor.
    deferredHook_ = clock_.after(Clock::Duration(0), [self] {
        if (self)
            self->notifyHook();
    });
    return true;
}

} // namespace vantrel

namespace vantrel {

std::optional<QMap<QDate, qint64>> TimerEngine::pomodorosPerDay(QDate first, QDate last)
{
    // Breaks are kept as mode "break", so only focus blocks count, and only
    // those that ran a whole focus time: one finished early keeps its real
    // length but is not a pomodoro.
    return readPerLocalDay(db_,
                           "SELECT date(startedAt, 'localtime') AS d, COUNT(*) FROM timerSession\n"
                           "WHERE mode = 'pomodoro' AND seconds >= ? AND startedAt >= ? AND startedAt < ? GROUP BY d",
                           first, last, {focusSeconds});
}

} // namespace vantrel
