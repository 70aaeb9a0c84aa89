#include "features/projects/ProjectsFeature.h"

#include "features/projects/ProjectsMigration.h"

namespace vantrel {

// Its tables exist; the store and the view come later, and with them the tab.
Feature projectsFeature()
{
    Feature f;
    f.id = QStringLiteral("projects");
    f.title = QStringLiteral("Hours");
    f.systemImage = QStringLiteral("calendar.day.timeline.left");
    f.migrations = &ProjectsMigration::registerIn;
    return f;
}

} // namespace vantrel
