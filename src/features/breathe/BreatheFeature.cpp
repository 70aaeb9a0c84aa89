#include "features/breathe/BreatheFeature.h"

#include "features/breathe/BreatheMigration.h"

namespace vantrel {

// Its tables exist; the store and the view come later, and with them the tab.
Feature breatheFeature()
{
    Feature f;
    f.id = QStringLiteral("breathe");
    f.title = QStringLiteral("Breathe");
    f.systemImage = QStringLiteral("wind");
    f.migrations = &BreatheMigration::registerIn;
    return f;
}

} // namespace vantrel
