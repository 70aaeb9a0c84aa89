#include "features/habits/HabitsFeature.h"

#include "features/habits/HabitsMigration.h"

namespace vantrel {

// Its tables exist; the store and the view come later, and with them the tab.
Feature habitsFeature()
{
    Feature f;
    f.id = QStringLiteral("habits");
    f.title = QStringLiteral("Habits");
    f.systemImage = QStringLiteral("checkmark.circle");
    f.migrations = &HabitsMigration::registerIn;
    return f;
}

} // namespace vantrel
