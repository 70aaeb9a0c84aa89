#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class HydrationStore;

// Water logged from outside the panel. `store`: none where only the
// declarations are needed (the command line).
QList<FeatureCommand> hydrationCommands(HydrationStore* store);

} // namespace vantrel
