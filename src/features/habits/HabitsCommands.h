#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class HabitsStore;

// Habits ticked from outside the panel. `store`: none where only the
// declarations are needed (the command line).
QList<FeatureCommand> habitsCommands(HabitsStore* store);

} // namespace vantrel
