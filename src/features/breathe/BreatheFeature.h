#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature breatheFeature();
// Where the voice clips are looked for, first to last.
QStringList breatheVoiceFolders();

} // namespace vantrel
