#pragma once

#include "panel/Feature.h"
#include "storage/DatabaseMigrator.h"

#include <vector>

namespace vantrel {

// Every feature of the application, in the order of the tab bar.
const std::vector<Feature>& appFeatures();

// The migrations of every feature.
DatabaseMigrator appMigrator();

} // namespace vantrel
