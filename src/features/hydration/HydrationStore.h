#pragma once

#include "feature/FeatureCommand.h"
#include "panel/RowListModel.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"
#include "platform/Notifier.h"

#include <QDate>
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
class IdleService;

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
    // The last seven days, oldest first: rows of {label, ml, metGoal}.
    Q_PROPERTY(vantrel::RowListModel* week READ weekModel CONSTANT)
    Q_PROPERTY(int streak READ streak NOTIFY totalsChanged)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY totalsChanged)
    Q_PROPERTY(bool reminderDue READ reminderDue NOTIFY reminderDueChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    // Today's drinks, newest first: rows of {drinkId, ml, amount ("250 ml"), time ("9:14 AM")}.
    Q_PROPERTY(vantrel::RowListModel* todayEntries READ todayEntriesModel CONSTANT)
    // A drink removed from the list can be put back for a while.
    Q_PROPERTY(bool canRestore READ canRestore NOTIFY removedChanged)
    // "Removed 250 ml from 9:14 AM"; empty when nothing can be put back.
    Q_PROPERTY(QString removedText READ removedText NOTIFY removedChanged)
    // The unit amounts are shown and typed in: "ml" or "oz".
    Q_PROPERTY(QString unit READ unit NOTIFY useOuncesChanged)
    // The second quick amount: 500 ml, or 16 oz.
    Q_PROPERTY(int largeDrinkML READ largeDrinkML NOTIFY useOuncesChanged)
    // Share of the reminder day that has passed (0…1), as of the last refresh.
    Q_PROPERTY(double pace READ pace NOTIFY totalsChanged)
    // todayML ÷ goal, at most 1.5.
    Q_PROPERTY(double progress READ progress NOTIFY totalsChanged)
    // "56%"; stops at 150%.
    Q_PROPERTY(QString percentText READ percentText NOTIFY totalsChanged)
    Q_PROPERTY(bool behindPace READ behindPace NOTIFY totalsChanged)

public:
    struct Day {
        QDate date;
        QString label; // abbreviated weekday in the user's locale
        int ml = 0;
        bool metGoal = false;
        bool operator==(const Day&) const = default;
    };
    // One drink of today's.
    struct Entry {
        qint64 id = 0;
        int ml = 0;
        QDateTime at;
        bool operator==(const Entry&) const = default;
    };

    static constexpr Clock::Duration checkInterval{60'000};
    static constexpr Clock::Duration undoWindow{6'000};
    // How long a drink removed from the list can be put back.
    static constexpr Clock::Duration restoreWindow{10'000};
    // The kind of record a logged glass is kept as while it cannot be written.
    static constexpr const char* waterRecord = "water";

    // Today's figures move on when `day` says the day has changed.
    // setAsideFolders: where glasses that cannot be saved at quit are kept.
    // A reminder waits while `idle` says the person is away; it is asked
    // only when a reminder would be posted.
    HydrationStore(Database& db, Defaults& defaults, Clock& clock, DayClock& day, Notifier& notifier,
                   IdleService& idle, QStringList setAsideFolders = {}, QObject* parent = nullptr);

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
    RowListModel* weekModel() { return &weekRows_; }
    int streak() const { return streak_; }
    int bestStreak() const { return bestStreak_; }
    bool reminderDue() const { return reminderDue_; }
    bool canUndo() const { return canUndo_; }
    const std::vector<Entry>& todayEntries() const { return todayEntries_; }
    RowListModel* todayEntriesModel() { return &entryRows_; }
    bool canRestore() const { return removed_.has_value(); }
    QString removedText() const;
    QString unit() const;
    int largeDrinkML() const;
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
    // An amount as a person types it (see typedAmount), or a glass when
    // empty; answered as logForCommand does.
    CommandReply logTypedForCommand(const QString& typed);
    // Millilitres drunk on each local day from first to last; none when the
    // read fails.
    std::optional<QMap<QDate, qint64>> millilitresPerDay(QDate first, QDate last);
    Q_INVOKABLE void undoLast();
    // Takes one of today's drinks out of the log; it can be put back for
    // restoreWindow. False when it could not be removed.
    Q_INVOKABLE bool removeEntry(qint64 id);
    // Puts the last removed drink back, at the time it was drunk.
    Q_INVOKABLE void restoreRemoved();
    Q_INVOKABLE void snooze(int minutes);
    // "250 ml", "2.5 L", "8 oz"
    Q_INVOKABLE QString format(qint64 ml) const;
    // Millilitres in the unit shown (ounces when chosen), for charts.
    Q_INVOKABLE double inUnit(qint64 ml) const;
    // An amount against a goal as a screen reader says it: the figures
    // shown, the unit in words ("1.2 of 2.5 litres", "250 millilitres of
    // 2.5 litres", "8 of 85 ounces").
    Q_INVOKABLE QString amountOfGoal(qint64 ml, qint64 goalML) const;

    // A typed amount: "330", "330 ml", "0.5 l", "8 oz". A bare number is in
    // the unit shown, so with ounces chosen "8" is 8 oz.
    struct Typed {
        qint64 ml = 0;   // what it comes to; 0 when nothing usable is typed
        QString problem; // why it cannot be one drink; empty when it can or nothing is typed
    };
    Typed typedAmount(const QString& text) const;
    // Its millilitres, 0 when it cannot be logged.
    Q_INVOKABLE int parseCustomAmount(const QString& text) const;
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
    // The reminder's buttons; `glass` names the glass ("8 oz") where known.
    static NotificationCategory reminderButtons(const QString& glass = {});

    // Whether a focus block runs elsewhere; it holds reminders back.
    void setFocusRunning(bool running) { focusRunning_ = running; }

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
    void removedChanged();

private:
    void startNewDay();
    void setReminderDue(bool due);
    void setCanUndo(bool on);
    void saveInt(const char* key, int value);
    CommandReply loggedReply(int ml);

    Database& db_;
    Defaults& defaults_;
    Clock& clock_;
    Notifier& notifier_;
    IdleService& idle_;
    bool focusRunning_ = false;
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
    std::vector<Entry> todayEntries_; // newest first
    RowList<Day, QDate> weekRows_;
    RowList<Entry> entryRows_;
    std::optional<Entry> removed_;
    TimerHandle restoreTimer_;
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
