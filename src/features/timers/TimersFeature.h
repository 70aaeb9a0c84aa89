#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature timersFeature();

} // namespace vantrel
