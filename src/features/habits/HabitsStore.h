#pragma once

#include "features/habits/HabitRecords.h"
#include "features/habits/HabitsLinked.h"
#include "features/habits/HabitsProgress.h"
#include "features/habits/HabitsReminders.h"
#include "features/habits/HabitsRepository.h"
#include "features/habits/HabitsRows.h"
#include "features/habits/HabitsSources.h"
#include "feature/DailyValues.h"
#include "feature/FeatureCommand.h"
#include "panel/RowListModel.h"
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
// a reminder at each habit's minute. What the tab talks to: the rows come
// from HabitsRepository, the figures from the calculations in
// HabitsProgress, the reminders from HabitsReminders.
class HabitsStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the habits tab")
    // Habits with the roles of toMap, by sortOrder; ids are doubles.
    Q_PROPERTY(vantrel::RowListModel* habits READ habitsModel CONSTANT)
    // Today's habits, with roles count, done, skipped, streak and detail
    // besides those of a habit: not done first (see holdTodayOrder).
    Q_PROPERTY(vantrel::RowListModel* todaysHabits READ todaysHabitsModel CONSTANT)
    // While true (the pointer is over the list), today's rows keep their
    // places and new ones go last; set false, they take their order again.
    Q_PROPERTY(bool holdTodayOrder READ holdTodayOrder WRITE setHoldTodayOrder NOTIFY holdTodayOrderChanged)
    Q_PROPERTY(int doneToday READ doneToday NOTIFY changed)
    Q_PROPERTY(double selectedHabitId READ selectedHabitIdValue NOTIFY changed)
    // The selected habit with its streaks and facts; empty with none.
    Q_PROPERTY(QVariantMap selectedHabit READ selectedHabitMap NOTIFY changed)
    // Rows {day, status, fraction}, 182 cells, Monday-first weeks, oldest first.
    Q_PROPERTY(vantrel::RowListModel* heatmap READ heatmapModel CONSTANT)
    Q_PROPERTY(double monthRate READ monthRate NOTIFY changed)
    // Where a linked habit can take its value from, as the tools offer it:
    // rows {value, label, unit, ownGoal, goalNote, takesSubject, subjects},
    // subjects as [{value, label}] (active ones, and those a habit follows).
    Q_PROPERTY(vantrel::RowListModel* sources READ sourcesModel CONSTANT)
    // What the last skip, back-dated check-off, count reset or archive
    // would take back ("Skipped “Read” today"); empty when nothing can be.
    Q_PROPERTY(QString undoText READ undoText NOTIFY changed)

public:
    using Progress = habits::Progress;
    using Streak = habits::Streak;
    using DayCell = habits::DayCell;
    using DayLog = habits::DayLog;
    using Window = habits::Window;

    using TodayRow = habits::TodayRow;

    static constexpr int weeks = habits::weeks;
    static constexpr Clock::Duration checkInterval = HabitsReminders::checkInterval;
    static constexpr const char* notificationCategory = HabitsReminders::category;
    static constexpr const char* doneAction = HabitsReminders::doneAction;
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
    // What a habit following `source` can pick from (projects).
    QList<DailySubject> subjectsOf(const QString& source) const { return sources_.subjectsOf(source); }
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
    // "every day", "weekdays", "weekends" or the weekday names.
    Q_INVOKABLE static QString scheduleText(const QString& schedule) { return habits::scheduleText(schedule); }
    // The form's rules (see HabitsSources).
    Habit normalised(Habit habit) const { return sources_.normalised(std::move(habit)); }
    QString problem(const Habit& habit) const { return sources_.problem(habit); }
    // Why the name cannot be used: another habit already goes by it, as the
    // command line matches names. Empty when it is free.
    QString nameProblem(const Habit& habit) const;
    // The name of the other habit that already goes by the name; none when it is free.
    std::optional<QString> nameTakenBy(const Habit& habit) const;
    // How the form names a source ("Manual" for none).
    QString sourceLabel(const QString& source) const { return sources_.label(source); }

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

    RowListModel* habitsModel() { return &habitRows_; }
    RowListModel* todaysHabitsModel() { return &todayRows_; }
    RowListModel* heatmapModel() { return &heatmapRows_; }
    RowListModel* sourcesModel() { return &sourceRows_; }
    bool holdTodayOrder() const { return holdTodayOrder_; }
    void setHoldTodayOrder(bool hold);
    int doneToday() const;
    double selectedHabitIdValue() const { return selectedHabitId_ ? double(*selectedHabitId_) : 0.0; }
    QVariantMap selectedHabitMap() const;
    QVariantList subjectList(const QString& source) const { return sources_.subjectList(source, habits_); }

    static QVariantMap toMap(const Habit& habit) { return habits::toMap(habit); }
    static Habit fromMap(const QVariantMap& map) { return habits::fromMap(map); }

Q_SIGNALS:
    void changed();
    void holdTodayOrderChanged();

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
    DayLog logOn(qint64 habitId, const QDate& day);
    std::optional<Window> readLogs(qint64 habitId, const QDate& first, const QDate& last);
    QDate today() const;
    void loadHabits();
    Streak streakOf(const Habit& habit, const Window& recent, const QDate& today);
    void buildHeatmap(const QDate& today);
    void showRows();
    void showToday();
    TodayRow todayRow(const Habit& habit) const;
    // Upserts the day's log; false when it could not be written now (it is
    // kept and tried again).
    bool setLog(qint64 habitId, const QDate& day, qint64 count, bool skipped);
    // Logs a failed read or write of the store's own bookkeeping, each
    // reason once until such a write works again (no error).
    void bookkept(const QString& what, const std::exception* error);
    HabitsBookkept bookkeeping();

    Clock& clock_;
    HabitsSources sources_;
    HabitsRepository repository_;
    StoreWrites writes_;
    HabitsLinked linked_;
    HabitsReminders reminders_;

    std::vector<Habit> habits_;
    QHash<qint64, Progress> todayProgress_;
    QHash<qint64, Streak> streaks_;
    QHash<qint64, Window> windows_;
    std::optional<qint64> selectedHabitId_;
    std::vector<DayCell> heatmap_;
    double monthRate_ = 0;

    RowList<Habit> habitRows_;
    RowList<TodayRow> todayRows_;
    RowList<DayCell, int> heatmapRows_;
    RowList<HabitSource, QString> sourceRows_;
    bool holdTodayOrder_ = false;

    // Bookkeeping failures logged since the last write that worked.
    QSet<QString> failuresLogged_;
    QList<qint64> unreadable_;
    std::optional<Undo> undo_;
    TimerHandle undoTimer_;
};

} // namespace vantrel
