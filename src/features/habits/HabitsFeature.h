/*
 * Declares the habits tab as a feature built on a HabitsStore; the definitions hand flushing,
 * reloading, notification answers, daily values and commands to that store, and migrations to
 * HabitsMigration.
 */
#pragma once

#include "feature/Feature.h"
#include "features/habits/HabitsStore.h"

namespace vantrel {

class HabitsFeature final : public FeatureOf<HabitsStore> {
public:
    HabitsFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<NotificationCategory> notificationCategories() const override;
    void answered(const NotificationAnswer& answer) override;
    QList<DailyValue> dailyValues() const override;
    QList<FeatureCommand> commands() const override;

protected:
    HabitsStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
