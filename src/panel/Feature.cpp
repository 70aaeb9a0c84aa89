/*
 * Builds a feature's generic tab: its view is resolved under the Vantrel.Features QML resource
 * path, and flush and writes are bound to the store only when the feature supplies them.
 */
#include "panel/Feature.h"

#include "panel/NotchTab.h"

namespace vantrel {

QUrl featureView(const QString& file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Features/") + file);
}

NotchTab* makeTab(const Feature& feature, QObject* store, QObject* parent)
{
    auto* tab = new NotchTab(feature.id, feature.title, feature.systemImage, store, featureView(feature.view), parent);
    if (feature.flush)
        tab->setFlush([flush = feature.flush, store] { flush(store); });
    if (feature.writes)
        tab->setWrites(feature.writes(store));
    return tab;
}

} // namespace vantrel
