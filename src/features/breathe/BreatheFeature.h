#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature breatheFeature();

} // namespace vantrel
