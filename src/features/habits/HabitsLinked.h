#pragma once

#include "features/habits/HabitRecords.h"
#include "features/habits/HabitsRepository.h"

#include <QDate>
#include <QHash>

#include <vector>

namespace vantrel {

class Clock;
class HabitsSources;

// Linked habits tick themselves: each day's row follows the value another
// tool keeps for it, until the day has passed and is settled.
class HabitsLinked {
public:
    HabitsLinked(HabitsSources& sources, HabitsRepository& repository, Clock& clock, HabitsBookkept bookkept)
        : sources_(sources), repository_(repository), clock_(clock), bookkept_(std::move(bookkept))
    {
    }

    // The last day each habit is settled through, as stored.
    void setSettled(QHash<qint64, QDate> evaluatedThrough) { evaluatedThrough_ = std::move(evaluatedThrough); }
    // Brings the days of every linked habit up to `today`.
    void follow(const std::vector<Habit>& habits, const QDate& today);
    // The habit's value today, as the last look read it.
    qint64 valueToday(qint64 habitId) const { return valueToday_.value(habitId); }

private:
    void follow(const Habit& habit, const QDate& today);

    HabitsSources& sources_;
    HabitsRepository& repository_;
    Clock& clock_;
    HabitsBookkept bookkept_;
    QHash<qint64, QDate> evaluatedThrough_;
    QHash<qint64, qint64> valueToday_;
};

} // namespace vantrel
