#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature hydrationFeature();

} // namespace vantrel
