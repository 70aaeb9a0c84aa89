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

const std::vector<Feature>& appFeatures()
{
    static const std::vector<Feature> features{
        scratchpadFeature(),
        clipboardFeature(),
        timersFeature(),
        projectsFeature(),
        screenTimeFeature(),
        hydrationFeature(),
        caloriesFeature(),
        breatheFeature(),
        habitsFeature(),
    };
    return features;
}

DatabaseMigrator appMigrator()
{
    DatabaseMigrator migrator;
    for (const Feature& feature : appFeatures())
        if (feature.migrations)
            feature.migrations(migrator);
    return migrator;
}

} // namespace vantrel
