/*
 * Declares the projects feature as a FeatureOf<ProjectsStore> that overrides the host's feature
 * hooks, with protected hooks for building the store and wiring its signals.
 */
#pragma once

#include "feature/Feature.h"
#include "features/projects/ProjectsStore.h"

namespace vantrel {

class ProjectsFeature final : public FeatureOf<ProjectsStore> {
public:
    ProjectsFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<NotificationCategory> notificationCategories() const override;
    void answered(const NotificationAnswer& answer) override;
    QString statusText() const override;
    QList<DailyValue> dailyValues() const override;
    QList<FeatureCommand> commands() const override;

protected:
    ProjectsStore* createStore(const FeatureServices& services, QObject* parent) override;
    void connectStore(ProjectsStore& store) override;
};

} // namespace vantrel
