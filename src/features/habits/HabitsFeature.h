#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature habitsFeature();

} // namespace vantrel
