/*
 * Keeps every tool's daily values by id and answers queries by calling the functions each value
 * carries. Every query goes through find, which treats a value without a perDay function as not
 * offered, so has, subjects, goal and shown agree on what exists. Optional functions left unset
 * yield an empty list or none rather than being called.
 */
#include "feature/DailyValues.h"

namespace vantrel {

void DailyValues::add(const DailyValue& value)
{
    // A second value with the same id replaces the first.
    values_[value.id] = value;
}

bool DailyValues::has(const QString& id) const
{
    return find(id) != nullptr;
}

const DailyValue* DailyValues::find(const QString& id) const
{
    const auto it = values_.find(id);
    return it == values_.end() || !it->second.perDay ? nullptr : &it->second;
}

std::optional<QMap<QDate, qint64>> DailyValues::perDay(const QString& id, QDate first, QDate last,
                                                        qint64 subject) const
{
    const DailyValue* value = find(id);
    if (!value || !first.isValid() || !last.isValid())
        return std::nullopt;
    // A reversed range is answered with no days rather than none, so it is not mistaken for a
    // failed read.
    if (last < first)
        return QMap<QDate, qint64>{};
    return value->perDay(first, last, subject);
}

std::optional<qint64> DailyValues::on(const QString& id, QDate day, qint64 subject) const
{
    const auto days = perDay(id, day, day, subject);
    if (!days)
        return std::nullopt;
    // Days with nothing are left out of the map, so a day with no entry reads as 0. None here
    // means only an unknown id, an invalid day or a failed read.
    return days->value(day, 0);
}

QList<DailySubject> DailyValues::subjects(const QString& id) const
{
    const DailyValue* value = find(id);
    // An unset subjects function means the value is one number, so the list is empty.
    return value && value->subjects ? value->subjects() : QList<DailySubject>{};
}

std::optional<qint64> DailyValues::goal(const QString& id) const
{
    const DailyValue* value = find(id);
    if (!value || !value->goal)
        return std::nullopt;
    return value->goal();
}

std::optional<QString> DailyValues::shown(const QString& id, qint64 amount) const
{
    const DailyValue* value = find(id);
    if (!value || !value->shown)
        return std::nullopt;
    return value->shown(amount);
}

} // namespace vantrel
