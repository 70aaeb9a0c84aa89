#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature screenTimeFeature();

} // namespace vantrel
