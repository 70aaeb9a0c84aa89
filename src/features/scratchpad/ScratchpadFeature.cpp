#include "features/scratchpad/ScratchpadFeature.h"

#include "features/scratchpad/ScratchpadCommands.h"
#include "features/scratchpad/ScratchpadMigration.h"
#include "features/scratchpad/ScratchpadStore.h"

namespace vantrel {

Feature scratchpadFeature()
{
    Feature f;
    f.id = QStringLiteral("scratchpad");
    f.title = QStringLiteral("Scratchpad");
    f.systemImage = QStringLiteral("square.and.pencil");
    f.view = QStringLiteral("ScratchpadView.qml");
    f.migrations = &ScratchpadMigration::registerIn;
    f.makeStore = [](const FeatureServices& s, QObject* parent) {
        return new ScratchpadStore(s.database, s.clock, s.unsavedFolders, parent);
    };
    f.flush = [](QObject* store) { static_cast<ScratchpadStore*>(store)->flush(); };
    f.writes = [](QObject* store) { return &static_cast<ScratchpadStore*>(store)->writes(); };
    f.reload = [](QObject* store) { static_cast<ScratchpadStore*>(store)->load(); };
    f.commands = [](QObject* store) { return scratchpadCommands(static_cast<ScratchpadStore*>(store)); };
    return f;
}

} // namespace vantrel
