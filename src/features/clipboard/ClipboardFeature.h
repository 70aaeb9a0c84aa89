/*
 * Declares the clipboard feature over a ClipboardStore: the hooks the framework calls for
 * migrations, flushing, reloading, pending writes and commands, plus the factory that builds its
 * store.
 */
#pragma once

#include "feature/Feature.h"
#include "features/clipboard/ClipboardStore.h"

namespace vantrel {

class ClipboardFeature final : public FeatureOf<ClipboardStore> {
public:
    ClipboardFeature();

    void migrations(DatabaseMigrator& migrator) const override;
    void flush() override;
    void reload() override;
    StoreWrites* writes() const override;
    QList<FeatureCommand> commands() const override;

protected:
    ClipboardStore* createStore(const FeatureServices& services, QObject* parent) override;
};

} // namespace vantrel
