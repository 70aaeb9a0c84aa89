/*
 * Plugs the clipboard history into the feature framework: its identity and view, its two database
 * migrations, and a store built from the shared services. Its flush, reload, pending-writes and
 * command hooks all forward to that store.
 */
#include "features/clipboard/ClipboardFeature.h"

#include "features/clipboard/ClipboardMigration.h"

namespace vantrel {

ClipboardFeature::ClipboardFeature()
    : FeatureOf({QStringLiteral("clipboard"), QStringLiteral("Clipboard"), QStringLiteral("doc.on.clipboard"),
                 QStringLiteral("ClipboardView.qml")})
{
}

void ClipboardFeature::migrations(DatabaseMigrator& migrator) const
{
    // The table's creation is registered before the migration that adds columns to it.
    ClipboardMigration::registerIn(migrator);
    ClipboardMigration::registerLimitsIn(migrator);
}

ClipboardStore* ClipboardFeature::createStore(const FeatureServices& s, QObject* parent)
{
    return new ClipboardStore(s.database, s.pasteboard, s.clock, s.defaults, s.unsavedFolders, parent);
}

void ClipboardFeature::flush()
{
    typedStore()->writes().flush();
}

void ClipboardFeature::reload()
{
    typedStore()->reload();
}

StoreWrites* ClipboardFeature::writes() const
{
    return &typedStore()->writes();
}

QList<FeatureCommand> ClipboardFeature::commands() const
{
    ClipboardStore* store = typedStore();
    // Each command's run calls the store captured when this list is built.
    return {{command::listClips, [store](const QVariantList& args) { return store->newest(args.value(0).toInt()); }},
            {command::copyClip,
             [store](const QVariantList& args) { return store->copyNewest(args.value(0).toInt()); }}};
}

} // namespace vantrel
