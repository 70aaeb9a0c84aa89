#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature caloriesFeature();

} // namespace vantrel
