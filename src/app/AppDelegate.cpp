#include "app/AppDelegate.h"

#include "app/FeatureList.h"
#include "app/FeatureWiring.h"
#include "app/KeyRouter.h"
#include "app/NotchPanel.h"
#include "app/update/UpdateController.h"
#include "panel/DataTransferActions.h"
#include "storage/BackgroundTransfer.h"
#include "panel/LoginItemToggle.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "panel/ShortcutSetting.h"
#include "platform/DayClock.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalShortcut.h"
#include "platform/dbus/LockMonitor.h"
#include "platform/Notifier.h"
#include "platform/SessionState.h"
#include "platform/dbus/SleepMonitor.h"
#include "platform/SystemLog.h"
#include "platform/system/TimeZoneMonitor.h"
#include "platform/system/LinuxUpdateSystem.h"
#include "shared/ShortText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>

namespace vantrel {

AppDelegate::AppDelegate(Database& db, Services services, QObject* parent)
    : AppDelegate(db, std::move(services), appFeatures(), parent)
{
}

AppDelegate::AppDelegate(Database& db, Services services, std::vector<Feature> features, QObject* parent)
    : QObject(parent), db_(db), defaults_(services.defaults), clock_(services.clock), loginItem_(services.loginItem),
      notifier_(services.notifier), features_(std::move(features)), engine_(std::make_unique<QQmlEngine>())
{
    globalShortcut_ = services.globalShortcut ? services.globalShortcut : new NoGlobalShortcut(this);
    transfers_ = new BackgroundTransfer(db_, this);
    dayClock_ = new DayClock(clock_, this);
    session_ = new SessionState(this);
    const FeatureServices featureServices{db_,
                                          clock_,
                                          defaults_,
                                          notifier_,
                                          services.sound,
                                          services.idleMonitor,
                                          services.workspace,
                                          services.pasteboard,
                                          *dayClock_,
                                          *session_,
                                          dailyValues_,
                                          std::move(services.unsavedFolders),
                                          services.audio ? *services.audio : noAudio_};
    // Every store now: the panel is built at launch anyway.
    QList<NotchTab*> tabs;
    for (const Feature& feature : features_) {
        if (!feature.makeStore)
            continue;
        QObject* store = feature.makeStore(featureServices, this);
        stores_[feature.id] = store;
        for (const DailyValue& value : feature.dailyValues)
            dailyValues_.add(value, store);
        for (const FeatureCommand& command : feature.commands)
            commands_.add(command, store);
        if (feature.hasTab())
            tabs << makeTab(feature, store, this);
        if (feature.imageProvider)
            engine_->addImageProvider(feature.id, feature.imageProvider(store));
    }
    coordinator_ = std::make_unique<NotchCoordinator>(currentGeometry(), tabs, defaults_, clock_);
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.watchHoldOpen)
            feature.watchHoldOpen(owner, [coordinator = QPointer<NotchCoordinator>(coordinator_.get())](bool hold) {
                if (coordinator)
                    coordinator->setHoldOpen(hold);
            });
    updateDialogs_ = new UpdateDialogs(this);
    updater_ = new UpdateController(UpdateController::Settings::compiledIn(), defaults_, clock_, *coordinator_,
                                    *updateDialogs_, *new LinuxUpdateSystem(this), this);
}

AppDelegate::~AppDelegate()
{
    // Windows go before the engine that made their views.
    delete settingsWindow_;
    delete notchPanel_;
}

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

QObject* AppDelegate::store(const QString& id) const
{
    const auto it = stores_.find(id);
    return it == stores_.end() ? nullptr : it->second;
}

QStringList AppDelegate::tabIds()
{
    QStringList ids;
    for (const NotchTab* tab : coordinator().tabs())
        ids << tab->id();
    return ids;
}

void AppDelegate::applicationDidFinishLaunching()
{
    observeSession();
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.start)
            feature.start(owner);
    wireFeatures();
    setUpStatusItem();
    showNotchPanel();
    observeScreenChanges();
    observeDayChanges();
    observeEscapeKey();
    updater_->scheduleLaunchUpdateCheck();
    listenForShortcut();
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
    vantrel::wireFeatures([this](const QString& id) { return store(id); });
    QList<NotificationCategory> categories;
    for (const Feature& feature : features_)
        categories += feature.categories;
    if (!categories.isEmpty())
        notifier_.addCategories(categories);
    connect(&notifier_, &Notifier::answered, this, &AppDelegate::notificationAnswered);
}

void AppDelegate::notificationAnswered(const NotificationAnswer& answer)
{
    for (const Feature& feature : features_) {
        const bool owns = std::any_of(feature.categories.cbegin(), feature.categories.cend(),
                                      [&](const NotificationCategory& c) { return c.id == answer.category; });
        if (owns && feature.answered) {
            if (QObject* owner = store(feature.id))
                feature.answered(owner, answer);
            return;
        }
    }
}

void AppDelegate::applicationWillTerminate()
{
    if (std::exchange(terminated_, true))
        return;
    const QDateTime now = clock_.now();
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.stop)
            feature.stop(owner, now);
    flushAll();
}

void AppDelegate::flushAll()
{
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.flush)
            feature.flush(owner);
}

void AppDelegate::importData(const QString& path, DataTransferActions::Done done)
{
    flushAll();
    transfers_->start(BackgroundTransfer::Kind::ImportJson, path,
                      [this, path, done = std::move(done)](const DataTransfer::Result& result) {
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
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.reload)
            feature.reload(owner);
}

void AppDelegate::setUpStatusItem()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        SystemLog::write(QStringLiteral("Tray icon unavailable: no system tray on this desktop"));

    statusMenu_ = std::make_unique<QMenu>();
    // Not every tray reports a left click, so the menu opens the panel too.
    statusMenu_->addAction(QStringLiteral("Open Vantrel"), this, [this] { openPanelOnRequest(); });
    statusMenu_->addSeparator();
    QAction* title = statusMenu_->addAction(QStringLiteral("Vantrel ") + QCoreApplication::applicationVersion());
    title->setEnabled(false);
    statusMenu_->addSeparator();
    updater_->setMenuItem(statusMenu_->addAction(QString::fromUtf8(UpdateController::checkTitle), updater_,
                                                 &UpdateController::checkForUpdates));
    QAction* settings = statusMenu_->addAction(QStringLiteral("Settings…"), this, &AppDelegate::openSettings);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QAction* quit = statusMenu_->addAction(QStringLiteral("Quit Vantrel"), qApp, &QCoreApplication::quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    statusItem_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/vantrel/tray.svg")), this);
    updateStatusText();
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.watchStatus)
            feature.watchStatus(owner, [self = QPointer<AppDelegate>(this)] {
                if (self)
                    self->updateStatusText();
            });
    statusItem_->setContextMenu(statusMenu_.get());
    // Trays that report a left click: it opens and closes the panel.
    connect(statusItem_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            togglePanel();
    });
    statusItem_->show();
}

void AppDelegate::updateStatusText()
{
    // "Vantrel", then a line for each feature with something to say.
    QStringList lines{QStringLiteral("Vantrel")};
    for (const Feature& feature : features_)
        if (QObject* owner = store(feature.id); owner && feature.statusText)
            if (const QString text = feature.statusText(owner); !text.isEmpty())
                lines << shortLine(text);
    statusItem_->setToolTip(lines.join(QLatin1Char('\n')));
}

void AppDelegate::showNotchPanel()
{
    NotchCoordinator& c = coordinator();
    SystemLog::write(QStringLiteral("Notch: ") + c.geometry().describe());
    auto* panel = new NotchPanel(c, *engine_);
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
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        repositionPanel();
    });
    // Removal is reported before the list changes; look again once it has.
    connect(qApp, &QGuiApplication::screenRemoved, this, &AppDelegate::repositionPanel, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &AppDelegate::repositionPanel);

    connect(sleepMonitor_, &SleepMonitor::woke, this, &AppDelegate::repositionPanel);
}

void AppDelegate::observeSession()
{
    sleepMonitor_ = new SleepMonitor(this);
    connect(sleepMonitor_, &SleepMonitor::goingToSleep, session_, [this] { session_->setAsleep(true); });
    connect(sleepMonitor_, &SleepMonitor::woke, session_, [this] { session_->setAsleep(false); });
    lockMonitor_ = new LockMonitor(this);
    connect(lockMonitor_, &LockMonitor::lockedChanged, session_, &SessionState::setLocked);
}

void AppDelegate::observeDayChanges()
{
    // Midnight is on the clock; a wake or a new zone can move the wall clock
    // past it without a timer noticing.
    connect(sleepMonitor_, &SleepMonitor::woke, dayClock_, &DayClock::recheck);
    timeZoneMonitor_ = new TimeZoneMonitor(QStringLiteral("/etc/localtime"), this);
    connect(timeZoneMonitor_, &TimeZoneMonitor::changed, dayClock_, &DayClock::recheck);
}

void AppDelegate::repositionPanel()
{
    NotchCoordinator& c = coordinator();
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
    qApp->installEventFilter(keyMonitor_);
}

DataTransferActions::Questions AppDelegate::transferQuestions()
{
    DataTransferActions::Questions ask;
    ask.exportFile = [this] {
        const QString suggested = QDir::home().filePath(
            QStringLiteral("Vantrel %1.json").arg(clock_.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))));
        QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Export Data"), suggested,
                                                    QStringLiteral("Vantrel data (*.json)"));
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".json");
        return path;
    };
    ask.csvFolder = [] {
        return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Choose a Folder for the CSV Files"),
                                                 QDir::homePath());
    };
    ask.importFile = [] {
        return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Import Data"), QDir::homePath(),
                                            QStringLiteral("Vantrel data (*.json);;All files (*)"));
    };
    ask.confirm = [](const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Import Data"), question);
        QPushButton* import = box.addButton(QStringLiteral("Import"), QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton() == import;
    };
    return ask;
}

void AppDelegate::listenForShortcut()
{
    shortcutSetting_ = new ShortcutSetting(defaults_, *globalShortcut_, this);
    connect(globalShortcut_, &GlobalShortcut::activated, this, [this] { togglePanel(); });
}

void AppDelegate::openSettings()
{
    if (!settingsWindow_) {
        loginToggle_ = new LoginItemToggle(loginItem_, this);
        transfer_ = new DataTransferActions(
            *transfers_,
            [this](const QString& path, DataTransferActions::Done done) { importData(path, std::move(done)); },
            transferQuestions(), this);
        auto* window = new QQuickView(engine_.get(), nullptr);
        window->setTitle(QStringLiteral("Vantrel Settings"));
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        window->setMinimumSize(QSize(440, 460));
        window->resize(440, 460);
        window->setInitialProperties({{QStringLiteral("coordinator"), QVariant::fromValue(&coordinator())},
                                      {QStringLiteral("loginItem"), QVariant::fromValue(loginToggle_)},
                                      {QStringLiteral("transfer"), QVariant::fromValue(transfer_)},
                                      {QStringLiteral("shortcut"), QVariant::fromValue(shortcutSetting_)}});
        window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/panel/qml/SettingsView.qml")));
        if (QScreen* screen = window->screen()) {
            const QRect area = screen->availableGeometry();
            QPoint at = area.center() - QPoint(220, 230);
            // Clear of the open panel, which stays above every window.
            const int belowPanel = int(coordinator().notchRect().top()) + NotchCoordinator::expandedHeight + 16;
            if (at.y() < belowPanel && belowPanel + window->height() <= area.bottom())
                at.setY(belowPanel);
            window->setPosition(at);
        }
        settingsWindow_ = window;
    } else {
        loginToggle_->refresh();
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->requestActivate();
}

} // namespace vantrel
