#include "features/habits/HabitsLinked.h"

#include "features/habits/HabitsProgress.h"
#include "features/habits/HabitsSources.h"
#include "platform/Clock.h"

#include <algorithm>

namespace vantrel {

void HabitsLinked::follow(const std::vector<Habit>& habits, const QDate& today)
{
    valueToday_.clear();
    for (const Habit& h : habits)
        if (h.id && h.kind == Habit::Kind::Linked)
            follow(h, today);
}

void HabitsLinked::follow(const Habit& h, const QDate& today)
{
    const qint64 id = *h.id;
    // Days before today are settled by this look; today follows the live
    // value until it ends.
    const QDate settled = today.addDays(-1);
    // A past day is evaluated once: a goal or target changed since, or
    // the other tool's data deleted, leaves it as it was. The days never
    // looked at are those the program did not run on, when neither the
    // goal nor the target can have changed, so the goal at the first
    // look after them is theirs.
    const QDate created = habits::creationDay(h, today);
    const QDate through = evaluatedThrough_.value(id);
    const QDate first = std::min(through.isValid() ? std::max(created, through.addDays(1)) : created, today);

    std::optional<QMap<QDate, qint64>> values = QMap<QDate, qint64>{};
    if (sources_.follows(h))
        values = sources_.values().perDay(h.source, first, today, h.sourceCategoryId.value_or(0));
    // A source that cannot answer says nothing about the days: rewriting
    // them from it would wipe the habit's history.
    if (!values)
        return;
    habits::Window logs;
    try {
        logs = repository_.logs(id, first, today);
    } catch (const std::exception& error) {
        bookkept_(QStringLiteral("couldn't read the days of “%1”").arg(h.name), &error);
        return;
    }

    const auto writes = habits::linkedChanges(first, today, *values, logs, sources_.goalOf(h), through.isValid());
    const bool advance = !through.isValid() || through < settled;
    if (!writes.empty() || advance) {
        const QString what = QStringLiteral("“%1” could not follow its source").arg(h.name);
        try {
            repository_.writeLinkedDays(id, writes, clock_.now(), advance ? std::optional<QDate>(settled) : std::nullopt);
            if (advance)
                evaluatedThrough_.insert(id, settled);
            bookkept_(what, nullptr);
        } catch (const std::exception& error) {
            // Nothing was written: the next look tries the same days again.
            bookkept_(what, &error);
        }
    }
    valueToday_.insert(id, values->value(today, 0));
}

} // namespace vantrel
