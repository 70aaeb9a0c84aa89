#pragma once

#include "features/habits/HabitRecords.h"
#include "feature/DailyValues.h"
#include "feature/FeatureCommand.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>
#include <vector>

namespace vantrel {

class Database;
class DayClock;
class Notifier;
struct NotificationAnswer;

// Habits due per weekday, checked off by hand or ticked by another tool's
// daily value; streaks, a 26-week heat map, the month's completion rate and
// a reminder at each habit's minute.
class HabitsStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the habits tab")
    // Habits as maps (see toMap); ids are doubles, 0 meaning none.
    Q_PROPERTY(QVariantList habits READ habitList NOTIFY changed)
    // Today's habits with their progress: not done first.
    Q_PROPERTY(QVariantList todaysHabits READ todaysHabitList NOTIFY changed)
    Q_PROPERTY(int doneToday READ doneToday NOTIFY changed)
    Q_PROPERTY(double selectedHabitId READ selectedHabitIdValue NOTIFY changed)
    // The selected habit with its streaks and facts; empty with none.
    Q_PROPERTY(QVariantMap selectedHabit READ selectedHabitMap NOTIFY changed)
    // [{day, status, fraction}], 182 cells, Monday-first weeks, oldest first.
    Q_PROPERTY(QVariantList heatmap READ heatmapList NOTIFY changed)
    Q_PROPERTY(double monthRate READ monthRate NOTIFY changed)
    // Projects a habit can follow: [{value, label}], active ones only.
    Q_PROPERTY(QVariantList categories READ categoryList NOTIFY changed)
    // Where a linked habit can take its value from: [{value, label}].
    Q_PROPERTY(QVariantList sources READ sourceList NOTIFY changed)
    // What the last skip, back-dated check-off, count reset or archive
    // would take back ("Skipped “Read” today"); empty when nothing can be.
    Q_PROPERTY(QString undoText READ undoText NOTIFY changed)

public:
    struct Progress {
        qint64 count = 0;
        bool done = false;
        bool skipped = false;
        bool operator==(const Progress&) const = default;
    };
    struct Streak {
        int current = 0;
        int best = 0;
        bool operator==(const Streak&) const = default;
    };
    struct DayCell {
        enum class Status { Unscheduled, Done, Partial, Missed, Skipped, Future };
        int id = 0;
        QString day;
        Status status = Status::Unscheduled;
        double fraction = 0;
    };
    // What one day's log says; none where there is no row.
    struct DayLog {
        qint64 count = 0;
        bool skipped = false;
    };
    // A habit's logs over a run of days, oldest first.
    struct Window {
        QDate first;
        std::vector<std::optional<DayLog>> days;
        const DayLog* at(const QDate& day) const;
    };

    static constexpr int weeks = 26;
    static constexpr Clock::Duration checkInterval{60'000};
    static constexpr const char* notificationCategory = "HABIT";
    static constexpr const char* doneAction = "HABIT_DONE";
    // Without a stored water goal.
    static constexpr qint64 defaultWaterGoal = 2500;
    // How long a change that wiped what was recorded can be taken back.
    static constexpr Clock::Duration undoWindow{15'000};

    // Today moves on when `day` says the local day has changed. `values`
    // answers linked habits; it may fill up after the store is made.
    // setAsideFolders: where days that cannot be saved at quit are kept.
    HabitsStore(Database& db, Clock& clock, DayClock& day, Notifier& notifier, const DailyValues& values,
                QStringList setAsideFolders = {}, QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* dayRecord = "day";

    const std::vector<Habit>& habits() const { return habits_; }
    const QHash<qint64, Progress>& todayProgress() const { return todayProgress_; }
    const QHash<qint64, Streak>& streaks() const { return streaks_; }
    std::optional<qint64> selectedHabitId() const { return selectedHabitId_; }
    void setSelectedHabitId(std::optional<qint64> id);
    const std::vector<DayCell>& heatmap() const { return heatmap_; }
    double monthRate() const { return monthRate_; }
    const QList<DailySubject>& categories() const { return categories_; }
    // Loaded habits due today, not-done ones first, each group by sortOrder.
    std::vector<Habit> todaysHabits() const;
    std::optional<Habit> habit(qint64 id) const;

    Q_INVOKABLE void refresh();
    // Cycles the day's count (none: today).
    void toggle(const Habit& habit, const std::optional<QString>& day = std::nullopt);
    void skip(const Habit& habit);
    void markYesterday(const Habit& habit);
    // "Done" on a reminder: the day it was for (a day key; empty: today).
    void completeFromNotification(qint64 habitId, const QString& day = {});
    // Completes today the habit named `name`, as the notification's button does.
    CommandReply completeNamed(const QString& name);
    // How many habits were done on each day; one read.
    std::optional<QMap<QDate, qint64>> donePerDay(QDate first, QDate last) const;
    // How many habits are due today.
    qint64 dueToday() const { return qint64(todaysHabits().size()); }
    // Inserts a new habit (placed last) or updates its row; false when the
    // habit cannot be saved (see problem()) or the write failed.
    bool save(Habit habit);
    void archive(const Habit& habit);
    QString linkedProgressText(const Habit& habit) const;
    // Looks for due reminders; runs every minute.
    void checkReminders();
    // A press on a reminder's button.
    void answer(const NotificationAnswer& answer);

    static QString key(const QDate& day);
    static DayCell::Status dayStatus(const Habit& habit, const QDate& day, const DayLog* log);
    static QString statusName(DayCell::Status status);
    // "every day", "weekdays", "weekends" or the weekday names.
    Q_INVOKABLE static QString scheduleText(const QString& schedule);
    // The form's rules: only linked habits keep a source, check habits count
    // to 1, and a linked habit without a source is a check habit.
    static Habit normalised(Habit habit);
    // Why the habit cannot be saved, as the save button says it; empty when it can.
    static QString problem(const Habit& habit);
    // Why the name cannot be used: another habit already goes by it, as the
    // command line matches names. Empty when it is free.
    QString nameProblem(const Habit& habit) const;
    static QString sourceLabel(Habit::Source source);

    // For the view: the habit with this id, or a new-habit value created now.
    Q_INVOKABLE QVariantMap draft(double id) const;
    Q_INVOKABLE QString draftProblem(const QVariantMap& draft) const;
    Q_INVOKABLE QString draftNameProblem(const QVariantMap& draft) const;
    // Normalises and saves the form's draft; false when it was not saved.
    Q_INVOKABLE bool saveDraft(const QVariantMap& draft);
    Q_INVOKABLE void toggleHabit(double id);
    Q_INVOKABLE void skipHabit(double id);
    Q_INVOKABLE void markHabitYesterday(double id);
    Q_INVOKABLE void archiveHabit(double id);
    // Selects the habit, or clears the selection when it was selected.
    Q_INVOKABLE void select(double id);
    // Puts back what the last undoable change replaced.
    Q_INVOKABLE void undo();
    // Lets the last change stand (the panel closed).
    Q_INVOKABLE void dropUndo();
    QString undoText() const { return undo_ ? undo_->text : QString(); }

    QVariantList habitList() const;
    QVariantList todaysHabitList() const;
    int doneToday() const;
    double selectedHabitIdValue() const { return selectedHabitId_ ? double(*selectedHabitId_) : 0.0; }
    QVariantMap selectedHabitMap() const;
    QVariantList heatmapList() const;
    QVariantList categoryList() const;
    QVariantList sourceList() const;

    static QVariantMap toMap(const Habit& habit);
    static Habit fromMap(const QVariantMap& map);

Q_SIGNALS:
    void changed();

private:
    // A day's log as it was before a change, or a habit before it was archived.
    struct Undo {
        QString text;
        qint64 habitId = 0;
        QDate day;
        DayLog before;
        bool unarchive = false;
    };
    void offerUndo(Undo undo);
    DayLog logOn(qint64 habitId, const QDate& day) const;
    QDate today() const;
    void loadHabits();
    void armReminders();
    void evaluateLinked(const QDate& today);
    std::optional<Window> readLogs(qint64 habitId, QDate first, QDate last) const;
    QHash<qint64, Window> readRecentLogs(const QDate& first, const QDate& last) const;
    Streak computeStreaks(const Habit& habit, const Window& recent, const QDate& today) const;
    void buildHeatmap(const QDate& today);
    // Upserts the day's log; false when it could not be written now (it is
    // kept and tried again).
    bool setLog(qint64 habitId, const QDate& day, qint64 count, bool skipped);
    // Logs a failed write of the store's own bookkeeping, each reason once
    // until such a write works again.
    void bookkeepingFailed(const QString& what, const std::exception& error);
    qint64 goalOf(const Habit& habit) const;
    std::optional<QString> valueIdOf(const Habit& habit) const;
    QString linkedText(const Habit& habit, qint64 value) const;
    QString sourceText(const Habit& habit) const;

    Database& db_;
    Clock& clock_;
    Notifier& notifier_;
    const DailyValues& values_;
    StoreWrites writes_;

    std::vector<Habit> habits_;
    QHash<qint64, Progress> todayProgress_;
    QHash<qint64, Streak> streaks_;
    QHash<qint64, Window> windows_;
    QHash<qint64, qint64> linkedToday_;
    std::optional<qint64> selectedHabitId_;
    std::vector<DayCell> heatmap_;
    double monthRate_ = 0;
    QList<DailySubject> categories_;

    // As stored in habitState, read with the habits: the last day each
    // linked habit's value is settled for (a past day is evaluated once),
    // and the last day each reminder was posted or passed over.
    QHash<qint64, QDate> evaluatedThrough_;
    QHash<qint64, QDate> remindedOn_;
    // "<id>-<day key>" of every reminder handled by this process, so one
    // whose record could not be written is still not posted again.
    QSet<QString> firedReminders_;
    // Bookkeeping failures logged since the last write that worked.
    QSet<QString> failuresLogged_;
    QList<qint64> unreadable_;
    TimerHandle reminderTimer_;
    std::optional<Undo> undo_;
    TimerHandle undoTimer_;
};

} // namespace vantrel
