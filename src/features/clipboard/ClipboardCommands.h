#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel {

class ClipboardStore;

// The clipboard history read and copied from outside the panel. `store`:
// none where only the declarations are needed (the command line).
QList<FeatureCommand> clipboardCommands(ClipboardStore* store);

} // namespace vantrel
