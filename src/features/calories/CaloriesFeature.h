/*
 * Declares the calorie tool as a feature built on CaloriesStore, which createStore makes. Its
 * overrides register migrations, flush and reload the store, expose pending writes and publish
 * daily values.
 */
#pragma once

#include "feature/Feature.h"
#include "features/calories/CaloriesStore.h"

namespace vantrel {

class CaloriesFeature final : public FeatureOf<CaloriesStore> {
public:
    CaloriesFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<DailyValue> dailyValues() const override;

protected:
    CaloriesStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
