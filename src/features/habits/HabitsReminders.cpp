/*
 * Posts a habit's reminder notification once its minute has passed on a day it is scheduled, and
 * records it so that it is held back afterwards. follow loads the days already reminded and starts
 * or stops a timer that calls onMinute while any habit has a reminder; the caller then uses anyDue
 * and remind. Two records hold back repeats: remindedOn_, stored through the repository, and
 * fired_, kept for this process only. completion turns the notification's done button into a habit
 * id and day.
 */
#include "features/habits/HabitsReminders.h"

#include "features/habits/HabitsRepository.h"
#include "platform/Notifier.h"
#include "shared/DayKey.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantrel {

namespace {

QString reminderKey(qint64 habitId, const QDate& day)
{
    // This is the key for fired_: the habit id and the day key joined by a dash. A new day
    // therefore gives new keys without clearing the old ones.
    return QString::number(habitId) + u'-' + dayKey(day);
}

int minuteOfDay(const QDateTime& local)
{
    // Seconds are dropped, so 09:30:59 gives 570, the same as 09:30:00.
    return local.time().hour() * 60 + local.time().minute();
}

} // namespace

HabitsReminders::HabitsReminders(Clock& clock, Notifier& notifier, HabitsRepository& repository, HabitsBookkept written,
                                 std::function<void()> onMinute)
    : clock_(clock), notifier_(notifier), repository_(repository), written_(std::move(written)),
      onMinute_(std::move(onMinute))
{
}

// The minute check runs only while some habit has a reminder, so a machine
// without any is never woken for it.
void HabitsReminders::follow(const std::vector<Habit>& habits, QHash<qint64, QDate> remindedOn)
{
    remindedOn_ = std::move(remindedOn);
    const bool wanted =
        std::any_of(habits.begin(), habits.end(), [](const Habit& h) { return h.reminderMinutes.has_value(); });
    // Nothing changes when the timer's presence already matches, so a call that still has
    // reminders keeps the running timer.
    if (wanted == static_cast<bool>(timer_))
        return;
    if (!wanted) {
        timer_.reset();
        return;
    }
    timer_ = clock_.every(checkInterval, [this] { onMinute_(); });
}

bool HabitsReminders::due(const Habit& h, int minute, const QDate& day) const
{
    // The test is <= and not ==, so a reminder whose minute passed while no check ran still fires
    // later that day: one set for 570 and checked at 600 is due.
    return h.id && h.reminderMinutes && *h.reminderMinutes <= minute && h.isScheduled(day) &&
           remindedOn_.value(*h.id) != day && !fired_.contains(reminderKey(*h.id, day));
}

bool HabitsReminders::anyDue(const std::vector<Habit>& habits, const QDateTime& now) const
{
    return std::any_of(habits.begin(), habits.end(),
                       [&](const Habit& h) { return due(h, minuteOfDay(now), now.date()); });
}

void HabitsReminders::remind(const std::vector<Habit>& habits, const QDateTime& now,
                             const std::function<bool(qint64)>& done)
{
    const QDate day = now.date();
    std::vector<qint64> handled;
    for (const Habit& h : habits) {
        if (!due(h, minuteOfDay(now), day))
            continue;
        // The habit is marked and recorded even when it is already done, so finishing it earlier
        // in the day means no reminder is posted later.
        fired_.insert(reminderKey(*h.id, day));
        handled.push_back(*h.id);
        if (done(*h.id))
            continue;
        NotificationRequest request;
        request.identifier = QStringLiteral("habit-") + QString::number(*h.id);
        request.title = h.name;
        //: A habit's reminder; its title is the habit's name.
        request.body = QCoreApplication::translate("HabitsReminders", "Time for your habit.");
        request.category = QString::fromLatin1(category);
        request.userInfo = {{QStringLiteral("habitId"), *h.id}, {QStringLiteral("day"), dayKey(day)}};
        request.sound = true;
        notifier_.post(request);
    }
    if (handled.empty())
        return;
    const QString what = QStringLiteral("today's reminders could not be recorded as posted");
    try {
        // remindedOn_ is updated only after the store succeeds. On failure, fired_ alone holds the
        // reminders back within this process.
        repository_.markReminded(handled, day);
        for (qint64 id : handled)
            remindedOn_.insert(id, day);
        written_(what, nullptr);
    } catch (const std::exception& error) {
        // This process still remembers them; a restart today may post them once more.
        written_(what, &error);
    }
}

void HabitsReminders::allowAgain(qint64 habitId, const QDate& day)
{
    // Only the in-process mark is removed; a remindedOn_ entry for the same day still keeps due
    // false.
    fired_.remove(reminderKey(habitId, day));
}

std::optional<HabitsReminders::Completion> HabitsReminders::completion(const NotificationAnswer& answer)
{
    if (answer.actionId != QLatin1String(doneAction))
        return std::nullopt;
    const QVariant id = answer.userInfo.value(QStringLiteral("habitId"));
    // The id must arrive as an integer type; a text, floating or missing id gives nothing. The day
    // is passed on as text, without being parsed.
    switch (id.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return Completion{id.toLongLong(), answer.userInfo.value(QStringLiteral("day")).toString()};
    default:
        return std::nullopt; // not ours to guess at
    }
}

} // namespace vantrel
