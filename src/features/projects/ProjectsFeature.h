#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature projectsFeature();

} // namespace vantrel
