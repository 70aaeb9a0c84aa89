#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class TimerEngine;

// The timer controlled and read from outside the panel. `engine`: none
// where only the declarations are needed (the command line).
QList<FeatureCommand> timersCommands(TimerEngine* engine);

} // namespace vantrel
