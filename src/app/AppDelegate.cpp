#include "app/AppDelegate.h"

#include "app/KeyRouter.h"
#include "app/NotchPanel.h"
#include "features/clipboard/ClipboardStore.h"
#include "features/clipboard/ClipboardTab.h"
#include "features/hydration/HydrationStore.h"
#include "features/hydration/HydrationTab.h"
#include "features/scratchpad/ScratchpadStore.h"
#include "features/timers/TimerEngine.h"
#include "features/timers/TimersTab.h"
#include "features/scratchpad/ScratchpadTab.h"
#include "panel/LoginItemToggle.h"
#include "panel/NotchCoordinator.h"
#include "platform/IdleMonitor.h"
#include "platform/Notifier.h"
#include "platform/SleepMonitor.h"
#include "platform/SystemLog.h"
#include "platform/TimeZoneMonitor.h"
#include "shared/DayClock.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>

namespace vantrel {

AppDelegate::AppDelegate(Database& db, Services services, QObject* parent)
    : QObject(parent), db_(db), defaults_(services.defaults), clock_(services.clock), loginItem_(services.loginItem),
      pasteboard_(services.pasteboard), notifier_(services.notifier), sound_(services.sound),
      idleMonitor_(services.idleMonitor), unsavedFolders_(std::move(services.unsavedFolders)), engine_(std::make_unique<QQmlEngine>())
{
    dayClock_ = new DayClock(clock_, this);
    timerEngine_ = new TimerEngine(db_, defaults_, clock_, notifier_, sound_, this);
    timersTab_ = new TimersTab(*timerEngine_, this);
    hydration_ = new HydrationStore(db_, defaults_, clock_, *dayClock_, notifier_, this);
    hydrationTab_ = new HydrationTab(*hydration_, this);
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
    return NotchGeometry::current(ScreenDescription::of(*screen));
}

NotchCoordinator& AppDelegate::coordinator()
{
    if (!coordinator_) {
        scratchpad_ = new ScratchpadStore(db_, clock_, unsavedFolders_, this);
        clipboard_ = new ClipboardStore(db_, pasteboard_, clock_, defaults_, this);
        // The order of the tab bar.
        QList<NotchTab*> tabs{
            new ScratchpadTab(*scratchpad_, this),
            new ClipboardTab(*clipboard_, this),
            timersTab_,
            hydrationTab_,
        };
        coordinator_ = std::make_unique<NotchCoordinator>(currentGeometry(), tabs, defaults_, clock_);
    }
    return *coordinator_;
}

void AppDelegate::applicationDidFinishLaunching()
{
    wireHydration();
    setUpStatusItem();
    showNotchPanel();
    observeScreenChanges();
    observeDayChanges();
    observeEscapeKey();
    coordinator().openSettings = [self = QPointer<AppDelegate>(this)] {
        if (self)
            self->openSettings();
    };
}

void AppDelegate::openPanelOnRequest()
{
    coordinator().openOnRequest();
    // Asked for from outside, so Escape must reach it; the keyboard goes
    // back to where it was when the panel closes.
    if (notchPanel_)
        notchPanel_->takeKeyboardFocus();
}

void AppDelegate::wireHydration()
{
    TimerEngine* timers = timerEngine_;
    HydrationStore* hydration = hydration_;
    // A focus block holds water reminders back.
    hydration->focusIsRunning = [timers] {
        return timers->mode() == TimerEngine::Pomodoro && timers->state() == TimerEngine::Running
            && !timers->pomodoroIsBreak();
    };
    hydration->idleSeconds = [this] { return idleMonitor_.secondsSinceLastInput(); };
    // A break is a good moment to drink.
    timers->onBreakStart = [hydration] {
        if (hydration->remindersOn() && !hydration->inQuietHours())
            hydration->fireReminder(QStringLiteral("Break time. Drink something."));
    };
    HydrationStore::registerNotificationCategory(notifier_);
    connect(&notifier_, &Notifier::answered, this, &AppDelegate::notificationAnswered);
}

void AppDelegate::notificationAnswered(const NotificationAnswer& answer)
{
    if (answer.actionId == QLatin1String("HYDRATION_LOG"))
        hydration_->log(hydration_->glassML());
    else if (answer.actionId == QLatin1String("HYDRATION_SNOOZE"))
        hydration_->snooze(15);
}

void AppDelegate::applicationWillTerminate()
{
    if (std::exchange(terminated_, true))
        return;
    if (coordinator_)
        coordinator_->flushAll();
}

void AppDelegate::setUpStatusItem()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        SystemLog::write(QStringLiteral("Tray icon unavailable: no system tray on this desktop"));

    statusMenu_ = std::make_unique<QMenu>();
    QAction* title = statusMenu_->addAction(QStringLiteral("Vantrel ") + QCoreApplication::applicationVersion());
    title->setEnabled(false);
    statusMenu_->addSeparator();
    QAction* settings = statusMenu_->addAction(QStringLiteral("Settings…"), this, &AppDelegate::openSettings);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QAction* quit = statusMenu_->addAction(QStringLiteral("Quit Vantrel"), qApp, &QCoreApplication::quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    statusItem_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/qt/qml/Vantrel/app/resources/tray.svg")), this);
    statusItem_->setToolTip(QStringLiteral("Vantrel"));
    statusItem_->setContextMenu(statusMenu_.get());
    // Trays that report a left click: it opens and closes the panel.
    connect(statusItem_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger)
            return;
        if (coordinator().isOpen())
            coordinator().setOpen(false);
        else
            openPanelOnRequest();
    });
    statusItem_->show();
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

    sleepMonitor_ = new SleepMonitor(this);
    connect(sleepMonitor_, &SleepMonitor::woke, this, &AppDelegate::repositionPanel);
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

void AppDelegate::openSettings()
{
    if (!settingsWindow_) {
        loginToggle_ = new LoginItemToggle(loginItem_, this);
        auto* window = new QQuickView(engine_.get(), nullptr);
        window->setTitle(QStringLiteral("Vantrel Settings"));
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        window->setMinimumSize(QSize(440, 460));
        window->resize(440, 460);
        window->setInitialProperties({{QStringLiteral("coordinator"), QVariant::fromValue(&coordinator())},
                                      {QStringLiteral("loginItem"), QVariant::fromValue(loginToggle_)}});
        window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vantrel/panel/qml/SettingsView.qml")));
        if (QScreen* screen = window->screen())
            window->setPosition(screen->availableGeometry().center() - QPoint(220, 230));
        settingsWindow_ = window;
    } else {
        loginToggle_->refresh();
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->requestActivate();
}

} // namespace vantrel
