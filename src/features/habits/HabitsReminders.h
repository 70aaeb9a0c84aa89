#pragma once

#include "features/habits/HabitRecords.h"
#include "features/habits/HabitsRepository.h"
#include "platform/Clock.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

class Notifier;
struct NotificationAnswer;

// A reminder at each habit's minute: checked every minute while some habit
// has one, posted once a day (across restarts, through habitState) and only
// for a habit not done yet, with a "Done" button.
class HabitsReminders {
public:
    static constexpr Clock::Duration checkInterval{60'000};
    static constexpr const char* category = "HABIT";
    static constexpr const char* doneAction = "HABIT_DONE";

    // `written` hears how each write of the record went; `onMinute` runs
    // at each check.
    HabitsReminders(Clock& clock, Notifier& notifier, HabitsRepository& repository, HabitsBookkept written,
                    std::function<void()> onMinute);

    // The habits as loaded, with the last day each reminder went out.
    void follow(const std::vector<Habit>& habits, QHash<qint64, QDate> remindedOn);
    // Whether a reminder is due at `now` (local) that was not handled yet:
    // at the first check at or after its minute, so a late tick still
    // reminds.
    bool anyDue(const std::vector<Habit>& habits, const QDateTime& now) const;
    // Posts the due reminders of habits not `done` and records every due
    // one as handled.
    void remind(const std::vector<Habit>& habits, const QDateTime& now, const std::function<bool(qint64)>& done);
    // The habit's reminder of `day` may go out once more (moved to a later minute).
    void allowAgain(qint64 habitId, const QDate& day);

    // What a press on "Done" completes: the habit, and the day the
    // reminder was for (a day key; empty: today).
    struct Completion {
        qint64 habitId = 0;
        QString day;
    };
    // None for any other press, or for a habit id that is not an integer.
    static std::optional<Completion> completion(const NotificationAnswer& answer);

private:
    bool due(const Habit& habit, int minute, const QDate& day) const;

    Clock& clock_;
    Notifier& notifier_;
    HabitsRepository& repository_;
    HabitsBookkept written_;
    std::function<void()> onMinute_;
    TimerHandle timer_;
    QHash<qint64, QDate> remindedOn_;
    // "<id>-<day key>" of every reminder handled by this process, so one
    // whose record could not be written is still not posted again.
    QSet<QString> fired_;
};

} // namespace vantrel
