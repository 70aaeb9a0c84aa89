#pragma once

#include "features/habits/HabitRecords.h"
#include "features/habits/HabitsProgress.h"
#include "features/habits/HabitsSources.h"
#include "panel/RowListModel.h"

#include <QVariantMap>

// How habits read in the view: the roles of the tab's lists, and a habit
// as the form's map.
namespace vantrel::habits {

// A row of today's list.
struct TodayRow {
    Habit habit;
    Progress progress;
    int streak = 0;
    QString detail; // "2 of 3", or how far a linked habit's source is
    bool operator==(const TodayRow&) const = default;
};

// id (a double, 0 for none), name, icon, color, schedule, kind, target,
// source, sourceCategoryId, reminderOn, reminderMinutes, sortOrder,
// createdAt (ms since the epoch).
QList<RowList<Habit>::Role> habitRoles();
// A habit's roles and count, done, skipped, streak and detail.
QList<RowList<TodayRow>::Role> todayRoles();
// day, status (statusName) and fraction.
QList<RowList<DayCell, int>::Role> cellRoles();
// value, label, unit, ownGoal, goalNote, takesSubject and subjects.
QList<RowList<HabitSource, QString>::Role> sourceRoles();

// The habit with the roles of habitRoles, and back; fromMap fills what is
// missing with a new habit's values.
QVariantMap toMap(const Habit& habit);
Habit fromMap(const QVariantMap& map);

// `next` in the order of the rows `shown`, those not shown last: rows
// hold their places while the pointer is over the list, so the next click
// lands on the habit that was under it.
QList<TodayRow> heldOrder(const QList<TodayRow>& shown, QList<TodayRow> next);

} // namespace vantrel::habits
