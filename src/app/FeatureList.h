#pragma once

#include "feature/FeatureHost.h"
#include "storage/DatabaseMigrator.h"

namespace vantrel {

// Every feature of the application, newly made, in the order of the tab bar.
FeatureHost::Features appFeatures();

// The migrations of every feature.
DatabaseMigrator appMigrator();

} // namespace vantrel
