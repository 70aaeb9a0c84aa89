#pragma once

#include "features/breathe/BreatheAudio.h"
#include "features/breathe/BreathePattern.h"
#include "panel/RowListModel.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantrel {

class Database;
class DayClock;
class Defaults;

// One guided breathing session at a time: loops the chosen pattern's phases
// against the clock, cues each phase, ends at the first breath boundary past
// the planned minutes and records sessions of ten seconds or more. Also
// keeps the Breathe preferences and today's and this week's totals.
class BreatheEngine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the breathe tab")
    // Preferences, each saved on every assignment.
    Q_PROPERTY(QString patternID READ patternID WRITE setPatternID NOTIFY patternIDChanged)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    Q_PROPERTY(QString audioMode READ audioModeName WRITE setAudioModeName NOTIFY audioModeChanged)
    Q_PROPERTY(bool haptics READ haptics WRITE setHaptics NOTIFY hapticsChanged)
    Q_PROPERTY(QString voice READ voiceName WRITE setVoiceName NOTIFY voiceChanged)
    // The session.
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int phaseIndex READ phaseIndex NOTIFY phaseChanged)
    Q_PROPERTY(double phaseRemaining READ phaseRemaining NOTIFY progressChanged)
    Q_PROPERTY(int breaths READ breaths NOTIFY phaseChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY progressChanged)
    Q_PROPERTY(int plannedBreaths READ plannedBreaths NOTIFY planChanged)
    // Derived for the view.
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY phaseChanged)
    Q_PROPERTY(double phaseSeconds READ phaseSeconds NOTIFY phaseChanged)
    // The breathing circle's size: full after breathing in, small after
    // breathing out, kept through a hold.
    Q_PROPERTY(double circleScale READ circleScale NOTIFY phaseChanged)
    Q_PROPERTY(int secondsLeftInPhase READ secondsLeftInPhase NOTIFY progressChanged)
    // elapsed ÷ planned time, at most 1.
    Q_PROPERTY(double sessionProgress READ sessionProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor moodColor READ moodColor NOTIFY patternIDChanged)
    Q_PROPERTY(QString patternName READ patternName NOTIFY patternIDChanged)
    // "2 min 6 s · 14 breaths"
    Q_PROPERTY(QString summary READ summary NOTIFY progressChanged)
    // Recorded time.
    Q_PROPERTY(int todaySeconds READ todaySeconds NOTIFY statsChanged)
    Q_PROPERTY(int weekSeconds READ weekSeconds NOTIFY statsChanged)
    // "today 4 min · this week 31 min"
    Q_PROPERTY(QString statsCaption READ statsCaption NOTIFY statsChanged)
    // Why the cues are not heard ("The voice can't be heard: no audio output
    // device"); empty while they are, or while the session is silent.
    Q_PROPERTY(QString audioProblem READ audioProblem NOTIFY audioProblemChanged)
    // Rows of {patternId, name, benefit, rhythm, moodTitle, moodColor} in catalogue order.
    Q_PROPERTY(vantrel::RowListModel* patterns READ patternsModel CONSTANT)
    // Rows of {value, label}, as the menu picker takes them.
    Q_PROPERTY(vantrel::RowListModel* voices READ voicesModel CONSTANT)

public:
    enum class State { Idle, Running, Paused, Finished };
    Q_ENUM(State)

    static constexpr Clock::Duration tickInterval{50};
    static constexpr int shortestRecordedSeconds = 10;

    BreatheEngine(Database& db, Defaults& defaults, Clock& clock, DayClock& day, AudioOutput& output,
                  QStringList voiceFolders, QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* sessionRecord = "session";
    ~BreatheEngine() override;

    const QString& patternID() const { return patternID_; }
    void setPatternID(const QString& id);
    int minutes() const { return minutes_; }
    void setMinutes(int minutes);
    BreatheAudio::Mode audioMode() const { return audioMode_; }
    void setAudioMode(BreatheAudio::Mode mode);
    QString audioModeName() const { return BreatheAudio::modeName(audioMode_); }
    void setAudioModeName(const QString& name);
    bool haptics() const { return haptics_; }
    void setHaptics(bool on);
    BreatheAudio::Voice voice() const { return voice_; }
    void setVoice(BreatheAudio::Voice voice);
    QString voiceName() const { return BreatheAudio::voiceName(voice_); }
    void setVoiceName(const QString& name);

    State state() const { return state_; }
    int phaseIndex() const { return phaseIndex_; }
    double phaseRemaining() const { return phaseRemainingMs_ / 1000.0; }
    int breaths() const { return breaths_; }
    double elapsed() const { return elapsedMs_ / 1000.0; }
    const QDateTime& sessionStart() const { return sessionStart_; }
    bool sessionActive() const { return state_ == State::Running || state_ == State::Paused; }
    // Breaths the session runs: whole cycles until the planned time is
    // reached, the last one included.
    int plannedBreaths() const;

    const BreathePattern& pattern() const { return BreathePattern::named(patternID_); }
    QString phaseLabel() const;
    double phaseSeconds() const;
    double circleScale() const;
    int secondsLeftInPhase() const;
    double sessionProgress() const;
    QColor moodColor() const { return BreathePattern::moodColor(pattern().mood); }
    QString patternName() const { return pattern().shownName(); }
    QString summary() const;
    int todaySeconds() const { return todaySeconds_; }
    int weekSeconds() const { return weekSeconds_; }
    QString statsCaption() const;
    const QString& audioProblem() const { return audio_.problem(); }
    RowListModel* patternsModel() { return &patternRows_; }
    RowListModel* voicesModel() { return &voiceRows_; }

    void start(std::optional<QString> patternID, std::optional<int> minutes);
    Q_INVOKABLE void start() { start(std::nullopt, std::nullopt); }
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void refreshStats();
    Q_INVOKABLE void previewVoice();
    // Space and Escape during a session; true when the key was used.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

    BreatheAudio& audio() { return audio_; }

    // Breathing seconds recorded on each local day from first to last; none
    // when the read fails.
    std::optional<QMap<QDate, qint64>> secondsPerDay(QDate first, QDate last) const;

Q_SIGNALS:
    // True when a session starts, false when it ends.
    void sessionActiveChanged(bool active);
    void patternIDChanged();
    void minutesChanged();
    void audioModeChanged();
    void hapticsChanged();
    void voiceChanged();
    void stateChanged();
    void phaseChanged();
    void progressChanged();
    void planChanged();
    void statsChanged();
    void audioProblemChanged();

private:
    void tick();
    void startTicker();
    void setState(State state);
    void cueCurrentPhase();
    // Runs an action on the audio and tells the view when what it says
    // about the sound changed.
    void withAudio(const std::function<void()>& action);
    void tellSession(bool active);

    Database& db_;
    Defaults& defaults_;
    Clock& clock_;
    StoreWrites writes_;

    QString patternID_;
    int minutes_;
    BreatheAudio::Mode audioMode_;
    bool haptics_;
    BreatheAudio::Voice voice_;

    State state_ = State::Idle;
    int phaseIndex_ = 0;
    // Kept in whole milliseconds, as the clock gives them, so sums stay exact.
    qint64 phaseRemainingMs_ = 0;
    int breaths_ = 0;
    qint64 elapsedMs_ = 0;
    int weekSeconds_ = 0;
    int todaySeconds_ = 0;

    BreatheAudio audio_;
    TimerHandle ticker_;
    // Clock::awake() at the last tick: a suspend between two ticks counts as
    // a pause, a busy machine's late tick as breathing.
    Clock::Duration lastTick_{0};
    QDateTime sessionStart_;
    RowList<BreathePattern, QString> patternRows_;
    RowList<BreatheAudio::Voice, QString> voiceRows_;
};

} // namespace vantrel
