#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class ProjectsStore;

// Project time started and stopped from outside the panel. `store`: none
// where only the declarations are needed (the command line).
QList<FeatureCommand> projectsCommands(ProjectsStore* store);

} // namespace vantrel
