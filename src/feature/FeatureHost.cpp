/*
 * Runs the application's features through one host. The constructor forwards each feature's
 * status-text and hold-open signals as the host's own. makeStores asks each feature for a store,
 * and only for those that made one it collects daily values and commands. Every later hook (tabs,
 * image providers, notification categories, answers, start, stop, flush, reload, status lines)
 * visits only features whose store exists, in list order. So a feature whose store was not made
 * drops out of all of them.
 */
#include "feature/FeatureHost.h"

#include "panel/NotchTab.h"

#include <QQmlEngine>

#include <algorithm>

namespace vantrel {

FeatureHost::FeatureHost(Features features, QObject* parent) : QObject(parent), features_(std::move(features))
{
    for (const auto& feature : features_) {
        connect(feature.get(), &Feature::statusTextChanged, this, &FeatureHost::statusTextChanged);
        connect(feature.get(), &Feature::holdsPanelOpenChanged, this, &FeatureHost::holdPanelOpen);
    }
}

FeatureHost::~FeatureHost()
{
    // The features go before the stores they point at, so no store signal
    // reaches a feature that is gone.
    features_.clear();
}

void FeatureHost::registerMigrations(const Features& features, DatabaseMigrator& migrator)
{
    for (const auto& feature : features)
        feature->migrations(migrator);
}

void FeatureHost::makeStores(const FeatureServices& services)
{
    for (const auto& feature : features_) {
        // A feature whose makeStore returns false adds no daily values or commands; the features
        // after it still get theirs.
        if (!feature->makeStore(services, this))
            continue;
        for (const DailyValue& value : feature->dailyValues())
            dailyValues_.add(value);
        for (const FeatureCommand& command : feature->commands())
            commands_.add(command);
    }
}

Feature* FeatureHost::feature(const QString& id) const
{
    // A linear search by id: if two features share an id, the earlier one in the list is returned.
    const auto it = std::find_if(features_.cbegin(), features_.cend(),
                                 [&](const auto& feature) { return feature->id() == id; });
    return it == features_.cend() ? nullptr : it->get();
}

QObject* FeatureHost::store(const QString& id) const
{
    const Feature* found = feature(id);
    return found ? found->store() : nullptr;
}

QList<NotchTab*> FeatureHost::makeTabs(QObject* parent)
{
    QList<NotchTab*> tabs;
    eachWithStore([&](Feature& feature) {
        if (feature.hasView())
            tabs << makeTab(feature, parent);
    });
    return tabs;
}

void FeatureHost::addImageProviders(QQmlEngine& engine)
{
    eachWithStore([&](Feature& feature) {
        if (QQmlImageProviderBase* provider = feature.imageProvider())
            engine.addImageProvider(feature.id(), provider);
    });
}

QList<NotificationCategory> FeatureHost::notificationCategories() const
{
    QList<NotificationCategory> categories;
    eachWithStore([&](Feature& feature) { categories += feature.notificationCategories(); });
    return categories;
}

bool FeatureHost::answer(const NotificationAnswer& answer)
{
    // Features without a store are skipped, as in eachWithStore. The first feature listing the
    // answer's category takes it and the search stops, so a category offered by two features only
    // ever reaches the earlier one.
    for (const auto& feature : features_) {
        if (!feature->store())
            continue;
        const auto categories = feature->notificationCategories();
        if (std::any_of(categories.cbegin(), categories.cend(),
                        [&](const NotificationCategory& c) { return c.id == answer.category; })) {
            feature->answered(answer);
            return true;
        }
    }
    return false;
}

void FeatureHost::start()
{
    eachWithStore([](Feature& feature) { feature.start(); });
}

void FeatureHost::stop(const QDateTime& now)
{
    eachWithStore([&](Feature& feature) { feature.stop(now); });
}

void FeatureHost::flush()
{
    eachWithStore([](Feature& feature) { feature.flush(); });
}

void FeatureHost::reload()
{
    eachWithStore([](Feature& feature) { feature.reload(); });
}

QStringList FeatureHost::statusLines() const
{
    QStringList lines;
    eachWithStore([&](Feature& feature) {
        // A feature with empty status text adds no line, so there can be fewer lines than
        // features.
        if (const QString text = feature.statusText(); !text.isEmpty())
            lines << text;
    });
    return lines;
}

} // namespace vantrel
