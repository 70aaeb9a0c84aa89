#include "features/clipboard/ClipboardFeature.h"

#include "features/clipboard/ClipboardCommands.h"
#include "features/clipboard/ClipboardMigration.h"
#include "features/clipboard/ClipboardStore.h"

namespace vantrel {

Feature clipboardFeature()
{
    Feature f;
    f.id = QStringLiteral("clipboard");
    f.title = QStringLiteral("Clipboard");
    f.systemImage = QStringLiteral("doc.on.clipboard");
    f.view = QStringLiteral("ClipboardView.qml");
    f.migrations = [](DatabaseMigrator& migrator) {
        ClipboardMigration::registerIn(migrator);
        ClipboardMigration::registerLimitsIn(migrator);
    };
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new ClipboardStore(s.database, s.pasteboard, s.clock, s.defaults, s.unsavedFolders, parent);
    };
    f.writes = [](QObject* store) { return &static_cast<ClipboardStore*>(store)->writes(); };
    f.flush = [](QObject* store) { static_cast<ClipboardStore*>(store)->writes().flush(); };
    f.reload = [](QObject* store) { static_cast<ClipboardStore*>(store)->reload(); };
    f.commands = [](QObject* store) { return clipboardCommands(static_cast<ClipboardStore*>(store)); };
    return f;
}

} // namespace vantrel
