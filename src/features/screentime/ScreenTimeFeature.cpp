#include "features/screentime/ScreenTimeFeature.h"

#include "features/screentime/ScreenTimeMigration.h"

namespace vantrel {

// Its tables exist; the store and the view come later, and with them the tab.
Feature screenTimeFeature()
{
    Feature f;
    f.id = QStringLiteral("screentime");
    f.title = QStringLiteral("Screen Time");
    f.systemImage = QStringLiteral("display");
    f.migrations = &ScreenTimeMigration::registerIn;
    return f;
}

} // namespace vantrel
