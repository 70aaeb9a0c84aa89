/*
 * Builds the application's feature set in one place. appFeatures makes a new instance of each
 * feature in a fixed order, and appMigrator passes such a set to the host to register the
 * features' migrations with one migrator.
 */
#include "app/FeatureList.h"

#include "features/breathe/BreatheFeature.h"
#include "features/calories/CaloriesFeature.h"
#include "features/clipboard/ClipboardFeature.h"
#include "features/habits/HabitsFeature.h"
#include "features/hydration/HydrationFeature.h"
#include "features/projects/ProjectsFeature.h"
#include "features/scratchpad/ScratchpadFeature.h"
#include "features/screentime/ScreenTimeFeature.h"
#include "features/timers/TimersFeature.h"

namespace vantrel {

FeatureHost::Features appFeatures()
{
    FeatureHost::Features features;
    // The order of these pushes is the order the features come out in, which the header ties to
    // the tab bar.
    features.push_back(std::make_unique<ScratchpadFeature>());
    features.push_back(std::make_unique<ClipboardFeature>());
    features.push_back(std::make_unique<TimersFeature>());
    features.push_back(std::make_unique<ProjectsFeature>());
    features.push_back(std::make_unique<ScreenTimeFeature>());
    features.push_back(std::make_unique<HydrationFeature>());
    features.push_back(std::make_unique<CaloriesFeature>());
    features.push_back(std::make_unique<BreatheFeature>());
    features.push_back(std::make_unique<HabitsFeature>());
    return features;
}

DatabaseMigrator appMigrator()
{
    DatabaseMigrator migrator;
    // This is its own newly made set, not one passed in, so a migrator can be built apart from any
    // running host.
    FeatureHost::registerMigrations(appFeatures(), migrator);
    return migrator;
}

} // namespace vantrel
