#include "features/calories/CaloriesFeature.h"

#include "features/calories/CaloriesMigration.h"

namespace vantrel {

// Its tables exist; the store and the view come later, and with them the tab.
Feature caloriesFeature()
{
    Feature f;
    f.id = QStringLiteral("calories");
    f.title = QStringLiteral("Calories");
    f.systemImage = QStringLiteral("fork.knife");
    f.migrations = &CaloriesMigration::registerIn;
    return f;
}

} // namespace vantrel
