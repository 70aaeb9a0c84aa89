#include "features/clipboard/ClipboardTab.h"

#include "features/clipboard/ClipboardStore.h"

namespace vantrel {

ClipboardTab::ClipboardTab(ClipboardStore& store, QObject* parent)
    : NotchTab(QStringLiteral("clipboard"), QStringLiteral("Clipboard"), QStringLiteral("doc.on.clipboard"), &store,
               parent)
{
}

QUrl ClipboardTab::makeView() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/features/clipboard/ClipboardView.qml"));
}

} // namespace vantrel
