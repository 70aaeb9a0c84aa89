#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class ScratchpadStore;

// Lines added to the note from outside the panel. `store`: none where only
// the declarations are needed (the command line).
QList<FeatureCommand> scratchpadCommands(ScratchpadStore* store);

} // namespace vantrel
