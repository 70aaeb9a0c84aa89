/*
 * Registers the scratchpad as a feature with its id, title, icon and QML view, and forwards flush,
 * reload, writes and commands to the store that createStore builds.
 */
#include "features/scratchpad/ScratchpadFeature.h"

#include "features/scratchpad/ScratchpadMigration.h"

namespace vantrel {

ScratchpadFeature::ScratchpadFeature()
    : FeatureOf({QStringLiteral("scratchpad"), QStringLiteral("Scratchpad"), QStringLiteral("square.and.pencil"),
                 QStringLiteral("ScratchpadView.qml")})
{
}

void ScratchpadFeature::migrations(DatabaseMigrator& migrator) const
{
    ScratchpadMigration::registerIn(migrator);
}

ScratchpadStore* ScratchpadFeature::createStore(const FeatureServices& s, QObject* parent)
{
    // The store is built from the shared database, clock and unsaved folders, owned by parent.
    return new ScratchpadStore(s.database, s.clock, s.unsavedFolders, parent);
}

void ScratchpadFeature::flush()
{
    typedStore()->flush();
}

void ScratchpadFeature::reload()
{
    typedStore()->load();
}

StoreWrites* ScratchpadFeature::writes() const
{
    return &typedStore()->writes();
}

QList<FeatureCommand> ScratchpadFeature::commands() const
{
    ScratchpadStore* store = typedStore();
    // The declaration comes from command::addScratchpadLine; the runner passes its first argument
    // to appendLine.
    return {{command::addScratchpadLine,
             [store](const QVariantList& args) { return store->appendLine(args.value(0).toString()); }}};
}

} // namespace vantrel
