#pragma once

#include "panel/DailyValues.h"
#include "panel/FeatureCommand.h"
#include "platform/Notifier.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QDateTime;
class QObject;
class QQmlImageProviderBase;

namespace vantrel {

class AudioOutput;
class Clock;
class Database;
class DatabaseMigrator;
class DayClock;
class Defaults;
class IdleMonitor;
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
    IdleMonitor& idleMonitor;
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

// Everything the application needs to know about one tool. Hooks that take
// the store get the object `makeStore` made.
struct Feature {
    QString id;          // "hydration"
    QString title;       // "Hydration"
    QString systemImage; // "drop"
    // The view's file in the Vantrel.Features module ("HydrationView.qml");
    // none while the feature has no tab yet.
    QString view;
    // Registers the feature's migrations; identifiers are only ever appended.
    std::function<void(DatabaseMigrator&)> migrations;
    // Makes the long-lived store; none while the feature has none.
    std::function<QObject*(const FeatureServices&, QObject* parent)> makeStore;
    // Writes unsaved state without waiting (at quit).
    std::function<void(QObject* store)> flush;
    // The store's write policy, whose problems its tab shows.
    std::function<StoreWrites*(QObject* store)> writes;
    // Reads again what the store shows, after rows were added to its tables
    // behind its back (an import). Unsaved state is flushed before.
    std::function<void(QObject* store)> reload;
    // Runs early in the launch, before the panel is shown.
    std::function<void(QObject* store)> start;
    // Runs once at termination with the current moment, before any flush.
    std::function<void(QObject* store, const QDateTime& now)> stop;
    // Images its views load from image://<feature id>/...; the view engine
    // takes ownership.
    std::function<QQmlImageProviderBase*(QObject* store)> imageProvider;
    // Button sets its notifications carry, and what a press on one does.
    QList<NotificationCategory> categories;
    std::function<void(QObject* store, const NotificationAnswer&)> answered;
    // A short line for beside the tray icon; `changed` is called whenever it
    // may differ. Empty text: nothing to show.
    std::function<QString(QObject* store)> statusText;
    std::function<void(QObject* store, std::function<void()> changed)> watchStatus;
    // Whether the tool needs the panel kept open when the pointer leaves (a
    // breathing session runs); `hold` is told every change.
    std::function<void(QObject* store, std::function<void(bool)> hold)> watchHoldOpen;
    // What this tool counts per day for others to follow.
    QList<DailyValue> dailyValues;
    // What it does when asked from outside the panel (the command line),
    // carried out by `store`; without one, only what each is.
    std::function<QList<FeatureCommand>(QObject* store)> commands;

    bool hasTab() const { return !view.isEmpty() && makeStore; }
};

// The file of a feature view in the Vantrel.Features module.
QUrl featureView(const QString& file);

// The tab that shows a feature's store.
NotchTab* makeTab(const Feature& feature, QObject* store, QObject* parent = nullptr);

} // namespace vantrel
