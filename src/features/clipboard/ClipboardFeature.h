#pragma once

#include "panel/Feature.h"

namespace vantrel {

Feature clipboardFeature();

} // namespace vantrel
