#pragma once

#include "app/NotchPanel.h"
#include "feature/FeatureHost.h"
#include "feature/IdleService.h"
#include "panel/NotchGeometry.h"
#include "platform/AudioOutput.h"
#include "panel/DataTransferActions.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QSystemTrayIcon;

namespace vantrel {

class BackgroundTransfer;
class Clock;
class Database;
class Defaults;
class KeyRouter;
class LoginItem;
class Pasteboard;
class Notifier;
class Sound;
class IdleMonitor;
class GlobalShortcut;
class ShortcutSetting;
class Workspace;
class NotchCoordinator;
class SessionState;
class SessionWatchers;
class SettingsWindow;
class LanguageChoice;
class Translations;
class TrayIcon;
class DayClock;
class UpdateController;
class UpdateDialogs;

// Starts everything and owns what lives for the whole process: the tray
// icon, the panel, the settings window, the coordinator, every tab and store.
// It knows the features only through their descriptions.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // The platform services the features use.
    struct Services {
        Defaults& defaults;
        Clock& clock;
        LoginItem& loginItem;
        Pasteboard& pasteboard;
        Notifier& notifier;
        Sound& sound;
        IdleMonitor& idleMonitor;
        Workspace& workspace;
        // Where text that cannot be saved at quit is set aside (none: nowhere).
        QStringList unsavedFolders = {};
        // Chimes and spoken cues (none: the application stays silent).
        AudioOutput* audio = nullptr;
        // The key combination that toggles the panel from anywhere (none:
        // the settings say this desktop offers no way to have one).
        GlobalShortcut* globalShortcut = nullptr;
        // The installed catalogues, changed when the person chooses English
        // (none: the language stays as it started).
        Translations* translations = nullptr;
    };

    // With the application's features.
    AppDelegate(Database& db, Services services, QObject* parent = nullptr);
    AppDelegate(Database& db, Services services, FeatureHost::Features features, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    // Flushes every feature; runs once, however the process is asked to stop.
    void applicationWillTerminate();
    // Writes what every feature holds unsaved (at quit, at logout).
    void flushAll();

    void openSettings();
    // Reads an exported file into the database on the transfer thread:
    // every store first writes what it holds unsaved and, once the file is
    // in, reads its tables again; then `done` has the result. The settings
    // window and the command line import through here.
    void importData(const QString& path, DataTransferActions::Done done);
    // Exports and imports, one at a time, off the main thread.
    BackgroundTransfer& transfers() const { return *transfers_; }
    // Every store reads again what it shows.
    void reloadAll();
    void repositionPanel();
    // Opens the panel for the tray icon or a second launch: it takes the
    // keyboard, ready to type in the shown tab, and stays open until Escape,
    // the close button, or the pointer has come in and gone out again.
    void openPanelOnRequest();
    // Closes an open panel, else opens it as on request; with a tab id it
    // opens (or stays open) on that tab. The tray click, the global shortcut
    // and the command line all come here.
    void togglePanel(const QString& tabId = {});

    NotchCoordinator& coordinator();
    NotchPanel* panel() const { return notchPanel_; }
    // None before the settings are first opened.
    QQuickView* settingsWindow() const;
    QSystemTrayIcon* statusItem() const;
    DayClock& dayClock() const { return *dayClock_; }
    SessionState& session() const { return *session_; }
    UpdateController& updater() const { return *updater_; }
    UpdateDialogs& updateDialogs() const { return *updateDialogs_; }
    ShortcutSetting* shortcutSetting() const { return shortcutSetting_; }
    // A feature's store by id; none for a feature without one.
    QObject* store(const QString& id) const;
    // The features and their stores.
    FeatureHost& features() const { return *features_; }
    // What the tools do when asked from outside the panel.
    const FeatureCommands& commands() const { return features_->commands(); }
    const DailyValues& dailyValues() const { return features_->dailyValues(); }
    Database& database() const { return db_; }
    // The ids of the panel's tabs, in order.
    QStringList tabIds();

    // Hands a notification's answer to the feature that owns its category.
    void notificationAnswered(const NotificationAnswer& answer);

    // The geometry for the main screen (or the first one).
    static NotchGeometry currentGeometry();

private:
    void wireFeatures();
    void setUpStatusItem();
    void updateStatusText();
    void showNotchPanel();
    void observeScreenChanges();
    void observeEscapeKey();
    // Less motion and high contrast as the desktop asks, as they change.
    void followDesktopSettings();
    void applyLanguageChoice();
    void listenForShortcut();
    void watchScreen(QScreen* screen);

    Database& db_;
    Defaults& defaults_;
    Translations* translations_;
    LanguageChoice* language_ = nullptr;
    Clock& clock_;
    LoginItem& loginItem_;
    Notifier& notifier_;
    DayClock* dayClock_ = nullptr;
    SessionState* session_ = nullptr;
    NoAudioOutput noAudio_;
    // One sampling of idle time for every tool; outlives their stores.
    IdleService idle_;
    // Before the engine, so the views go before the stores they show.
    std::unique_ptr<FeatureHost> features_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<NotchCoordinator> coordinator_;
    QPointer<NotchPanel> notchPanel_;
    std::unique_ptr<SettingsWindow> settings_;
    BackgroundTransfer* transfers_ = nullptr;
    GlobalShortcut* globalShortcut_ = nullptr;
    ShortcutSetting* shortcutSetting_ = nullptr;
    TrayIcon* tray_ = nullptr;
    KeyRouter* keyMonitor_ = nullptr;
    SessionWatchers* watchers_ = nullptr;
    UpdateDialogs* updateDialogs_ = nullptr;
    UpdateController* updater_ = nullptr;
    bool terminated_ = false;
};

} // namespace vantrel
