/*
 * Builds the clipboard tab: a NotchTab with the id "clipboard", its title and icon name, the store
 * and the module's QML view.
 */
#include "features/clipboard/ClipboardTab.h"

#include "features/clipboard/ClipboardStore.h"

namespace vantrel {

ClipboardTab::ClipboardTab(ClipboardStore& store, QObject* parent)
    : NotchTab(QStringLiteral("clipboard"), QStringLiteral("Clipboard"), QStringLiteral("doc.on.clipboard"), &store,
               moduleView(QStringLiteral("features/clipboard/ClipboardView.qml")), parent)
{
}

} // namespace vantrel
