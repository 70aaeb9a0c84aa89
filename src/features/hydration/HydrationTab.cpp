/*
 * Builds the hydration panel tab over the given store: id "hydration", title "Hydration", the
 * "drop" icon and HydrationView.qml as its view.
 */
#include "features/hydration/HydrationTab.h"

#include "features/hydration/HydrationStore.h"

namespace vantrel {

HydrationTab::HydrationTab(HydrationStore& store, QObject* parent)
    : NotchTab(QStringLiteral("hydration"), QStringLiteral("Hydration"), QStringLiteral("drop"), &store,
               moduleView(QStringLiteral("features/hydration/HydrationView.qml")), parent),
      store_(store)
{
}

} // namespace vantrel
