#pragma once

#include "panel/FeatureCommand.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantrel {

class Database;
class DayClock;
class Defaults;
class Notifier;

// Water drunk per day against a goal, streaks of goal-met days, and the
// water reminder: a one-minute check that posts a notification when a
// chain of guards lets it.
class HydrationStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hydration tab")
    // Settings, each saved on every change.
    Q_PROPERTY(int goalML READ goalML WRITE setGoalML NOTIFY goalMLChanged)
    Q_PROPERTY(int glassML READ glassML WRITE setGlassML NOTIFY glassMLChanged)
    Q_PROPERTY(int reminderMinutes READ reminderMinutes WRITE setReminderMinutes NOTIFY reminderMinutesChanged)
    Q_PROPERTY(int quietStartHour READ quietStartHour WRITE setQuietStartHour NOTIFY quietStartHourChanged)
    Q_PROPERTY(int quietEndHour READ quietEndHour WRITE setQuietEndHour NOTIFY quietEndHourChanged)
    Q_PROPERTY(bool useOunces READ useOunces WRITE setUseOunces NOTIFY useOuncesChanged)
    Q_PROPERTY(bool remindersOn READ remindersOn WRITE setRemindersOn NOTIFY remindersOnChanged)
    // Derived by refresh().
    Q_PROPERTY(int todayML READ todayML NOTIFY totalsChanged)
    Q_PROPERTY(QVariantList week READ weekList NOTIFY totalsChanged) // [{label, ml, metGoal}] oldest first
    Q_PROPERTY(int streak READ streak NOTIFY totalsChanged)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY totalsChanged)
    Q_PROPERTY(bool reminderDue READ reminderDue NOTIFY reminderDueChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    // Share of the reminder day that has passed (0…1), as of the last refresh.
    Q_PROPERTY(double pace READ pace NOTIFY totalsChanged)
    // todayML ÷ goal, at most 1.5.
    Q_PROPERTY(double progress READ progress NOTIFY totalsChanged)
    // "56%"; stops at 150%.
    Q_PROPERTY(QString percentText READ percentText NOTIFY totalsChanged)
    Q_PROPERTY(bool behindPace READ behindPace NOTIFY totalsChanged)

public:
    struct Day {
        QString label; // abbreviated weekday in the user's locale
        int ml = 0;
        bool operator==(const Day&) const = default;
    };

    static constexpr Clock::Duration checkInterval{60'000};
    static constexpr Clock::Duration undoWindow{6'000};
    // The kind of record a logged glass is kept as while it cannot be written.
    static constexpr const char* waterRecord = "water";

    // Today's figures move on when `day` says the day has changed.
    // setAsideFolders: where glasses that cannot be saved at quit are kept.
    HydrationStore(Database& db, Defaults& defaults, Clock& clock, DayClock& day, Notifier& notifier,
                   QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }

    int goalML() const { return goalML_; }
    void setGoalML(int ml);
    int glassML() const { return glassML_; }
    void setGlassML(int ml);
    int reminderMinutes() const { return reminderMinutes_; }
    void setReminderMinutes(int minutes);
    int quietStartHour() const { return quietStartHour_; }
    void setQuietStartHour(int hour);
    int quietEndHour() const { return quietEndHour_; }
    void setQuietEndHour(int hour);
    bool useOunces() const { return useOunces_; }
    void setUseOunces(bool on);
    bool remindersOn() const { return remindersOn_; }
    void setRemindersOn(bool on);

    int todayML() const { return todayML_; }
    std::optional<QDateTime> lastLoggedAt() const { return lastLoggedAt_; }
    const std::vector<Day>& week() const { return week_; }
    QVariantList weekList() const;
    int streak() const { return streak_; }
    int bestStreak() const { return bestStreak_; }
    bool reminderDue() const { return reminderDue_; }
    bool canUndo() const { return canUndo_; }
    double pace() const;
    double progress() const;
    QString percentText() const;
    bool behindPace() const;
    bool inQuietHours() const;

    Q_INVOKABLE void refresh();
    // False when nothing was written.
    Q_INVOKABLE bool log(int ml);
    // `ml`, or a glass for 0; answers the amount with today's total and goal.
    CommandReply logForCommand(int ml);
    // Millilitres drunk on each local day from first to last; none when the
    // read fails.
    std::optional<QMap<QDate, qint64>> millilitresPerDay(QDate first, QDate last);
    Q_INVOKABLE void undoLast();
    Q_INVOKABLE void snooze(int minutes);
    // "250 ml", "2.5 L", "8 oz"
    Q_INVOKABLE QString format(int ml) const;
    // A typed amount in millilitres ("330", "330 ml", "0.5l"); 0 when it is none.
    Q_INVOKABLE static int parseCustomAmount(const QString& text);
    // Why a typed amount cannot be logged as one drink; empty when it can
    // (or nothing is typed).
    Q_INVOKABLE QString amountProblem(const QString& typed) const;

    void checkReminder();
    void fireReminder(const QString& body);
    // A break is a good moment to drink: a reminder, unless reminders are
    // off or it is quiet hours.
    void breakStarted();
    // A press on a reminder's button: log a glass of the size set now, or
    // snooze for 15 minutes.
    void answer(const QString& actionId);

    static constexpr const char* notificationCategory = "HYDRATION";
    static constexpr const char* logAction = "HYDRATION_LOG";
    static constexpr const char* snoozeAction = "HYDRATION_SNOOZE";
    static constexpr int snoozeMinutes = 15;

    // Installed by the application.
    std::function<bool()> focusIsRunning = [] { return false; };
    std::function<double()> idleSeconds = [] { return 0.0; };

Q_SIGNALS:
    void goalMLChanged();
    void glassMLChanged();
    void reminderMinutesChanged();
    void quietStartHourChanged();
    void quietEndHourChanged();
    void useOuncesChanged();
    void remindersOnChanged();
    void totalsChanged();
    void reminderDueChanged();
    void canUndoChanged();

private:
    void startNewDay();
    void setReminderDue(bool due);
    void setCanUndo(bool on);
    void saveInt(const char* key, int value);

    Database& db_;
    Defaults& defaults_;
    Clock& clock_;
    Notifier& notifier_;
    StoreWrites writes_;

    int goalML_;
    int glassML_;
    int reminderMinutes_;
    int quietStartHour_;
    int quietEndHour_;
    bool useOunces_;
    bool remindersOn_;

    int todayML_ = 0;
    std::optional<QDateTime> lastLoggedAt_;
    std::vector<Day> week_;
    int streak_ = 0;
    int bestStreak_ = 0;
    bool reminderDue_ = false;
    bool canUndo_ = false;

    TimerHandle scheduler_;
    TimerHandle undoTimer_;
    std::optional<QDateTime> lastReminderAt_; // none: the distant past
    std::optional<QDateTime> snoozedUntil_;
    std::optional<qint64> lastInsertedId_;
};

} // namespace vantrel
