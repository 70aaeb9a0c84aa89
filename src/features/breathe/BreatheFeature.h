/*
 * Declares the Breathe tab as a feature that owns one BreatheEngine. The feature creates the
 * engine, relays its session-active signal to keep the panel open, flushes its pending writes,
 * reloads its totals, and offers breathing seconds per day as a daily value.
 */
#pragma once

#include "feature/Feature.h"
#include "features/breathe/BreatheEngine.h"

namespace vantrel {

// Where the voice clips are looked for, first to last.
QStringList breatheVoiceFolders();

class BreatheFeature final : public FeatureOf<BreatheEngine> {
public:
    BreatheFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    bool holdsPanelOpen() const override;
    QList<DailyValue> dailyValues() const override;

protected:
    BreatheEngine* createStore(const FeatureServices& services, QObject* parent) override;
    void connectStore(BreatheEngine& engine) override;
};

} // namespace vantrel
