#include "features/habits/HabitsSources.h"

#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace vantrel {

namespace {

// A subject (a project) that is archived, by its name.
QString archivedName(const QString& name)
{
    //: A project that is archived, %1 its name.
    return QCoreApplication::translate("HabitsSources", "%1 (archived)").arg(name);
}

} // namespace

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
    const QLocale locale;
    const QString text = values_.shown(habit.source, value).value_or(locale.toString(value));
    const DailyValue* followed = values_.find(habit.source);
    if (followed && followed->goal)
        return text;
    if (followed && !followed->unit.isEmpty())
        //: How far an automatic habit is today: %1 today's figure, %2 the habit's target, %3 its unit ("50 / 60 min").
        return tr("%1 / %2 %3").arg(text, locale.toString(habit.target), followed->unit);
    //: How far an automatic habit is today: %1 today's figure, %2 the habit's target ("3 / 4").
    return tr("%1 / %2").arg(text, locale.toString(habit.target));
}

QString HabitsSources::label(const QString& source) const
{
    //: What a habit follows when nothing ticks it but the person.
    if (source.isEmpty())
        return tr("Manual");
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
        //: An automatic habit that follows a figure per subject but has none picked: %1 the figure ("Category minutes"), %2 what a subject is ("project").
        return tr("%1 · no %2").arg(text, value->subject);
    }
    //: An automatic habit's source and the subject it follows: %1 the figure ("Category minutes"), %2 the subject's name ("Thesis").
    return tr("%1 · %2").arg(text, subject->archived ? archivedName(subject->name) : subject->name);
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
    //: On the habit form's save button while the name is empty.
    if (habit.name.trimmed().isEmpty())
        return tr("Name it to save");
    //: On the habit form's save button while no weekday is picked.
    if (habit.schedule.size() != 7 || !habit.schedule.contains(u'1'))
        return tr("Pick a day to save");
    // A linked habit sets a target unless the owning tool keeps the goal.
    const bool usesTarget = habit.kind == Habit::Kind::Count ||
                            (habit.kind == Habit::Kind::Linked && !values_.goal(habit.source));
    //: On the habit form's save button while the target is not set.
    if (usesTarget && habit.target < 1)
        return tr("Set a target to save");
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
                                 subject.archived ? archivedName(subject.name) : subject.name}});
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
                     //: Beside an automatic habit's source whose tool keeps the goal: %1 that goal ("your Hydration goal").
                     value->goalSource.isEmpty() ? QString() : tr("uses %1").arg(value->goalSource),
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
