/*
 * Screen time feature over ScreenTimeStore. It overrides the framework hooks for its schema, its
 * tracking start and stop, saving, reloading, write status, icons and daily minutes.
 */
#pragma once

#include "feature/Feature.h"
#include "features/screentime/ScreenTimeStore.h"

namespace vantrel {

class ScreenTimeFeature final : public FeatureOf<ScreenTimeStore> {
public:
    ScreenTimeFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void start() override;
    void stop(const QDateTime& now) override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QQmlImageProviderBase* imageProvider() override;
    QList<DailyValue> dailyValues() const override;

protected:
    ScreenTimeStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
