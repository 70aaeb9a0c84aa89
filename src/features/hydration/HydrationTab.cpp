#include "features/hydration/HydrationTab.h"

#include "features/hydration/HydrationStore.h"

namespace vantrel {

HydrationTab::HydrationTab(HydrationStore& store, QObject* parent)
    : NotchTab(QStringLiteral("hydration"), QStringLiteral("Hydration"), QStringLiteral("drop"), &store, parent),
      store_(store)
{
}

QUrl HydrationTab::makeView() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/features/hydration/HydrationView.qml"));
}

} // namespace vantrel
