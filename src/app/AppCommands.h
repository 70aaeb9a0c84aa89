#pragma once

#include "feature/FeatureCommand.h"

namespace vantrel::appcommand {

// What the application itself answers, beside the tools' commands: among
// the flat methods on the bus, and (toggle) on the command line. The bus
// binds what each does; the command line needs only the declaration.
FeatureCommand openPanel();
FeatureCommand togglePanel();
FeatureCommand today();
// The same as lines, as `vantrel today` prints them.
FeatureCommand todayText();
// format: "json" (a file) or "csv" (a folder, one file per table).
FeatureCommand exportData();
FeatureCommand importData();

} // namespace vantrel::appcommand
