/*
 * Runs a timed breathing session and keeps its preferences and totals. Preferences are read from
 * Defaults in the constructor and written back on every set. start zeroes the counters and starts
 * a ticker, which advances through the pattern's phases by the awake time between ticks and cues
 * BreatheAudio at each phase. A breath is counted each time the pattern wraps. The session
 * finishes at the first wrap once the planned minutes have passed, records itself through
 * StoreWrites if long enough, and refreshStats re-reads the totals from breatheSession.
 */
#include "features/breathe/BreatheEngine.h"

#include "platform/DayClock.h"
#include "platform/Defaults.h"
#include "platform/SystemLog.h"
#include "shared/DurationText.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <QPointer>
#include <QVariantMap>

#include <cmath>

namespace vantrel {

namespace {

constexpr const char* kPattern = "breathe.pattern";
constexpr const char* kMinutes = "breathe.minutes";
constexpr const char* kAudio = "breathe.audio";
constexpr const char* kHaptics = "breathe.haptics";
constexpr const char* kVoice = "breathe.voice";

// Rounds to the nearest millisecond: 4.0 s is 4000 and 0.0004 s is 0.
qint64 millis(double seconds)
{
    return std::llround(seconds * 1000);
}

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// The start of the day in local time, used as the boundary of each range the totals query.
QDateTime localMidnight(QDate day)
{
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

} // namespace

// Missing stored values fall back to "sigh", 2 minutes, tones, haptics on and lessac. An
// unrecognized audio mode or voice name falls back the same way, but an unknown pattern id is kept
// as stored.
BreatheEngine::BreatheEngine(Database& db, Defaults& defaults, Clock& clock, DayClock& day, AudioOutput& output,
                             QStringList voiceFolders, QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), defaults_(defaults), clock_(clock),
      writes_(db, clock, QStringLiteral("Breathe"), std::move(setAsideFolders)),
      patternID_(defaults.stringValue(key(kPattern)).value_or(QStringLiteral("sigh"))),
      minutes_(static_cast<int>(defaults.intValue(key(kMinutes), 1, 60).value_or(2))),
      audioMode_(BreatheAudio::modeNamed(defaults.stringValue(key(kAudio)).value_or(QString()))
                     .value_or(BreatheAudio::Mode::tones)),
      haptics_(defaults.boolValue(key(kHaptics)).value_or(true)),
      voice_(BreatheAudio::voiceNamed(defaults.stringValue(key(kVoice)).value_or(QString()))
                 .value_or(BreatheAudio::Voice::lessac)),
      audio_(output, std::move(voiceFolders)), lastTick_(clock.awake()), sessionStart_(clock.now()),
      patternRows_([](const BreathePattern& p) { return p.id; },
                   {{"patternId", [](const BreathePattern& p) { return QVariant(p.id); }},
                    {"name", [](const BreathePattern& p) { return QVariant(p.shownName()); }},
                    {"benefit", [](const BreathePattern& p) { return QVariant(p.shownBenefit()); }},
                    {"rhythm", [](const BreathePattern& p) { return QVariant(p.rhythm()); }},
                    {"moodTitle", [](const BreathePattern& p) { return QVariant(BreathePattern::moodTitle(p.mood)); }},
                    {"moodColor", [](const BreathePattern& p) { return QVariant(BreathePattern::moodColor(p.mood)); }}}),
      voiceRows_([](BreatheAudio::Voice v) { return BreatheAudio::voiceName(v); },
                 {{"value", [](BreatheAudio::Voice v) { return QVariant(BreatheAudio::voiceName(v)); }},
                  {"label", [](BreatheAudio::Voice v) { return QVariant(BreatheAudio::voiceTitle(v)); }}})
{
    patternRows_.setRows(QList<BreathePattern>(BreathePattern::all().cbegin(), BreathePattern::all().cend()));
    voiceRows_.setRows(QList<BreatheAudio::Voice>(BreatheAudio::voices().cbegin(), BreatheAudio::voices().cend()));
    // Inserts one breatheSession row from the JSON keys that finish records; both must use the
    // same key names.
    writes_.addKind(QString::fromLatin1(sessionRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the breathing session")),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        SQLite::Statement insert(
                            c, "INSERT INTO breatheSession (pattern, seconds, breaths, startedAt) VALUES (?, ?, ?, ?)");
                        bindAll(insert, {v.value(QStringLiteral("pattern")).toString(),
                                         v.value(QStringLiteral("seconds")).toInteger(),
                                         v.value(QStringLiteral("breaths")).toInteger(),
                                         recordTime(v.value(QStringLiteral("startedAt")))});
                        insert.exec();
                    });
    writes_.restore();
    // The totals are re-read whenever queued records land, and again at each day change.
    connect(&writes_, &StoreWrites::recordsLanded, this, &BreatheEngine::refreshStats);
    refreshStats();
    connect(&day, &DayClock::dayChanged, this, &BreatheEngine::refreshStats);
}

BreatheEngine::~BreatheEngine()
{
    // The output outlives the engine; leave it silent.
    if (audio_.ready())
        audio_.stop();
}

// --- preferences --------------------------------------------------------------

void BreatheEngine::setPatternID(const QString& id)
{
    // The preference is saved even when it is unchanged, but the signals fire only on a change.
    // phaseChanged fires because the label now comes from the new pattern.
    const bool changed = std::exchange(patternID_, id) != id;
    defaults_.setValue(key(kPattern), id);
    if (!changed)
        return;
    Q_EMIT patternIDChanged();
    Q_EMIT planChanged();
    Q_EMIT phaseChanged();
}

void BreatheEngine::setMinutes(int minutes)
{
    const bool changed = std::exchange(minutes_, minutes) != minutes;
    defaults_.setValue(key(kMinutes), minutes);
    if (!changed)
        return;
    Q_EMIT minutesChanged();
    Q_EMIT planChanged();
    Q_EMIT progressChanged();
}

void BreatheEngine::setAudioMode(BreatheAudio::Mode mode)
{
    const bool changed = std::exchange(audioMode_, mode) != mode;
    defaults_.setValue(key(kAudio), BreatheAudio::modeName(mode));
    if (changed)
        Q_EMIT audioModeChanged();
}

void BreatheEngine::setAudioModeName(const QString& name)
{
    if (const auto mode = BreatheAudio::modeNamed(name))
        setAudioMode(*mode);
}

void BreatheEngine::setHaptics(bool on)
{
    const bool changed = std::exchange(haptics_, on) != on;
    defaults_.setValue(key(kHaptics), on);
    if (changed)
        Q_EMIT hapticsChanged();
}

void BreatheEngine::setVoice(BreatheAudio::Voice voice)
{
    const bool changed = std::exchange(voice_, voice) != voice;
    defaults_.setValue(key(kVoice), BreatheAudio::voiceName(voice));
    if (changed)
        Q_EMIT voiceChanged();
}

void BreatheEngine::setVoiceName(const QString& name)
{
    if (const auto voice = BreatheAudio::voiceNamed(name))
        setVoice(*voice);
}

// --- derived ------------------------------------------------------------------

int BreatheEngine::plannedBreaths() const
{
    const double cycle = pattern().cycleSeconds();
    if (cycle <= 0 || minutes_ <= 0)
        return 0;
    const qint64 planned = qint64(minutes_) * 60'000;
    const qint64 cycleMs = millis(cycle);
    // Rounded up: 2 minutes of a 19 s cycle is 120000 / 19000 ≈ 6.3, giving 7. This matches a
    // session that ends only on a whole cycle.
    return static_cast<int>((planned + cycleMs - 1) / cycleMs);
}

QString BreatheEngine::phaseLabel() const
{
    const auto& phases = pattern().phases;
    // The index is taken modulo the phase count, in case the pattern has changed to a shorter one
    // since the index was set.
    return BreathePattern::cue(phases[std::size_t(phaseIndex_) % phases.size()]);
}

double BreatheEngine::phaseSeconds() const
{
    const auto& phases = pattern().phases;
    return phases[std::size_t(phaseIndex_) % phases.size()].seconds;
}

double BreatheEngine::circleScale() const
{
    using K = BreathePattern::PhaseKind;
    const auto& phases = pattern().phases;
    const int n = int(phases.size());
    // Walks back past holds to the last inhale or exhale. A hold after an exhale keeps the circle
    // small (0.55); any other case shows it full.
    int i = phaseIndex_ % n;
    // Every pattern has a phase that is not a hold, so this ends.
    for (int steps = 0; phases[std::size_t(i)].kind == K::hold && steps < n; ++steps)
        i = (i + n - 1) % n;
    return phases[std::size_t(i)].kind == K::exhale ? 0.55 : 1.0;
}

int BreatheEngine::secondsLeftInPhase() const
{
    // A fractional remainder is rounded up, so 0.2 s left shows as 1.
    return static_cast<int>(std::ceil(phaseRemaining()));
}

double BreatheEngine::sessionProgress() const
{
    // With no planned minutes, the session counts as complete.
    if (minutes_ <= 0)
        return 1;
    // Clamped because a session can run past the plan while it finishes its last cycle.
    return std::clamp(elapsed() / (minutes_ * 60.0), 0.0, 1.0);
}

QString BreatheEngine::summary() const
{
    const qint64 s = elapsedMs_ / 1000;
    //: The session so far: %1 its length ("1 min 4 s"), %n the breaths taken
    return tr("%1 · %n breath(s)", nullptr, breaths_).arg(minutesAndSecondsText(s));
}

QString BreatheEngine::statsCaption() const
{
    //: Time spent breathing: %1 today, %2 this week ("12 min")
    return tr("today %1 · this week %2").arg(durationText(todaySeconds_), durationText(weekSeconds_));
}

// --- the session --------------------------------------------------------------

void BreatheEngine::setState(State state)
{
    if (std::exchange(state_, state) != state)
        Q_EMIT stateChanged();
}

void BreatheEngine::tellSession(bool active)
{
    Q_EMIT sessionActiveChanged(active);
}

void BreatheEngine::withAudio(const std::function<void()>& action)
{
    // The problem text is compared before and after the action, so audioProblemChanged fires only
    // on a real change.
    const QString before = audio_.problem();
    action();
    if (audio_.problem() != before)
        Q_EMIT audioProblemChanged();
}

void BreatheEngine::cueCurrentPhase()
{
    const auto& phases = pattern().phases;
    withAudio([&] { audio_.cue(phases[std::size_t(phaseIndex_) % phases.size()], audioMode_, voice_, haptics_); });
}

void BreatheEngine::start(std::optional<QString> patternID, std::optional<int> minutes)
{
    // A session that is already active ignores start, including any pattern or minutes passed in.
    if (sessionActive())
        return;
    // The given pattern and minutes go through the setters, so they also become the saved
    // preferences.
    if (patternID)
        setPatternID(*patternID);
    if (minutes)
        setMinutes(*minutes);
    phaseIndex_ = 0;
    phaseRemainingMs_ = millis(pattern().phases.front().seconds);
    breaths_ = 0;
    elapsedMs_ = 0;
    sessionStart_ = clock_.now();
    setState(State::Running);
    Q_EMIT phaseChanged();
    Q_EMIT progressChanged();
    tellSession(true);
    cueCurrentPhase();
    startTicker();
}

void BreatheEngine::startTicker()
{
    // lastTick_ is reset, so time spent paused or before the start never counts as elapsed.
    lastTick_ = clock_.awake();
    QPointer<BreatheEngine> self(this);
    // The QPointer makes a tick that fires after the engine is destroyed do nothing.
    ticker_ = clock_.every(tickInterval, [self] {
        if (self)
            self->tick();
    });
}

void BreatheEngine::tick()
{
    const Clock::Duration now = clock_.awake();
    const qint64 dt = (now - lastTick_).count();
    lastTick_ = now;
    // A step that is zero or negative on the awake clock changes nothing.
    if (dt <= 0)
        return;
    elapsedMs_ += dt;
    phaseRemainingMs_ -= dt;
    if (phaseRemainingMs_ > 0) {
        Q_EMIT progressChanged();
        return;
    }
    // The overshoot carries into the next phase. With 50 ms left and 200 ms passed, the remainder
    // is -150, so a 4 s phase gets 3850 ms and the session does not drift.
    const qint64 carry = phaseRemainingMs_;
    const auto& phases = pattern().phases;
    phaseIndex_ = (phaseIndex_ + 1) % int(phases.size());
    // Only a wrap to the first phase counts a breath and can end the session, so a session always
    // ends on a whole cycle at or after the planned time.
    if (phaseIndex_ == 0) {
        ++breaths_;
        if (elapsedMs_ >= qint64(minutes_) * 60'000) {
            // phaseChanged fires before finish, so views see the wrapped phase before the state
            // becomes Finished.
            Q_EMIT phaseChanged();
            finish();
            return;
        }
    }
    phaseRemainingMs_ = carry + millis(phases[std::size_t(phaseIndex_)].seconds);
    Q_EMIT phaseChanged();
    Q_EMIT progressChanged();
    cueCurrentPhase();
}

void BreatheEngine::pause()
{
    if (state_ != State::Running)
        return;
    // Dropping the ticker freezes elapsed time; the audio is left as it is.
    ticker_.reset();
    setState(State::Paused);
}

void BreatheEngine::resume()
{
    if (state_ != State::Paused)
        return;
    setState(State::Running);
    startTicker();
}

void BreatheEngine::finish()
{
    ticker_.reset();
    withAudio([this] { audio_.stop(); });
    setState(State::Finished);
    Q_EMIT progressChanged();
    tellSession(false);
    const qint64 seconds = elapsedMs_ / 1000;
    // Sessions shorter than shortestRecordedSeconds are not saved, but the totals are still
    // refreshed.
    if (seconds >= shortestRecordedSeconds) {
        writes_.record(QString::fromLatin1(sessionRecord), {{QStringLiteral("pattern"), patternID_},
                                                            {QStringLiteral("seconds"), seconds},
                                                            {QStringLiteral("breaths"), breaths_},
                                                            {QStringLiteral("startedAt"), recordTime(sessionStart_)}});
    }
    refreshStats();
}

void BreatheEngine::reset()
{
    // Unlike finish, nothing is recorded, and the counters keep their values until the next start.
    ticker_.reset();
    setState(State::Idle);
    tellSession(false);
}

bool BreatheEngine::handleKey(int key, int modifiers)
{
    Q_UNUSED(modifiers);
    if (!sessionActive())
        return false;
    // Escape ends the session early through finish, so it is recorded if it ran long enough.
    if (key == Qt::Key_Escape) {
        finish();
        return true;
    }
    if (key == Qt::Key_Space) {
        if (state_ == State::Paused)
            resume();
        else
            pause();
        return true;
    }
    return false;
}

void BreatheEngine::previewVoice()
{
    // Always plays the first phase in voice mode, whatever the audio preference is.
    withAudio([this] { audio_.cue(pattern().phases.front(), BreatheAudio::Mode::voice, voice_, false); });
}

// --- totals -------------------------------------------------------------------

void BreatheEngine::refreshStats()
{
    const QDate today = clock_.now().toLocalTime().date();
    auto since = [this](const QDateTime& start) {
        try {
            return db_.read([&](SQLite::Database& c) {
                SQLite::Statement sum(c, "SELECT COALESCE(SUM(seconds),0) FROM breatheSession WHERE startedAt >= ?");
                bindAll(sum, {start});
                return sum.executeStep() ? static_cast<int>(sum.getColumn(0).getInt64()) : 0;
            });
        } catch (const std::exception& error) {
            // A failed read is reported through StoreWrites, and that total counts as 0.
            writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the breathing totals")), error);
            return 0;
        }
    };
    // The week is today plus the six days before it. Both sums take sessions whose startedAt is at
    // or after the boundary.
    const int week = since(localMidnight(today.addDays(-6)));
    const int day = since(localMidnight(today));
    // Nothing is emitted when neither total has changed.
    if (week == weekSeconds_ && day == todaySeconds_)
        return;
    weekSeconds_ = week;
    todaySeconds_ = day;
    Q_EMIT statsChanged();
}

std::optional<QMap<QDate, qint64>> BreatheEngine::secondsPerDay(QDate first, QDate last) const
{
    QMap<QDate, qint64> seconds;
    try {
        db_.read([&](SQLite::Database& c) {
            // Groups by the local calendar day of startedAt, from first's midnight up to, but not
            // including, the midnight after last.
            SQLite::Statement perDay(c, "SELECT date(startedAt, 'localtime') AS d, SUM(seconds) FROM breatheSession\n"
                                        "WHERE startedAt >= ? AND startedAt < ? GROUP BY d");
            bindAll(perDay, {localMidnight(first), localMidnight(last.addDays(1))});
            while (perDay.executeStep()) {
                const QDate day = QDate::fromString(QString::fromStdString(perDay.getColumn(0).getString()), Qt::ISODate);
                // A row whose date does not parse is dropped. Days without sessions are absent
                // from the map, not zero.
                if (day.isValid())
                    seconds.insert(day, perDay.getColumn(1).getInt64());
            }
        });
    } catch (const std::exception&) {
        // Any read error gives no map at all, so a failure can be told apart from an empty range.
        return std::nullopt;
    }
    return seconds;
}

} // namespace vantrel
