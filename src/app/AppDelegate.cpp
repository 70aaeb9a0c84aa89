/*
 * Builds and connects the application's long-lived parts. The constructor makes every feature
 * store, the QML image providers, the notch coordinator and the updater.
 * applicationDidFinishLaunching then runs the launch steps in an order where later steps need what
 * earlier ones created. After that, tray clicks, shortcuts, screen changes, desktop settings and
 * language changes are routed through the coordinator, the panel and the feature host that all
 * these methods share. Termination flushes the features once.
 */
#include "app/AppDelegate.h"

#include "app/FeatureList.h"
#include "app/FeatureWiring.h"
#include "app/KeyRouter.h"
#include "app/SessionWatchers.h"
#include "app/SettingsWindow.h"
#include "app/Translations.h"
#include "panel/LanguageChoice.h"
#include "app/TrayIcon.h"
#include "app/NotchPanel.h"
#include "app/update/UpdateController.h"
#include "panel/DataTransferActions.h"
#include "storage/BackgroundTransfer.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "panel/ShortcutSetting.h"
#include "platform/DayClock.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalShortcut.h"
#include "platform/Notifier.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "platform/portal/PortalDesktopSettings.h"
#include "platform/system/LinuxUpdateSystem.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

namespace vantrel {

AppDelegate::AppDelegate(Database& db, Services services, QObject* parent)
    : AppDelegate(db, std::move(services), appFeatures(), parent)
{
}

AppDelegate::AppDelegate(Database& db, Services services, FeatureHost::Features features, QObject* parent)
    : QObject(parent), db_(db), defaults_(services.defaults), clock_(services.clock), loginItem_(services.loginItem),
      notifier_(services.notifier), idle_(services.clock, services.idleMonitor), features_(std::make_unique<FeatureHost>(std::move(features))),
      engine_(std::make_unique<QQmlEngine>())
{
    // With no shortcut service given, a NoGlobalShortcut owned by this object stands in, so the
    // later connect to its activated signal always has a sender.
    globalShortcut_ = services.globalShortcut ? services.globalShortcut : new NoGlobalShortcut(this);
    translations_ = services.translations;
    transfers_ = new BackgroundTransfer(db_, this);
    dayClock_ = new DayClock(clock_, this);
    session_ = new SessionState(this);
    // Without an audio output, the features get the noAudio_ member, which lives as long as this
    // object.
    const FeatureServices featureServices{db_,
                                          clock_,
                                          defaults_,
                                          notifier_,
                                          services.sound,
                                          idle_,
                                          services.workspace,
                                          services.pasteboard,
                                          *dayClock_,
                                          *session_,
                                          features_->dailyValues(),
                                          std::move(services.unsavedFolders),
                                          services.audio ? *services.audio : noAudio_};
    // Every store now: the panel is built at launch anyway.
    features_->makeStores(featureServices);
    // Image providers go into the engine before the coordinator's tabs and the panel create any
    // views that could use them.
    features_->addImageProviders(*engine_);
    // The coordinator starts from the screen geometry at construction time. repositionPanel
    // replaces it when screens change.
    coordinator_ =
        std::make_unique<NotchCoordinator>(currentGeometry(), features_->makeTabs(this), defaults_, clock_);
    connect(features_.get(), &FeatureHost::holdPanelOpen, coordinator_.get(), &NotchCoordinator::setHoldOpen);
    updateDialogs_ = new UpdateDialogs(this);
    // The update system is created with this object as parent, so Qt deletes it together with this
    // object.
    updater_ = new UpdateController(UpdateController::Settings::compiledIn(), defaults_, clock_, *coordinator_,
                                    *updateDialogs_, *new LinuxUpdateSystem(this), this);
}

// Deleting notchPanel_ through the QPointer does nothing if the panel is already gone. The
// remaining owned members are then destroyed in reverse declaration order.
AppDelegate::~AppDelegate()
{
    // Windows go before the engine that made their views.
    settings_.reset();
    delete notchPanel_;
}

// Uses the primary screen, else the first screen listed, else an empty ScreenDescription when
// there is no screen at all.
NotchGeometry AppDelegate::currentGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().constFirst();
    if (!screen)
        return NotchGeometry::current(ScreenDescription{});
    return NotchGeometry::current(ScreenDescription::of(*screen, detectDesktopSession()));
}

NotchCoordinator& AppDelegate::coordinator()
{
    return *coordinator_;
}

QQuickView* AppDelegate::settingsWindow() const
{
    return settings_ ? settings_->window() : nullptr;
}

QSystemTrayIcon* AppDelegate::statusItem() const
{
    return tray_ ? tray_->item() : nullptr;
}

QObject* AppDelegate::store(const QString& id) const
{
    return features_->store(id);
}

// The tab ids are collected in the order the coordinator holds its tabs.
QStringList AppDelegate::tabIds()
{
    QStringList ids;
    for (const NotchTab* tab : coordinator().tabs())
        ids << tab->id();
    return ids;
}

// The order matters. watchers_ must exist before observeScreenChanges connects to its woke signal.
// The tray must exist before the updater gets its menu item. shortcutSetting_ and language_ must
// exist before SettingsWindow's parts dereference them.
void AppDelegate::applicationDidFinishLaunching()
{
    watchers_ = new SessionWatchers(*session_, *dayClock_, QStringLiteral("/etc/localtime"), this);
    features_->start();
    wireFeatures();
    setUpStatusItem();
    showNotchPanel();
    observeScreenChanges();
    observeEscapeKey();
    followDesktopSettings();
    updater_->scheduleLaunchUpdateCheck();
    listenForShortcut();
    language_ = new LanguageChoice(defaults_, this);
    connect(language_, &LanguageChoice::alwaysEnglishChanged, this, &AppDelegate::applyLanguageChoice);
    settings_ = std::make_unique<SettingsWindow>(
        SettingsWindow::Parts{*engine_, coordinator(), loginItem_, *shortcutSetting_, *language_, *transfers_, clock_},
        [this](const QString& path, DataTransferActions::Done done) { importData(path, std::move(done)); });
    // These callbacks hold a QPointer, so if the coordinator calls them after this object is
    // destroyed, they do nothing.
    coordinator().openSettings = [self = QPointer<AppDelegate>(this)] {
        if (self)
            self->openSettings();
    };
    coordinator().installUpdate = [self = QPointer<AppDelegate>(this)] {
        if (self)
            self->updater_->checkForUpdates();
    };
}

void AppDelegate::openPanelOnRequest()
{
    coordinator().openOnRequest();
    // Asked for from outside (the shortcut, the command line), so it is
    // ready to type in and Escape reaches it; the keyboard goes back to
    // where it was when the panel closes.
    if (notchPanel_) {
        notchPanel_->takeKeyboardFocus();
        notchPanel_->focusShownTab();
    }
}

// Example: with the panel open on tab "a", toggling "b" switches to "b" and opens on request,
// leaving the panel open. Toggling "a" closes it. An empty or unknown id counts as no tab: the
// panel closes if it is open, otherwise it opens.
void AppDelegate::togglePanel(const QString& tabId)
{
    NotchCoordinator& c = coordinator();
    const bool known = std::any_of(c.tabs().cbegin(), c.tabs().cend(),
                                   [&](const NotchTab* tab) { return tab->id() == tabId; });
    const bool otherTab = known && tabId != c.activeTabID();
    if (otherTab)
        c.setActiveTabID(tabId);
    if (c.isOpen() && !otherTab)
        c.setOpen(false);
    else
        openPanelOnRequest();
}

void AppDelegate::wireFeatures()
{
    // The call is namespace-qualified so it reaches the free function rather than recursing into
    // this member.
    vantrel::wireFeatures(*features_);
    const QList<NotificationCategory> categories = features_->notificationCategories();
    // Categories are registered with the notifier only when at least one feature declares some.
    if (!categories.isEmpty())
        notifier_.addCategories(categories);
    connect(&notifier_, &Notifier::answered, this, &AppDelegate::notificationAnswered);
}

void AppDelegate::notificationAnswered(const NotificationAnswer& answer)
{
    features_->answer(answer);
}

void AppDelegate::applicationWillTerminate()
{
    // std::exchange returns the previous value, so every call after the first returns here without
    // stopping or flushing again.
    if (std::exchange(terminated_, true))
        return;
    const QDateTime now = clock_.now();
    features_->stop(now);
    flushAll();
}

void AppDelegate::flushAll()
{
    features_->flush();
}

void AppDelegate::importData(const QString& path, DataTransferActions::Done done)
{
    // Flushing first puts every store's unsaved data into the database before the transfer thread
    // reads the file in.
    flushAll();
    transfers_->start(BackgroundTransfer::Kind::ImportJson, path,
                      [this, path, done = std::move(done)](const DataTransfer::Result& result) {
                          // The stores reload only after a successful import. The result is logged
                          // and passed to done in either case, and done may be empty.
                          if (result.ok)
                              reloadAll();
                          SystemLog::write(QStringLiteral("Import of ") + path + QStringLiteral(": ")
                                           + result.message);
                          if (done)
                              done(result);
                      });
}

void AppDelegate::reloadAll()
{
    features_->reload();
}

void AppDelegate::setUpStatusItem()
{
    tray_ = new TrayIcon(this);
    // The updater is handed the tray's update menu item. The status lines are filled once now and
    // again on each statusTextChanged.
    updater_->setMenuItem(tray_->updateItem());
    connect(tray_, &TrayIcon::checkForUpdatesRequested, updater_, &UpdateController::checkForUpdates);
    connect(tray_, &TrayIcon::openPanelRequested, this, &AppDelegate::openPanelOnRequest);
    connect(tray_, &TrayIcon::togglePanelRequested, this, [this] { togglePanel(); });
    connect(tray_, &TrayIcon::settingsRequested, this, &AppDelegate::openSettings);
    updateStatusText();
    connect(features_.get(), &FeatureHost::statusTextChanged, this, &AppDelegate::updateStatusText);
}

void AppDelegate::updateStatusText()
{
    tray_->setStatusLines(features_->statusLines());
}

void AppDelegate::showNotchPanel()
{
    NotchCoordinator& c = coordinator();
    SystemLog::write(QStringLiteral("Notch: ") + c.geometry().describe());
    auto* panel = new NotchPanel(c, *engine_);
    // The coordinator keeps this callback. The QPointer makes it do nothing once the panel has
    // been deleted.
    c.applyFrame = [guard = QPointer<NotchPanel>(panel)](const QRect& frame) {
        if (guard)
            guard->applyFrame(frame);
    };
    panel->orderFront();
    notchPanel_ = panel;
}

void AppDelegate::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &AppDelegate::repositionPanel);
    // A top bar that comes or goes later changes only the available area.
    connect(screen, &QScreen::availableGeometryChanged, this, &AppDelegate::repositionPanel);
}

void AppDelegate::observeScreenChanges()
{
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    // A newly added screen gets the same two watches, and the panel is placed again straight away.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        repositionPanel();
    });
    // Removal is reported before the list changes; look again once it has.
    connect(qApp, &QGuiApplication::screenRemoved, this, &AppDelegate::repositionPanel, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &AppDelegate::repositionPanel);

    // On waking, the panel is placed again from the current screens.
    connect(watchers_, &SessionWatchers::woke, this, &AppDelegate::repositionPanel);
}

void AppDelegate::repositionPanel()
{
    NotchCoordinator& c = coordinator();
    // The geometry is replaced first, so that panelFrame below is computed from the new screen.
    c.setGeometry(currentGeometry());
    SystemLog::write(QStringLiteral("Screen changed, notch now ") + c.geometry().describe());
    if (notchPanel_) {
        notchPanel_->applyFrame(c.panelFrame());
        notchPanel_->orderFront();
    }
}

void AppDelegate::observeEscapeKey()
{
    keyMonitor_ = new KeyRouter(coordinator(), {}, this);
    keyMonitor_->openSettings = [this] { openSettings(); };
    keyMonitor_->quit = [] { QCoreApplication::quit(); };
    keyMonitor_->focusTab = [this] {
        if (notchPanel_)
            notchPanel_->focusShownTab();
    };
    // Installed on the application, so the router sees events for every window, not just the
    // panel.
    qApp->installEventFilter(keyMonitor_);
}

void AppDelegate::applyLanguageChoice()
{
    // Without a Translations object, only the reload and retranslation below happen.
    if (translations_)
        translations_->install(defaults_);
    // The stores put their texts together again, and every view, the
    // settings window's too, shows its texts anew.
    features_->reload();
    for (NotchTab* tab : coordinator().tabs())
        tab->retranslate();
    engine_->retranslate();
    settings_->retranslate();
    if (tray_) {
        tray_->retranslate();
        // The updater gets the tray's update item again after the tray has retranslated.
        updater_->setMenuItem(tray_->updateItem());
    }
}

void AppDelegate::followDesktopSettings()
{
    auto* settings = new PortalDesktopSettings(QDBusConnection::sessionBus(), this);
    connect(settings, &PortalDesktopSettings::changed, this, [this, settings] {
        // The coordinator only gets the preferences when the portal reports a change. Nothing is
        // applied here at start-up.
        coordinator().setDesktopPreferences(settings->reduceMotion(), settings->highContrast());
    });
}

void AppDelegate::listenForShortcut()
{
    // This must run before the settings window is built, because its parts dereference
    // shortcutSetting_.
    shortcutSetting_ = new ShortcutSetting(defaults_, *globalShortcut_, this);
    // The global shortcut toggles the panel without naming a tab.
    connect(globalShortcut_, &GlobalShortcut::activated, this, [this] { togglePanel(); });
}

void AppDelegate::openSettings()
{
    // settings_ is only created in applicationDidFinishLaunching, so this may only be called after
    // launch.
    settings_->open();
}

} // namespace vantrel
