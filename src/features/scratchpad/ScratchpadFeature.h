/*
 * Plugs the scratchpad note into the feature framework: it builds a ScratchpadStore, registers its
 * schema, and exposes its flush, reload, write status and commands.
 */
#pragma once

#include "feature/Feature.h"
#include "features/scratchpad/ScratchpadStore.h"

namespace vantrel {

class ScratchpadFeature final : public FeatureOf<ScratchpadStore> {
public:
    ScratchpadFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<FeatureCommand> commands() const override;

protected:
    ScratchpadStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
