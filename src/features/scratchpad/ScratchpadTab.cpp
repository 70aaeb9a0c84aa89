/*
 * Panel tab that shows the scratchpad QML view over a ScratchpadStore; its flush hands off to the
 * store's save-or-keep-in-file path.
 */
#include "features/scratchpad/ScratchpadTab.h"

#include "features/scratchpad/ScratchpadStore.h"

namespace vantrel {

ScratchpadTab::ScratchpadTab(ScratchpadStore& store, QObject* parent)
    : NotchTab(QStringLiteral("scratchpad"), QStringLiteral("Scratchpad"), QStringLiteral("square.and.pencil"),
               &store,
               moduleView(QStringLiteral("features/scratchpad/ScratchpadView.qml")), parent),
      store_(store)
{
}

void ScratchpadTab::flush()
{
    store_.flush();
}

} // namespace vantrel
