/*
 * Keeps each tool's daily values by id, each bound to the store its callbacks receive. Every
 * lookup goes through find, which treats a value without a perDay callback as absent, so every
 * query returns nothing for it. The optional subjects, goal and shown hooks give an empty list or
 * nullopt when unset.
 */
#include "panel/DailyValues.h"

namespace vantrel {

void DailyValues::add(const DailyValue& value, QObject* store)
{
    // Adding an id again replaces its earlier value and store.
    values_[value.id] = Bound{value, store};
}

bool DailyValues::has(const QString& id) const
{
    return find(id) != nullptr;
}

const DailyValues::Bound* DailyValues::find(const QString& id) const
{
    const auto it = values_.find(id);
    return it == values_.end() || !it->second.value.perDay ? nullptr : &it->second;
}

std::optional<QMap<QDate, qint64>> DailyValues::perDay(const QString& id, QDate first, QDate last,
                                                        qint64 subject) const
{
    const Bound* bound = find(id);
    if (!bound || !first.isValid() || !last.isValid())
        return std::nullopt;
    // A reversed range is a known value with no days, unlike an unknown id or an invalid date,
    // which give nullopt.
    if (last < first)
        return QMap<QDate, qint64>{};
    return bound->value.perDay(bound->store, first, last, subject);
}

std::optional<qint64> DailyValues::on(const QString& id, QDate day, qint64 subject) const
{
    const auto days = perDay(id, day, day, subject);
    if (!days)
        return std::nullopt;
    // A day the callback leaves out counts as 0, so a known value never reads as none.
    return days->value(day, 0);
}

QList<DailySubject> DailyValues::subjects(const QString& id) const
{
    const Bound* bound = find(id);
    return bound && bound->value.subjects ? bound->value.subjects(bound->store) : QList<DailySubject>{};
}

std::optional<qint64> DailyValues::goal(const QString& id) const
{
    const Bound* bound = find(id);
    if (!bound || !bound->value.goal)
        return std::nullopt;
    return bound->value.goal(bound->store);
}

std::optional<QString> DailyValues::shown(const QString& id, qint64 amount) const
{
    const Bound* bound = find(id);
    if (!bound || !bound->value.shown)
        return std::nullopt;
    return bound->value.shown(bound->store, amount);
}

} // namespace vantrel
