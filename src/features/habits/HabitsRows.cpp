/*
 * Maps habits, today's rows, day cells and sources onto named view roles, and turns a habit into a
 * form map and back. habitRolesOf builds the habit roles once per row type from a getter, so the
 * habit list and today's list share the same habit fields. toMap reads a habit through the
 * habitRoles readers. fromMap reverses that with defaults, clamping, and dropping non-positive
 * ids. heldOrder keeps shown rows in place across refreshes.
 */
#include "features/habits/HabitsRows.h"

#include <algorithm>

namespace vantrel::habits {

namespace {

// A habit's roles, read from a row through `of`.
template <class Row>
QList<typename RowList<Row>::Role> habitRolesOf(const Habit& (*of)(const Row&))
{
    using R = typename RowList<Row>::Role;
    // Each reader pulls the Habit out of the row with `of`, then applies the field reader; both
    // are function pointers captured by value.
    auto role = [of](const char* name, QVariant (*read)(const Habit&)) {
        return R{name, [of, read](const Row& r) { return read(of(r)); }};
    };
    // Ids go out as doubles, with 0 for none. reminderMinutes reads 540 (9:00) when no reminder is
    // set, and reminderOn says whether one is. fromMap expects these same shapes.
    return {
        role("id", [](const Habit& h) { return QVariant(h.id ? double(*h.id) : 0.0); }),
        role("name", [](const Habit& h) { return QVariant(h.name); }),
        role("icon", [](const Habit& h) { return QVariant(h.icon); }),
        role("color", [](const Habit& h) { return QVariant(h.color); }),
        role("schedule", [](const Habit& h) { return QVariant(h.schedule); }),
        role("kind", [](const Habit& h) { return QVariant(Habit::rawValue(h.kind)); }),
        role("target", [](const Habit& h) { return QVariant(int(h.target)); }),
        role("source", [](const Habit& h) { return QVariant(Habit::rawSource(h.source)); }),
        role("sourceCategoryId",
             [](const Habit& h) { return QVariant(h.sourceCategoryId ? double(*h.sourceCategoryId) : 0.0); }),
        role("reminderOn", [](const Habit& h) { return QVariant(h.reminderMinutes.has_value()); }),
        role("reminderMinutes", [](const Habit& h) { return QVariant(int(h.reminderMinutes.value_or(9 * 60))); }),
        role("sortOrder", [](const Habit& h) { return QVariant(double(h.sortOrder)); }),
        role("createdAt", [](const Habit& h) { return QVariant(double(h.createdAt.toMSecsSinceEpoch())); }),
    };
}

// This is the getter habitRolesOf needs when the row is the Habit itself.
const Habit& itself(const Habit& h)
{
    return h;
}

const Habit& habitOf(const TodayRow& r)
{
    return r.habit;
}

} // namespace

QList<RowList<Habit>::Role> habitRoles()
{
    return habitRolesOf<Habit>(&itself);
}

QList<RowList<TodayRow>::Role> todayRoles()
{
    auto roles = habitRolesOf<TodayRow>(&habitOf);
    // Today's rows add their own roles after every habit role, so a view of today's list can read
    // any habit field too.
    roles.append({{"count", [](const TodayRow& r) { return QVariant(int(r.progress.count)); }},
                  {"done", [](const TodayRow& r) { return QVariant(r.progress.done); }},
                  {"skipped", [](const TodayRow& r) { return QVariant(r.progress.skipped); }},
                  {"streak", [](const TodayRow& r) { return QVariant(r.streak); }},
                  {"detail", [](const TodayRow& r) { return QVariant(r.detail); }}});
    return roles;
}

QList<RowList<DayCell, int>::Role> cellRoles()
{
    return {{"day", [](const DayCell& c) { return QVariant(c.day); }},
            {"status", [](const DayCell& c) { return QVariant(statusName(c.status)); }},
            {"fraction", [](const DayCell& c) { return QVariant(c.fraction); }}};
}

QList<RowList<HabitSource, QString>::Role> sourceRoles()
{
    return {{"value", [](const HabitSource& s) { return QVariant(s.value); }},
            {"label", [](const HabitSource& s) { return QVariant(s.label); }},
            {"unit", [](const HabitSource& s) { return QVariant(s.unit); }},
            {"ownGoal", [](const HabitSource& s) { return QVariant(s.ownGoal); }},
            {"goalNote", [](const HabitSource& s) { return QVariant(s.goalNote); }},
            {"takesSubject", [](const HabitSource& s) { return QVariant(s.takesSubject); }},
            {"subjects", [](const HabitSource& s) { return QVariant(s.subjects); }}};
}

QVariantMap toMap(const Habit& h)
{
    // The role list is built on the first call and reused. The map's keys are the role names,
    // which are the keys fromMap reads.
    static const auto roles = habitRoles();
    QVariantMap map;
    for (const auto& [name, read] : roles)
        map.insert(QString::fromLatin1(name), read(h));
    return map;
}

Habit fromMap(const QVariantMap& map)
{
    Habit h;
    // Ids travel as doubles. A missing, zero or negative value leaves the id unset, which is a
    // habit not yet saved.
    const qint64 id = qint64(map.value(QStringLiteral("id")).toDouble());
    if (id > 0)
        h.id = id;
    h.name = map.value(QStringLiteral("name")).toString();
    // Icon, color and schedule keep a new Habit's values when their key is absent.
    h.icon = map.value(QStringLiteral("icon"), h.icon).toString();
    h.color = map.value(QStringLiteral("color"), h.color).toString();
    h.schedule = map.value(QStringLiteral("schedule"), h.schedule).toString();
    // An unknown or missing kind becomes Check, and an unknown source becomes the empty one.
    h.kind = Habit::kindFromRaw(map.value(QStringLiteral("kind")).toString()).value_or(Habit::Kind::Check);
    h.target = map.value(QStringLiteral("target"), 1).toLongLong();
    h.source = Habit::sourceFromRaw(map.value(QStringLiteral("source")).toString()).value_or(QString());
    const qint64 category = qint64(map.value(QStringLiteral("sourceCategoryId")).toDouble());
    if (category > 0)
        h.sourceCategoryId = category;
    // Minutes are kept only when reminderOn is true and are clamped to a day: 1500 becomes 1439,
    // -5 becomes 0, and a missing value gives 540.
    if (map.value(QStringLiteral("reminderOn")).toBool())
        h.reminderMinutes = std::clamp<qint64>(map.value(QStringLiteral("reminderMinutes"), 540).toLongLong(), 0, 1439);
    h.sortOrder = qint64(map.value(QStringLiteral("sortOrder")).toDouble());
    const double created = map.value(QStringLiteral("createdAt")).toDouble();
    // A missing or non-positive time keeps the new Habit's createdAt.
    if (created > 0)
        h.createdAt = QDateTime::fromMSecsSinceEpoch(qint64(created), Qt::UTC);
    return h;
}

QList<TodayRow> heldOrder(const QList<TodayRow>& shown, QList<TodayRow> next)
{
    QList<TodayRow> held;
    // Each shown row is matched in `next` by habit id and moved out in shown order; the rest of
    // `next` follows in its own order. For example, shown A, B, C with next C, D, A gives A, C, D,
    // and B is dropped.
    for (const TodayRow& row : shown) {
        const auto found =
            std::find_if(next.begin(), next.end(), [&](const TodayRow& n) { return n.habit.id == row.habit.id; });
        if (found != next.end()) {
            held.append(std::move(*found));
            // Erasing the matched row means a later shown row with the same id cannot take it
            // again.
            next.erase(found);
        }
    }
    held.append(next);
    return held;
}

} // namespace vantrel::habits
