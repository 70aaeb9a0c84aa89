/*
 * Plugs the water tool into the feature framework: the overrides forward to the HydrationStore
 * built by createStore, from flushing pending writes and answering reminder buttons to giving
 * habits millilitres per day and the goal.
 */
#pragma once

#include "feature/Feature.h"
#include "features/hydration/HydrationStore.h"

namespace vantrel {

class HydrationFeature final : public FeatureOf<HydrationStore> {
public:
    HydrationFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<NotificationCategory> notificationCategories() const override;
    void answered(const NotificationAnswer& answer) override;
    QList<DailyValue> dailyValues() const override;
    QList<FeatureCommand> commands() const override;

protected:
    HydrationStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
