#include "features/habits/HabitsSources.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace vantrel {

void HabitsSources::reload()
{
    subjects_.clear();
    for (const DailyValue* value : values_.followable())
        if (value->subjects)
            subjects_.insert(value->id, values_.subjects(value->id));
}

bool HabitsSources::takesSubject(const QString& source) const
{
    const DailyValue* value = values_.find(source);
    return value && value->subjects;
}

bool HabitsSources::follows(const Habit& habit) const
{
    return !habit.source.isEmpty() && !(takesSubject(habit.source) && !habit.sourceCategoryId);
}

qint64 HabitsSources::goalOf(const Habit& habit) const
{
    // Minutes of a value followed in seconds count as seconds.
    if (const auto goal = values_.goal(habit.source))
        return *goal;
    const DailyValue* value = values_.find(habit.source);
    return habit.target * (value ? value->perUnit : 1);
}

QString HabitsSources::linkedText(const Habit& habit, qint64 value) const
{
    if (habit.source.isEmpty())
        return {};
    // In the unit the owning tool shows, ounces included.
    QString text = values_.shown(habit.source, value).value_or(QString::number(value));
    const DailyValue* followed = values_.find(habit.source);
    if (followed && followed->goal)
        return text;
    text += QStringLiteral(" / ") + QString::number(habit.target);
    if (followed && !followed->unit.isEmpty())
        text += QLatin1Char(' ') + followed->unit;
    return text;
}

QString HabitsSources::label(const QString& source) const
{
    if (source.isEmpty())
        return QStringLiteral("Manual");
    const DailyValue* value = values_.find(source);
    // A value no tool offers any more still has a name to show.
    return value && !value->label.isEmpty() ? value->label : source;
}

QString HabitsSources::text(const Habit& habit) const
{
    QString text = label(habit.source);
    if (!takesSubject(habit.source))
        return text;
    const QList<DailySubject> subjects = subjectsOf(habit.source);
    const auto subject = std::find_if(subjects.begin(), subjects.end(),
                                      [&](const DailySubject& s) { return s.id == habit.sourceCategoryId; });
    if (subject == subjects.end()) {
        const DailyValue* value = values_.find(habit.source);
        return text + QStringLiteral(" · no ") + value->subject;
    }
    return text + QStringLiteral(" · ") + subject->name + (subject->archived ? QStringLiteral(" (archived)") : QString());
}

Habit HabitsSources::normalised(Habit habit) const
{
    if (habit.kind == Habit::Kind::Linked && habit.source.isEmpty())
        habit.kind = Habit::Kind::Check;
    if (habit.kind != Habit::Kind::Linked)
        habit.source.clear();
    if (!takesSubject(habit.source))
        habit.sourceCategoryId.reset();
    if (habit.kind == Habit::Kind::Check)
        habit.target = 1;
    return habit;
}

QString HabitsSources::problem(const Habit& habit) const
{
    if (habit.name.trimmed().isEmpty())
        return QStringLiteral("Name it to save");
    if (habit.schedule.size() != 7 || !habit.schedule.contains(u'1'))
        return QStringLiteral("Pick a day to save");
    // A linked habit sets a target unless the owning tool keeps the goal.
    const bool usesTarget = habit.kind == Habit::Kind::Count ||
                            (habit.kind == Habit::Kind::Linked && !values_.goal(habit.source));
    if (usesTarget && habit.target < 1)
        return QStringLiteral("Set a target to save");
    return {};
}

QVariantList HabitsSources::subjectList(const QString& source, const std::vector<Habit>& habits) const
{
    QVariantList list;
    for (const DailySubject& subject : subjectsOf(source)) {
        // An archived one stays listed only for the habits that follow it.
        const bool followed = std::any_of(habits.begin(), habits.end(), [&](const Habit& h) {
            return h.source == source && h.sourceCategoryId == subject.id;
        });
        if (subject.archived && !followed)
            continue;
        list.append(QVariantMap{{QStringLiteral("value"), double(subject.id)},
                                {QStringLiteral("label"),
                                 subject.archived ? subject.name + QStringLiteral(" (archived)") : subject.name}});
    }
    return list;
}

QList<HabitSource> HabitsSources::offered(const std::vector<Habit>& habits) const
{
    QList<HabitSource> list{{Habit::rawSource({}), label({}), {}, false, {}, false, {}}};
    QStringList listed;
    for (const DailyValue* value : values_.followable()) {
        listed << value->id;
        list.append({value->id, value->label, value->unit, bool(value->goal),
                     value->goalSource.isEmpty() ? QString() : QStringLiteral("uses ") + value->goalSource,
                     bool(value->subjects), subjectList(value->id, habits)});
    }
    for (const Habit& h : habits)
        if (!h.source.isEmpty() && !listed.contains(h.source)) {
            listed << h.source;
            list.append({h.source, label(h.source), {}, false, {}, false, {}});
        }
    return list;
}

} // namespace vantrel
