/*
 * Declares the timers tool as a feature over a TimerEngine store: migrations, flushing and writes,
 * pomodoros per day, commands, and building the engine from shared services.
 */
#pragma once

#include "feature/Feature.h"
#include "features/timers/TimerEngine.h"

namespace vantrel {

class TimersFeature final : public FeatureOf<TimerEngine> {
public:
    TimersFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    StoreWrites* writes() const override;
    QList<DailyValue> dailyValues() const override;
    QList<FeatureCommand> commands() const override;

protected:
    TimerEngine* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
