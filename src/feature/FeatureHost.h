#pragma once

#include "feature/DailyValues.h"
#include "feature/Feature.h"
#include "feature/FeatureCommand.h"

#include <QObject>

#include <memory>
#include <vector>

class QQmlEngine;

namespace vantrel {

class DatabaseMigrator;
class NotchTab;

// Owns the application's features and their stores, and is the one place
// the shell goes through to reach them all: it makes the stores, gathers
// what they offer (daily values, commands, notification buttons, tabs) and
// hands each launch step to every feature in the order of the list.
class FeatureHost : public QObject {
    Q_OBJECT

public:
    using Features = std::vector<std::unique_ptr<Feature>>;

    explicit FeatureHost(Features features, QObject* parent = nullptr);
    ~FeatureHost() override;

    // The migrations of every feature, in the order of the list.
    static void registerMigrations(const Features& features, DatabaseMigrator& migrator);

    // Makes every feature's store, owned by the host. Runs once, before
    // anything else here.
    void makeStores(const FeatureServices& services);
    // Daily values the stores answer; `FeatureServices::dailyValues` is
    // meant to be this.
    const DailyValues& dailyValues() const { return dailyValues_; }
    const FeatureCommands& commands() const { return commands_; }

    const Features& features() const { return features_; }
    // None for an unknown id.
    Feature* feature(const QString& id) const;
    // A feature's store by id; none for a feature without one.
    QObject* store(const QString& id) const;

    // A tab for each feature with a view and a store, in the order of the list.
    QList<NotchTab*> makeTabs(QObject* parent);
    void addImageProviders(QQmlEngine& engine);
    QList<NotificationCategory> notificationCategories() const;
    // Hands an answer to the feature that owns its category; false when none does.
    bool answer(const NotificationAnswer& answer);

    void start();
    void stop(const QDateTime& now);
    void flush();
    void reload();

    // The tray lines: each feature's non-empty status text, in order.
    QStringList statusLines() const;

Q_SIGNALS:
    // Some feature's status text may have changed.
    void statusTextChanged();
    // A feature wants the panel held open, or no longer.
    void holdPanelOpen(bool hold);

private:
    // The features that have a store: every hook but the migrations needs one.
    template <class F>
    void eachWithStore(F&& f) const
    {
        for (const auto& feature : features_)
            if (feature->store())
                f(*feature);
    }

    Features features_;
    DailyValues dailyValues_;
    FeatureCommands commands_;
};

} // namespace vantrel
