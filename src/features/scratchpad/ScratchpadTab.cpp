#include "features/scratchpad/ScratchpadTab.h"

#include "features/scratchpad/ScratchpadStore.h"

namespace vantrel {

ScratchpadTab::ScratchpadTab(ScratchpadStore& store, QObject* parent)
    : NotchTab(QStringLiteral("scratchpad"), QStringLiteral("Scratchpad"), QStringLiteral("square.and.pencil"),
               &store, parent),
      store_(store)
{
}

QUrl ScratchpadTab::makeView() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/features/scratchpad/ScratchpadView.qml"));
}

void ScratchpadTab::flush()
{
    store_.saveNow();
}

} // namespace vantrel
