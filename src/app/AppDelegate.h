#pragma once

#include "app/NotchGeometry.h"
#include "app/NotchPanel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QMenu;
class QQmlEngine;
class QSystemTrayIcon;

namespace vantrel {

class Clock;
class Database;
class Defaults;
class KeyRouter;
class LoginItem;
class LoginItemToggle;
class Pasteboard;
class Notifier;
class Sound;
class TimerEngine;
class TimersTab;
class HydrationStore;
class HydrationTab;
class IdleMonitor;
struct NotificationAnswer;
class ClipboardStore;
class NotchCoordinator;
class ScratchpadStore;
class SleepMonitor;
class DayClock;
class TimeZoneMonitor;

// Starts everything and owns what lives for the whole process: the tray
// icon, the panel, the settings window, the coordinator, every tab and store.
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
        // Where scratchpad text that cannot be saved at quit is kept (none: nowhere).
        QStringList unsavedFolders = {};
    };

    AppDelegate(Database& db, Services services, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    // Flushes every tab; runs once, however the process is asked to stop.
    void applicationWillTerminate();

    void openSettings();
    void repositionPanel();
    // Opens the panel for the tray icon or a second launch: it takes the
    // keyboard and stays open until Escape, the close button, or the pointer
    // has come in and gone out again.
    void openPanelOnRequest();

    NotchCoordinator& coordinator();
    NotchPanel* panel() const { return notchPanel_; }
    QQuickView* settingsWindow() const { return settingsWindow_; }
    QSystemTrayIcon* statusItem() const { return statusItem_; }
    TimersTab& timersTab() const { return *timersTab_; }
    HydrationTab& hydrationTab() const { return *hydrationTab_; }
    DayClock& dayClock() const { return *dayClock_; }

    // What a notification's button does.
    void notificationAnswered(const NotificationAnswer& answer);

    // The geometry for the main screen (or the first one).
    static NotchGeometry currentGeometry();

private:
    void wireHydration();
    void setUpStatusItem();
    void showNotchPanel();
    void observeScreenChanges();
    void observeDayChanges();
    void observeEscapeKey();
    void watchScreen(QScreen* screen);

    Database& db_;
    Defaults& defaults_;
    Clock& clock_;
    LoginItem& loginItem_;
    Pasteboard& pasteboard_;
    Notifier& notifier_;
    Sound& sound_;
    IdleMonitor& idleMonitor_;
    QStringList unsavedFolders_;
    DayClock* dayClock_ = nullptr;
    TimerEngine* timerEngine_ = nullptr;
    TimersTab* timersTab_ = nullptr;
    HydrationStore* hydration_ = nullptr;
    HydrationTab* hydrationTab_ = nullptr;
    std::unique_ptr<QQmlEngine> engine_;
    ScratchpadStore* scratchpad_ = nullptr;
    ClipboardStore* clipboard_ = nullptr;
    std::unique_ptr<NotchCoordinator> coordinator_;
    QPointer<NotchPanel> notchPanel_;
    QPointer<QQuickView> settingsWindow_;
    LoginItemToggle* loginToggle_ = nullptr;
    QSystemTrayIcon* statusItem_ = nullptr;
    std::unique_ptr<QMenu> statusMenu_;
    KeyRouter* keyMonitor_ = nullptr;
    SleepMonitor* sleepMonitor_ = nullptr;
    TimeZoneMonitor* timeZoneMonitor_ = nullptr;
    bool terminated_ = false;
};

} // namespace vantrel
