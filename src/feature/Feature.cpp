/*
 * Gives every Feature hook a default that does nothing or returns nothing, and builds a feature's
 * tab from its store. makeTab returns null until store() returns something, so it belongs after
 * makeStore. The tab's flush reaches the feature only through a QPointer and does nothing once the
 * feature has been deleted.
 */
#include "feature/Feature.h"

#include "panel/NotchTab.h"

namespace vantrel {

Feature::Feature(Info info, QObject* parent) : QObject(parent), info_(std::move(info)) {}

void Feature::migrations(DatabaseMigrator&) const {}

QObject* Feature::makeStore(const FeatureServices&, QObject*)
{
    return nullptr;
}

QObject* Feature::store() const
{
    return nullptr;
}

void Feature::start() {}

void Feature::stop(const QDateTime&) {}

void Feature::flush() {}

void Feature::reload() {}

StoreWrites* Feature::writes() const
{
    return nullptr;
}

QQmlImageProviderBase* Feature::imageProvider()
{
    return nullptr;
}

QList<NotificationCategory> Feature::notificationCategories() const
{
    return {};
}

void Feature::answered(const NotificationAnswer&) {}

QString Feature::statusText() const
{
    return {};
}

bool Feature::holdsPanelOpen() const
{
    return false;
}

QList<DailyValue> Feature::dailyValues() const
{
    return {};
}

QList<FeatureCommand> Feature::commands() const
{
    return {};
}

QUrl featureView(const QString& file)
{
    // "HydrationView.qml" becomes qrc:/qt/qml/Vantrel/Features/HydrationView.qml.
    return QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/Features/") + file);
}

NotchTab* makeTab(Feature& feature, QObject* parent)
{
    QObject* store = feature.store();
    if (!store)
        return nullptr;
    const Feature::Info& info = feature.info();
    auto* tab = new NotchTab(info.id, info.title, info.systemImage, store, featureView(info.view), parent);
    // The guard makes a flush after the feature is gone a no-op instead of a call on a deleted
    // object.
    tab->setFlush([owner = QPointer<Feature>(&feature)] {
        if (owner)
            owner->flush();
    });
    // The default writes() returns null, and that null is passed on as it is.
    tab->setWrites(feature.writes());
    return tab;
}

} // namespace vantrel
