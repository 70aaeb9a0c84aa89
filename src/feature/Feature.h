#pragma once

#include "feature/DailyValues.h"
#include "feature/FeatureCommand.h"
#include "platform/Notifier.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QDateTime;
class QQmlImageProviderBase;

namespace vantrel {

class AudioOutput;
class Clock;
class Database;
class DatabaseMigrator;
class DayClock;
class Defaults;
class IdleService;
class NotchTab;
class Pasteboard;
class SessionState;
class StoreWrites;
class Sound;
class Workspace;

// What a feature's store may be built from.
struct FeatureServices {
    Database& database;
    Clock& clock;
    Defaults& defaults;
    Notifier& notifier;
    Sound& sound;
    // How long the person has been away from the input; one sampling for all.
    IdleService& idle;
    // The frontmost application and application icons.
    Workspace& workspace;
    Pasteboard& pasteboard;
    DayClock& dayClock;
    // Asleep or locked: the person cannot be at the machine.
    SessionState& session;
    // Other tools' daily values; filled once every store exists, so read
    // them when needed rather than while being made.
    const DailyValues& dailyValues;
    // Where text that cannot be saved at quit is set aside (none: nowhere).
    QStringList unsavedFolders;
    // Sound output for chimes and spoken cues.
    AudioOutput& audio;
};

// What a tool says about today for `vantrel today`: a line for people and
// the figures behind it for programs (`--json`, the D-Bus Today method).
struct TodayLine {
    QString label; // "Water"
    QString text;  // "550 ml of 2.5 L"; empty: the figures only
    QVariantMap figures;
    // Where the line stands among the others, lowest first.
    int order = 0;
};

// The figures of all `lines` in one map, as `vantrel today --json` gives them.
QVariantMap todayFigures(const QList<TodayLine>& lines);
// The lines with text, in order, each label in a column of its own.
QStringList todayText(QList<TodayLine> lines);

// One tool as the application sees it. A tool overrides what it has; every
// hook does nothing by default. The hooks other than `migrations` and
// `makeStore` act on the store and are called only once there is one.
class Feature : public QObject {
    Q_OBJECT

public:
    struct Info {
        QString id;          // "hydration"
        QString title;       // "Hydration"
        QString systemImage; // "drop"
        // The view's file in the Vantrel.Features module
        // ("HydrationView.qml"); none while the feature has no tab yet.
        QString view = {};
    };

    explicit Feature(Info info, QObject* parent = nullptr);

    const Info& info() const { return info_; }
    const QString& id() const { return info_.id; }
    bool hasView() const { return !info_.view.isEmpty(); }

    // Registers the feature's migrations; identifiers are only ever appended.
    virtual void migrations(DatabaseMigrator& migrator) const;
    // Makes and keeps the long-lived store; none while the feature has none.
    virtual QObject* makeStore(const FeatureServices& services, QObject* parent);
    // The store `makeStore` made (or a test handed over); none before.
    virtual QObject* store() const;

    // Runs early in the launch, before the panel is shown.
    virtual void start();
    // Runs once at termination with the current moment, before any flush.
    virtual void stop(const QDateTime& now);
    // Writes unsaved state without waiting (at quit).
    virtual void flush();
    // Reads again what the store shows, after rows were added to its tables
    // behind its back (an import). Unsaved state is flushed before.
    virtual void reload();
    // The store's write policy, whose problems its tab shows.
    virtual StoreWrites* writes() const;
    // Images its views load from image://<feature id>/...; the view engine
    // takes ownership.
    virtual QQmlImageProviderBase* imageProvider();

    // Button sets its notifications carry, and what a press on one does.
    virtual QList<NotificationCategory> notificationCategories() const;
    virtual void answered(const NotificationAnswer& answer);

    // A short line for beside the tray icon (empty: nothing to show);
    // `statusTextChanged` whenever it may differ.
    virtual QString statusText() const;
    // Whether the tool needs the panel kept open when the pointer leaves (a
    // breathing session runs); `holdsPanelOpenChanged` on every change.
    virtual bool holdsPanelOpen() const;

    // What this tool counts per day for others to follow.
    virtual QList<DailyValue> dailyValues() const;
    // What it does when asked from outside the panel (the command line).
    virtual QList<FeatureCommand> commands() const;
    // Its lines of `vantrel today`, read from the daily values (its own
    // among them) rather than from its store.
    virtual QList<TodayLine> todayLines(const DailyValues& values, QDate today) const;

Q_SIGNALS:
    void statusTextChanged();
    void holdsPanelOpenChanged(bool hold);

private:
    Info info_;
};

// A feature over a store of type `Store`: it makes the store once and every
// hook it overrides reaches it typed.
template <class Store>
class FeatureOf : public Feature {
public:
    using Feature::Feature;

    QObject* makeStore(const FeatureServices& services, QObject* parent) final
    {
        adopt(createStore(services, parent));
        return store_;
    }
    // Takes a store made elsewhere, as a test does; the caller keeps owning it.
    void adopt(Store* store)
    {
        store_ = store;
        if (store)
            connectStore(*store);
    }
    QObject* store() const final { return store_; }
    Store* typedStore() const { return store_; }

protected:
    virtual Store* createStore(const FeatureServices& services, QObject* parent) = 0;
    // Forwards what the store says to the feature's signals.
    virtual void connectStore(Store& store) { Q_UNUSED(store); }

private:
    QPointer<Store> store_;
};

// The file of a feature view in the Vantrel.Features module.
QUrl featureView(const QString& file);

// The tab that shows a feature's store; none before it has one. The feature
// must outlive the tab's flushes.
NotchTab* makeTab(Feature& feature, QObject* parent = nullptr);

} // namespace vantrel
