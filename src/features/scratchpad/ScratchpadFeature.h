#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature scratchpadFeature();

} // namespace vantrel
