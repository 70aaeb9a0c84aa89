#pragma once

#include "panel/RowListModel.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantrel {

class Database;
class Defaults;
class Notifier;
class Sound;

// One timer at a time: pomodoro (25-minute focus blocks and 5-minute breaks
// without end), countdown or stopwatch. The running time survives pauses
// and restarts; every ended session becomes a timerSession row.
class TimerEngine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the timers tab")
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString display READ display NOTIFY displayChanged)
    // Rows of {number, split ("01:05"), total}, the latest first.
    Q_PROPERTY(vantrel::RowListModel* laps READ lapsModel CONSTANT)
    Q_PROPERTY(bool pomodoroIsBreak READ pomodoroIsBreak NOTIFY pomodoroIsBreakChanged)
    Q_PROPERTY(bool finishedWhileAway READ finishedWhileAway NOTIFY finishedWhileAwayChanged)
    Q_PROPERTY(int countdownMinutes READ countdownMinutes WRITE setCountdownMinutes NOTIFY countdownMinutesChanged)
    // The countdown's length as last set, to the second.
    Q_PROPERTY(double countdownSeconds READ countdownSecondsValue NOTIFY countdownMinutesChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    // -1 when there is no progress to show.
    Q_PROPERTY(double progress READ progressValue NOTIFY progressChanged)

public:
    enum Mode { Pomodoro, Countdown, Stopwatch };
    Q_ENUM(Mode)
    enum State { Idle, Running, Paused, Finished };
    Q_ENUM(State)

    struct Lap {
        int id = 0;
        qint64 split = 0;
        qint64 total = 0;
        bool operator==(const Lap&) const = default;
    };

    static constexpr qint64 focusSeconds = 1500;
    static constexpr qint64 breakSeconds = 300;
    // Longer than any timer anyone means to run (10,000 years); lengths and
    // totals beyond it are not kept or restored.
    static constexpr qint64 maxSeconds = 10'000LL * 365 * 86'400;
    static constexpr const char* savedKey = "timers.saved";
    // How long a label typed for a timer that was then never started is
    // still offered when the tab is shown again.
    static constexpr std::chrono::minutes unusedLabelKept{10};

    // setAsideFolders: where sessions that cannot be saved at quit are kept.
    TimerEngine(Database& db, Defaults& defaults, Clock& clock, Notifier& notifier, Sound& sound,
                QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* sessionRecord = "session";

    // Pomodoro focus blocks started on each local day from first to last;
    // none when the read fails.
    std::optional<QMap<QDate, qint64>> pomodorosPerDay(QDate first, QDate last);

    Mode mode() const { return mode_; }
    // Every assignment, also of the same mode, resets an inactive timer.
    void setMode(Mode mode);
    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    State state() const { return state_; }
    const QString& display() const { return display_; }
    const std::vector<Lap>& laps() const { return laps_; }
    RowListModel* lapsModel() { return &lapRows_; }
    bool pomodoroIsBreak() const { return pomodoroIsBreak_; }
    bool finishedWhileAway() const { return finishedWhileAway_; }
    int countdownMinutes() const { return countdownMinutes_; }
    void setCountdownMinutes(int minutes);
    qint64 countdownSeconds() const { return countdownSeconds_; }
    double countdownSecondsValue() const { return double(countdownSeconds_); }
    bool isActive() const { return state_ == Running || state_ == Paused; }
    // A pomodoro focus block (not its break) is running.
    bool focusIsRunning() const { return mode_ == Pomodoro && state_ == Running && !pomodoroIsBreak_; }
    std::optional<double> progress() const;
    double progressValue() const { return progress().value_or(-1); }
    qint64 targetSeconds() const { return targetSeconds_; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void finishEarly();
    Q_INVOKABLE void lap();
    Q_INVOKABLE void addMinutes(int minutes);
    // Empty when the length was taken, else why not, in a sentence.
    Q_INVOKABLE QString setCountdown(const QString& text);
    // Drops a label that was typed for this timer at least unusedLabelKept
    // ago and never used: the tab is shown again and the timer is idle.
    Q_INVOKABLE void forgetUnusedLabel();

    // Mode, state, the time shown, the label and whether a break runs, for
    // callers outside the panel.
    QVariantMap status() const;

    static QString rawValue(Mode mode);
    static QString rawValue(State state);

Q_SIGNALS:
    // A start, pause, reset or finish, or the state a restored timer came
    // back in (told once the restore is over); a phase change is none.
    void stateReported(vantrel::TimerEngine::State state);
    // A focus block ended and its break begins.
    void breakStarted();
    void modeChanged();
    void labelChanged();
    void stateChanged();
    void displayChanged();
    void pomodoroIsBreakChanged();
    void finishedWhileAwayChanged();
    void countdownMinutesChanged();
    void progressChanged();

private:
    void setCountdownLength(qint64 seconds);
    double currentTotal() const;
    qint64 wholeTotal() const;
    void tick();
    void finish();
    void logSession();
    void notify(bool focusEnded);
    void persist();
    bool restore();
    void startTicker();
    void notifyHook();
    void setState(State state);
    void setDisplay(const QString& text);
    void setPomodoroIsBreak(bool value);
    void setFinishedWhileAway(bool value);
    void setLaps(std::vector<Lap> laps);

    Database& db_;
    Defaults& defaults_;
    Clock& clock_;
    StoreWrites writes_;
    Notifier& notifier_;
    Sound& sound_;

    Mode mode_ = Pomodoro;
    QString label_;
    State state_ = Idle;
    QString display_ = QStringLiteral("25:00");
    std::vector<Lap> laps_;
    RowList<Lap, int> lapRows_;
    bool pomodoroIsBreak_ = false;
    bool finishedWhileAway_ = false;
    int countdownMinutes_ = 10;
    qint64 countdownSeconds_ = 600;
    std::optional<QDateTime> labelTypedAt_;

    TimerHandle ticker_;
    TimerHandle deferredHook_;
    qint64 targetSeconds_ = 0;
    double elapsed_ = 0;
    std::optional<QDateTime> runStart_;
    std::optional<QDateTime> sessionStart_;
    qint64 lastLapTotal_ = 0;
    bool askedForNotifications_ = false;
};

} // namespace vantrel
