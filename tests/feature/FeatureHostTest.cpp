/*
 * Tests FeatureHost with three Recording features: "a" and "b", which have stores, and "none",
 * which has none. It checks which steps reach which feature and what the host gathers from them.
 * Recording appends "id.step" to one shared list for each call, so a single list shows the order
 * across features. Services holds the real and fake dependencies a store is built from, and Hosted
 * builds a host over the three features and makes their stores from those services.
 */
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "FakeWorkspace.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "TestDatabase.h"
#include "feature/FeatureHost.h"
#include "feature/IdleService.h"
#include "panel/NotchTab.h"
#include "platform/AudioOutput.h"
#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "storage/DatabaseMigrator.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>

// The host hands each step to every feature that has a store, in the order
// of the list, and passes what the features say on to the shell.
namespace {

using vantrel::Feature;
using vantrel::FeatureHost;

// makeStore returns null when hasStore is false. That is what makes "none" a feature without a
// store.
class Recording final : public Feature {
public:
    Recording(const QString& id, QStringList& calls, bool hasStore, const QString& view = {})
        : Feature({id, id, QStringLiteral("star"), view}), calls_(calls), hasStore_(hasStore)
    {
    }
    void migrations(vantrel::DatabaseMigrator&) const override { calls_ << id() + ".migrations"; }
    QObject* makeStore(const vantrel::FeatureServices&, QObject* parent) override
    {
        calls_ << id() + ".makeStore";
        if (hasStore_)
            store_ = new QObject(parent);
        return store_;
    }
    QObject* store() const override { return store_; }
    void start() override { calls_ << id() + ".start"; }
    void stop(const QDateTime&) override { calls_ << id() + ".stop"; }
    void flush() override { calls_ << id() + ".flush"; }
    void reload() override { calls_ << id() + ".reload"; }
    QString statusText() const override { return status; }
    QList<vantrel::DailyValue> dailyValues() const override
    {
        // One daily value per feature, "id.count", which is 3 on the last day of any range asked
        // for.
        return {{id() + ".count", [](QDate, QDate last, qint64) { return std::optional(QMap<QDate, qint64>{{last, 3}}); }}};
    }
    QList<vantrel::FeatureCommand> commands() const override
    {
        vantrel::FeatureCommand ping;
        ping.name = id() + ".Ping";
        // The id is captured by value, so the reply names the feature whose command ran.
        ping.run = [id = id()](const QVariantList&) { return vantrel::CommandReply::done(id); };
        return {ping};
    }
    // Sets the status and emits the change signal the host is expected to pass on.
    void say(const QString& text)
    {
        status = text;
        Q_EMIT statusTextChanged();
    }

    // Public so a test can change it without emitting the signal.
    QString status;

private:
    QStringList& calls_;
    bool hasStore_;
    QObject* store_ = nullptr;
};

// What a store may be built from, all of it real or fake.
struct Services {
    QTemporaryDir dir;
    vantrel::test::ManualClock clock;
    // Members are built in declaration order, so dir and clock exist before the database is opened
    // in dir. clock and idle likewise exist before idleService is built from them.
    std::unique_ptr<vantrel::Database> db = vantrel::test::openDatabase(dir.path(), clock);
    vantrel::test::MemoryDefaults defaults;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::test::FakeWorkspace workspace;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::DayClock day{clock};
    vantrel::SessionState session;
    vantrel::NoAudioOutput audio;
};

struct Hosted {
    explicit Hosted(QStringList& calls)
    {
        FeatureHost::Features features;
        // "b" has no view, so it gets a store but no tab. "none" has a view but no store.
        features.push_back(std::make_unique<Recording>("a", calls, true, "A.qml"));
        features.push_back(std::make_unique<Recording>("none", calls, false, "None.qml"));
        features.push_back(std::make_unique<Recording>("b", calls, true));
        host = std::make_unique<FeatureHost>(std::move(features));
    }
    void makeStores()
    {
        host->makeStores({*services.db, services.clock, services.defaults, services.notifier, services.sound,
                          services.idleService, services.workspace, services.pasteboard, services.day, services.session,
                          host->dailyValues(), {}, services.audio});
    }
    // Every feature this host holds is a Recording, so the downcast matches.
    Recording& feature(const QString& id) { return static_cast<Recording&>(*host->feature(id)); }

    Services services;
    std::unique_ptr<FeatureHost> host;
};

TEST(FeatureHostTest, EachStepReachesTheFeaturesWithAStoreInTheOrderOfTheList)
{
    QStringList calls;
    Hosted hosted(calls);
    vantrel::DatabaseMigrator migrator;
    FeatureHost::registerMigrations(hosted.host->features(), migrator);
    hosted.makeStores();
    hosted.host->start();
    hosted.host->stop(QDateTime());
    hosted.host->flush();
    hosted.host->reload();
    // Migrations and makeStore go to all three features in list order. Every later step goes only
    // to "a" and "b".
    EXPECT_EQ(calls, (QStringList{"a.migrations", "none.migrations", "b.migrations", "a.makeStore",
                                  "none.makeStore", "b.makeStore", "a.start", "b.start", "a.stop", "b.stop",
                                  "a.flush", "b.flush", "a.reload", "b.reload"}))
        << "a feature without a store gets nothing after being asked for one";

    EXPECT_EQ(hosted.host->store("a"), hosted.feature("a").store());
    EXPECT_EQ(hosted.host->store("none"), nullptr);
    // An id no feature has gives null as well.
    EXPECT_EQ(hosted.host->store("elsewhere"), nullptr);
}

TEST(FeatureHostTest, GathersTheValuesCommandsAndTabsOfTheFeaturesWithAStore)
{
    QStringList calls;
    Hosted hosted(calls);
    hosted.makeStores();
    // A single date is a range whose last day is that date, so "b.count" gives 3.
    EXPECT_EQ(hosted.host->dailyValues().on("b.count", QDate(2026, 3, 4)), 3);
    EXPECT_FALSE(hosted.host->dailyValues().has("none.count"));
    EXPECT_EQ(hosted.host->commands().run("a.Ping").value, "a");
    EXPECT_FALSE(hosted.host->commands().has("none.Ping"));

    QObject parent;
    const QList<vantrel::NotchTab*> tabs = hosted.host->makeTabs(&parent);
    // "a" is the only feature with both a view and a store.
    ASSERT_EQ(tabs.size(), 1) << "only a feature with a view and a store has a tab";
    EXPECT_EQ(tabs[0]->id(), "a");
    EXPECT_EQ(tabs[0]->store(), hosted.host->store("a"));
    calls.clear();
    tabs[0]->flush();
    EXPECT_EQ(calls, QStringList{"a.flush"}) << "the tab flushes through its feature";
}

TEST(FeatureHostTest, StatusLinesFollowTheFeaturesAndEachChangeIsPassedOn)
{
    QStringList calls;
    Hosted hosted(calls);
    hosted.makeStores();
    QSignalSpy changed(hosted.host.get(), &FeatureHost::statusTextChanged);
    hosted.feature("b").say("Writing: 0:42");
    hosted.feature("a").say("Break");
    // Two calls to say, two changes passed on.
    EXPECT_EQ(changed.count(), 2);
    // The lines follow the feature list, "a" before "b", not the order in which the statuses were
    // set.
    EXPECT_EQ(hosted.host->statusLines(), (QStringList{"Break", "Writing: 0:42"}));
    // Set without the signal, on a feature without a store; it must not appear in the lines.
    hosted.feature("none").status = "never shown";
    // An empty status drops that feature's line.
    hosted.feature("a").say({});
    EXPECT_EQ(hosted.host->statusLines(), QStringList{"Writing: 0:42"});

    QSignalSpy hold(hosted.host.get(), &FeatureHost::holdPanelOpen);
    Q_EMIT hosted.feature("b").holdsPanelOpenChanged(true);
    ASSERT_EQ(hold.count(), 1);
    // The host passes the request on with its value, true here.
    EXPECT_TRUE(hold.at(0).at(0).toBool());
}

} // namespace
