/*
 * Drives `AppDelegate` end to end. Each test gets a database fixture, in-memory fakes for every
 * service in `AppDelegate::Services`, and a delegate launched with the shipped feature list.
 * `launch()` destroys any earlier delegate before building the next one, so a test can relaunch
 * with other features or a changed fake. Tests operate the real panel, tray icon, settings window
 * and D-Bus interface. They find QML items by `objectName` and move time with the manual clock.
 * Results are checked in the stores, defaults, log and database.
 */
#include "AccessibleTree.h"
#include "DatabaseFixture.h"
#include "EveryTable.h"
#include "FakeIdleMonitor.h"
#include "TestDatabase.h"
#include "Eventually.h"
#include "FakeNotifier.h"
#include "FakePasteboard.h"
#include "Items.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "PrivateBus.h"
#include "app/AppDelegate.h"
#include "app/BusInterface.h"
#include "app/update/UpdateController.h"
#include "app/update/UpdatePrompts.h"
#include "features/breathe/BreatheEngine.h"
#include "app/FeatureList.h"
#include "app/Translations.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "panel/RowListModel.h"
#include "platform/IdleMonitor.h"
#include "FakeWorkspace.h"
#include "platform/LoginItem.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "storage/DataTransfer.h"
#include "storage/Database.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::test::findItem;

namespace {

class MemoryLoginItem : public vantrel::LoginItem {
public:
    // The login state is a plain bool, so tests can read whether a settings control turned it on
    // or off.
    bool isEnabled() const override { return enabled; }
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }
    bool enabled = false;
};

// A tool without a view: a store, one notification button and a line beside
// the tray icon.
class Tally final : public vantrel::Feature {
public:
    Tally() : Feature({"tally", "Tally", "checkmark"}) {}
    QObject* makeStore(const vantrel::FeatureServices&, QObject* parent) override
    {
        // The store is remembered for `store()` and parented to `parent`, so Qt deletes it
        // together with its parent.
        return store_ = new QObject(parent);
    }
    QObject* store() const override { return store_; }
    QList<vantrel::NotificationCategory> notificationCategories() const override
    {
        // One category, "TALLY", with one action, "TALLY_ADD". The feature test uses it to check
        // that answers reach only the feature owning the category.
        return {{"TALLY", {{"TALLY_ADD", "Add one"}}}};
    }
    void answered(const vantrel::NotificationAnswer& answer) override { answers << answer; }
    QString statusText() const override { return status; }
    void setStatus(const QString& text)
    {
        status = text;
        // Emitting `statusTextChanged` is what makes the tray tooltip follow `statusText()`, as
        // the feature test checks.
        Q_EMIT statusTextChanged();
    }

    QList<vantrel::NotificationAnswer> answers;

private:
    QObject* store_ = nullptr;
    QString status;
};

class AppDelegateTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override { launch(vantrel::appFeatures()); }

    void launch(vantrel::FeatureHost::Features features)
    {
        // The old delegate is destroyed before the new one is made, so two delegates never exist
        // at once over the same database and fakes.
        delegate.reset();
        delegate = std::make_unique<vantrel::AppDelegate>(
            *db, vantrel::AppDelegate::Services{defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace},
            std::move(features));
        // Completes startup the way the running application does, which builds the panel, tray
        // icon and stores.
        delegate->applicationDidFinishLaunching();
    }

    MemoryLoginItem loginItem;
    vantrel::test::FakePasteboard pasteboard;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::test::FakeWorkspace workspace;
    std::unique_ptr<vantrel::AppDelegate> delegate;
};

TEST_F(AppDelegateTest, LaunchPlacesTheClosedPanelOnTheFallbackRectangle)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The fallback is a 200×32 rectangle centred at the top of the primary screen. On a 1920-wide
    // screen at x 0, `center().x()` is 959, so x is 959 + 1 − 100 = 860 and the rectangle is
    // centred on 960.
    const QRect notch(screen.center().x() + 1 - 100, screen.top(), 200, 32);
    ASSERT_NE(delegate->panel(), nullptr);
    EXPECT_TRUE(delegate->panel()->isVisible());
    EXPECT_EQ(delegate->panel()->geometry(), notch);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Notch: real=false rect=QRectF(%1,%2 200x32)")
                                         .arg(notch.x())
                                         .arg(notch.y())))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(delegate->coordinator().activeTabID(), "scratchpad");
    QStringList tabs;
    for (const vantrel::NotchTab* tab : delegate->coordinator().tabs())
        tabs << tab->id();
    QStringList withViews;
    // The tabs must be exactly the features that have a view, in feature-list order.
    for (const auto& feature : vantrel::appFeatures())
        if (feature->hasView())
            withViews << feature->id();
    EXPECT_EQ(tabs, withViews)
        << "the features with a view, in the order of the list";
    ASSERT_NE(delegate->statusItem(), nullptr);
    EXPECT_EQ(delegate->statusItem()->toolTip(), "Vantrel");
}

TEST_F(AppDelegateTest, ScreenChangesMoveThePanelAndAreLogged)
{
    delegate->coordinator().setOpen(true);
    // Repositioning while open must keep the open size of 840×385 rather than fall back to the
    // closed notch size.
    delegate->repositionPanel();
    EXPECT_TRUE(log.contains("Screen changed, notch now real=false rect="));
    EXPECT_EQ(delegate->panel()->geometry().size(), QSize(840, 385)) << "an open panel stays open";
}

TEST_F(AppDelegateTest, SettingsOpenOnceAndAreReused)
{
    delegate->openSettings();
    QQuickView* first = delegate->settingsWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), "Vantrel Settings");
    EXPECT_EQ(first->size(), QSize(440, 460));
    EXPECT_EQ(first->minimumSize(), QSize(440, 460));
    EXPECT_TRUE(first->isVisible());
    const QPoint placed = first->position();
    first->close();
    // Moving the window after closing it stands in for the user dragging it. The position must
    // survive a second `openSettings`.
    first->setPosition(placed + QPoint(30, 30)); // the user moved it
    delegate->openSettings();
    EXPECT_EQ(delegate->settingsWindow(), first);
    EXPECT_EQ(first->position(), placed + QPoint(30, 30)) << "centred only when first created";

    // The coordinator's settings button reaches the same window.
    delegate->coordinator().requestSettings();
    // The coordinator's settings request must reuse the same window, not open a new one.
    EXPECT_EQ(delegate->settingsWindow(), first);
}

TEST_F(AppDelegateTest, ImportedRowsShowInTheRunningStores)
{
    QTemporaryDir other;
    // A second database in a temporary directory is filled with every table and exported, giving a
    // real file to import.
    auto source = vantrel::test::openDatabase(other.path(), clock);
    vantrel::test::fillEveryTable(source->queue());
    const QString file = other.filePath("data.json");
    ASSERT_TRUE(vantrel::DataTransfer::exportJson(*source, file, clock).ok);
    // Typed but not saved yet: written before the import, not lost to it.
    delegate->store("scratchpad")->setProperty("text", "typed just now");

    // The settings window shows the import running on its thread.
    delegate->openSettings();
    QQuickItem* root = delegate->settingsWindow()->rootObject();
    QQuickItem* bar = findItem(root, "transferProgress");
    QQuickItem* importButton = findItem(root, "importData");
    ASSERT_TRUE(bar && importButton);
    EXPECT_FALSE(bar->isVisible());

    std::optional<vantrel::DataTransfer::Result> result;
    delegate->importData(file, [&](const vantrel::DataTransfer::Result& r) { result = r; });
    // The progress bar shows as soon as `importData` returns, while the work continues elsewhere.
    // The import button stays disabled until the callback has run.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(importButton->isEnabled()) << "one transfer at a time";
    ASSERT_EVENTUALLY(result.has_value());
    ASSERT_TRUE(result->ok) << result->message.toStdString();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(importButton->isEnabled());
    // The running stores must re-read what the import wrote, without a relaunch.
    EXPECT_EQ(delegate->store("hydration")->property("todayML").toInt(), 750);
    const auto* projects = delegate->store("projects")->property("projects").value<vantrel::RowListModel*>();
    ASSERT_TRUE(projects);
    EXPECT_GE(projects->indexOf("name", "Work"), 0) << projects->rowCount() << " projects";
    EXPECT_EQ(delegate->store("scratchpad")->property("text").toString(), "typed just now");
    EXPECT_TRUE(log.contains("Import of " + file + ": Imported ")) << log.lines().join('\n').toStdString();
}

TEST_F(AppDelegateTest, AFloodOfCallsLeavesTheEventLoopTurningAndRefusesTheExcess)
{
    vantrel::test::PrivateBus bus;
    ASSERT_TRUE(bus.running());
    QDBusConnection served = bus.connect();
    vantrel::BusInterface api(*delegate);
    ASSERT_TRUE(api.serveOn(served));
    ASSERT_TRUE(served.registerService("org.vantrel.Vantrel"));

    int answered = 0, tooMany = 0, other = 0;
    QString otherError;
    auto logWater = [&](QDBusConnection& client, int ml) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.vantrel.Vantrel", "/org/vantrel/Vantrel",
                                                           "org.vantrel.Vantrel", "LogWater");
        call << ml;
        // The long timeout makes a slow reply still count as answered or refused, never as an
        // error from timing out.
        auto* watcher = new QDBusPendingCallWatcher(client.asyncCall(call, 120'000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [&](QDBusPendingCallWatcher* w) {
            // Each call ends in one of three counts: answered, refused with
            // `BusCallGate::tooManyRequests`, or any other error. The error message is kept for
            // the failure report.
            if (!w->isError())
                ++answered;
            else if (w->error().name() == QLatin1String(vantrel::BusCallGate::tooManyRequests))
                ++tooMany;
            else
                otherError = w->error().message(), ++other;
            // `deleteLater` is used because the watcher is finishing inside its own signal.
            w->deleteLater();
        });
    };
    // Eight programs, each sending 500 glasses as fast as the bus takes them.
    constexpr int clients = 8, calls = 500;
    std::vector<QDBusConnection> connections;
    for (int c = 0; c < clients; ++c)
        connections.push_back(bus.connect());
    // 8 clients × 500 calls = 4000 calls are queued before the event loop turns at all.
    for (int i = 0; i < calls; ++i)
        for (QDBusConnection& client : connections)
            logWater(client, 1);

    // A timer due while they stream in fires on time.
    QElapsedTimer since;
    since.start();
    qint64 firedAfter = -1;
    // The timer is due at 300 ms. The check below allows it to fire up to 1300 ms, that is at most
    // one second late, while the 4000 calls are handled.
    QTimer::singleShot(300, [&] { firedAfter = since.elapsed(); });
    // The wait ends only when every one of the 4000 calls has reached one of the three counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered + tooMany + other == clients * calls; }, 120'000))
        << answered << " answered, " << tooMany << " refused";
    EXPECT_GE(firedAfter, 300);
    EXPECT_LE(firedAfter, 1300) << "the event loop stood still while the calls were worked through";
    EXPECT_EQ(other, 0) << otherError.toStdString();
    EXPECT_GT(tooMany, 0);
    EXPECT_GT(answered, 0);
    // Each answered call logs 1 mL, so today's total must equal the number answered. A refused
    // call must leave no trace.
    EXPECT_EQ(delegate->store("hydration")->property("todayML").toInt(), answered) << "every answered glass is kept";

    // Afterwards a caller is served as ever.
    const int before = answered;
    QDBusConnection later = bus.connect();
    // One more call, for 250 mL, after the flood. It must be answered and added on top of the
    // earlier total.
    logWater(later, 250);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered + tooMany + other == clients * calls + 1; }, 10'000));
    EXPECT_EQ(answered, before + 1);
    EXPECT_EQ(delegate->store("hydration")->property("todayML").toInt(), before + 250);
}

TEST_F(AppDelegateTest, TheDataButtonsFitInTheSettingsWindow)
{
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* root = window->rootObject();
    for (const char* name : {"exportData", "exportFormat", "importData"}) {
        QQuickItem* item = findItem(root, name);
        ASSERT_NE(item, nullptr) << name;
        // The item's own rectangle is mapped into root coordinates, then must lie wholly inside
        // the root item.
        const QRectF placed = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(QRectF(0, 0, root->width(), root->height()).contains(placed)) << name;
    }
}

TEST_F(AppDelegateTest, SettingsChangeThePreferencesAtOnceInTheUsersLocale)
{
    // A German locale shows the decimal comma, so the default open delay of 0.15 reads "0,15".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* root = window->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(findItem(root, "openDelayValue")->property("text").toString(), "0,15");

    // Pressing at the right end of the track moves the slider there.
    QQuickItem* slider = findItem(root, "openDelay");
    // The click lands 2 px inside the right end of the track, at mid-height, which moves the
    // slider to its maximum of 1.0. The value reaches both the coordinator and the stored
    // defaults.
    const QPointF end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, end.toPoint());
    EXPECT_EQ(delegate->coordinator().openDelay(), 1.0);
    EXPECT_EQ(defaults.doubleValue("openDelay"), 1.0);
    EXPECT_EQ(findItem(root, "openDelayValue")->property("text").toString(), "1,00");

    QQuickItem* closeSlider = findItem(root, "closeDelay");
    const QPointF closeEnd = closeSlider->mapToScene(QPointF(closeSlider->width() - 2, closeSlider->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, closeEnd.toPoint());
    // The close slider's maximum is 1.5.
    EXPECT_EQ(delegate->coordinator().closeDelay(), 1.5);

    QQuickItem* login = findItem(root, "launchAtLogin");
    QTest::mouseClick(window, Qt::LeftButton, {}, login->mapToScene(QPointF(10, login->height() / 2)).toPoint());
    EXPECT_TRUE(loginItem.enabled);
    // The C locale is restored so later tests format numbers without the German comma.
    QLocale::setDefault(QLocale::c());
}

// The desktop asking for less motion holds the switch on, says why, and
// gives the person's own choice back when it stops.
TEST_F(AppDelegateTest, TheDesktopsLessMotionHoldsTheSwitchOnAndSaysWhy)
{
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* root = window->rootObject();
    QQuickItem* box = findItem(root, "reduceMotion");
    QQuickItem* why = findItem(root, "desktopReducesMotion");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(why, nullptr);
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_FALSE(why->isVisible());

    // Reduce motion from the desktop forces the box on, disables it and shows the reason, without
    // touching the person's stored choice.
    delegate->coordinator().setDesktopPreferences(true, false);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(why->isVisible());

    delegate->coordinator().setDesktopPreferences(false, false);
    EXPECT_FALSE(box->property("checked").toBool()) << "the person never chose it";
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(why->isVisible());
    // `value_or(false)` covers the key never having been written, which is expected here.
    EXPECT_FALSE(defaults.boolValue("reduceMotion").value_or(false));
}

// Without sight or a mouse: every control is named and reached by Tab in
// reading order, shows where the keyboard is, and Space and Enter act.
TEST_F(AppDelegateTest, TheSettingsWindowWorksWithAScreenReaderAndTheKeyboard)
{
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The window must be active for the simulated Tab, Space and Enter keys to reach it.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    using vantrel::test::accessibleNamed;
    EXPECT_EQ(vantrel::test::unnamedControls(window), QStringList());
    // The recorder's accessible name includes the keys it shows, so the expected name is built
    // from its current text.
    const QString shortcutKeys = findItem(window->rootObject(), "shortcutRecorder")->property("text").toString();
    ASSERT_FALSE(shortcutKeys.isEmpty());

    const struct {
        const char* objectName;
        QAccessible::Role role;
        QString name;
    } named[] = {
        {"openOnHover", QAccessible::CheckBox, "Open on hover"},
        {"openDelay", QAccessible::Slider, "Open delay"},
        {"closeDelay", QAccessible::Slider, "Close delay"},
        {"reduceMotion", QAccessible::CheckBox, "Reduce animation"},
        {"launchAtLogin", QAccessible::CheckBox, "Launch at login"},
        {"alwaysEnglish", QAccessible::CheckBox, "Always use English"},
        {"shortcutRecorder", QAccessible::Button, "Panel shortcut: " + shortcutKeys},
        {"exportData", QAccessible::Button, "Export Data…"},
        {"exportFormat", QAccessible::ComboBox, "Export format"},
        {"importData", QAccessible::Button, "Import Data…"},
    };
    for (const auto& [objectName, role, name] : named) {
        const auto node = accessibleNamed(window, objectName);
        EXPECT_EQ(node.role, role) << objectName;
        EXPECT_EQ(node.name, name) << objectName;
    }
    EXPECT_EQ(accessibleNamed(window, "openDelay").value.toDouble(), delegate->coordinator().openDelay());
    EXPECT_FALSE(accessibleNamed(window, "shortcutRecorder").description.isEmpty()) << "the keys alone say little";
    EXPECT_EQ(accessibleNamed(window, "openOnHover").state.checked, delegate->coordinator().openOnHover());

    // Tab walks the controls top to bottom, left to right, and comes round.
    QStringList order;
    QQuickItem* root = window->rootObject();
    const auto ringShown = [](QQuickItem* item) {
        return findItem(item, [](QQuickItem* child) {
                   return child->property("shown").toBool() && child->isVisible();
               }) != nullptr;
    };
    // Ten controls take eleven Tab presses, so the last press must wrap round to the first
    // control.
    for (size_t i = 0; i <= std::size(named); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        order << focused->objectName();
        // The focus ring is checked only on check boxes and sliders.
        if (focused->inherits("QQuickCheckBox") || focused->inherits("QQuickSlider"))
            EXPECT_TRUE(ringShown(focused)) << "no focus ring on " << focused->objectName().toStdString();
    }
    QStringList expected;
    for (const auto& control : named)
        expected << control.objectName;
    expected << named[0].objectName;
    EXPECT_EQ(order, expected);
    // After the wrap, focus is on `openOnHover`, so `launchAtLogin` must no longer show a ring.
    EXPECT_FALSE(ringShown(findItem(root, "launchAtLogin"))) << "the ring goes with the focus";

    // Space and Enter both toggle a check box.
    QQuickItem* login = findItem(root, "launchAtLogin");
    login->forceActiveFocus(Qt::TabFocusReason);
    // Space turns it on, Return turns it off, and keypad Enter turns it on again. The accessible
    // checked state must follow each change.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(loginItem.enabled);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(loginItem.enabled);
    EXPECT_FALSE(accessibleNamed(window, "launchAtLogin").state.checked);
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(loginItem.enabled);
    EXPECT_TRUE(accessibleNamed(window, "launchAtLogin").state.checked);

    // Enter starts recording a shortcut, and the name follows what it shows.
    QQuickItem* recorder = findItem(root, "shortcutRecorder");
    recorder->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(recorder->property("recording").toBool());
    EXPECT_EQ(accessibleNamed(window, "shortcutRecorder").name, "Panel shortcut: Press the keys…");
    // Escape while recording only stops the recording; the window stays open.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(recorder->property("recording").toBool());
    EXPECT_TRUE(window->isVisible());
}

// Trays that never report a left click still open the panel: from the
// menu's first item, with the keyboard as from the icon.
TEST_F(AppDelegateTest, AlwaysUseEnglishTurnsTheOpenViewsEnglishAtOnce)
{
    vantrel::Translations translations;
    // German translations are installed first so the English switch has something to override.
    ASSERT_EQ(translations.install(QLocale(QLocale::German, QLocale::Germany), false), "de");
    const QString german = QCoreApplication::translate("NotchTab", "Clipboard");
    // If "Clipboard" had no German translation, the test could not tell the languages apart.
    ASSERT_NE(german, "Clipboard");
    delegate.reset();
    // The delegate is relaunched with the translations passed in `Services`, so it can swap them
    // while running.
    delegate = std::make_unique<vantrel::AppDelegate>(
        *db,
        vantrel::AppDelegate::Services{defaults, clock, loginItem, pasteboard, notifier, sound, idle, workspace, {},
                                       nullptr, nullptr, &translations},
        vantrel::appFeatures());
    delegate->applicationDidFinishLaunching();
    delegate->coordinator().setOpen(true);
    const auto tabName = [&] {
        return vantrel::test::accessibleNamed(delegate->panel(), "tab-clipboard").name;
    };
    ASSERT_EVENTUALLY_EQ(tabName(), german);

    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* english = findItem(window->rootObject(), "alwaysEnglish");
    ASSERT_NE(english, nullptr);
    const QString germanName = vantrel::test::accessibleNamed(window, "alwaysEnglish").name;
    QMetaObject::invokeMethod(english, "toggle");
    // `toggle` changes the state, and emitting `toggled` then runs the handler the way a click
    // would.
    QMetaObject::invokeMethod(english, "toggled");
    // The open panel's tab name switches to English without a relaunch. The setting is stored for
    // the next start.
    EXPECT_EVENTUALLY_EQ(tabName(), "Clipboard");
    EXPECT_EQ(window->title(), "Vantrel Settings");
    EXPECT_EQ(vantrel::test::accessibleNamed(window, "alwaysEnglish").name, "Always use English");
    EXPECT_EQ(defaults.boolValue("alwaysEnglish"), true) << "kept for the next start";

    QMetaObject::invokeMethod(english, "toggle");
    QMetaObject::invokeMethod(english, "toggled");
    EXPECT_EVENTUALLY_EQ(tabName(), german);
    EXPECT_EQ(vantrel::test::accessibleNamed(window, "alwaysEnglish").name, germanName);
    // English is reinstalled so the tests that follow see untranslated strings.
    translations.install(QLocale(QLocale::English), true);
}

TEST_F(AppDelegateTest, TheTrayMenuOpensThePanelFirstAndTheIconHasATooltip)
{
    QSystemTrayIcon* tray = delegate->statusItem();
    EXPECT_EQ(tray->toolTip(), "Vantrel");
    QMenu* menu = tray->contextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* first = menu->actions().first();
    EXPECT_EQ(first->text(), "Open Vantrel");
    EXPECT_TRUE(first->isEnabled());
    // Triggering the first menu item must open the panel and give it the keyboard, as a click on
    // the icon does.
    first->trigger();
    EXPECT_TRUE(delegate->coordinator().isOpen());
    EXPECT_EVENTUALLY(delegate->panel()->isActive());
}

// Escape closes the settings window, except while a shortcut is being
// recorded, where it only stops the recording.
TEST_F(AppDelegateTest, EscapeClosesTheSettingsWindow)
{
    delegate->openSettings();
    QQuickView* window = delegate->settingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QQuickItem* recorder = findItem(window->rootObject(), "shortcutRecorder");
    ASSERT_NE(recorder, nullptr);
    // A click on the recorder starts recording. The first Escape only stops it.
    QTest::mouseClick(window, Qt::LeftButton, {}, recorder->mapToScene(QPointF(10, recorder->height() / 2)).toPoint());
    ASSERT_TRUE(recorder->property("recording").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(recorder->property("recording").toBool());
    EXPECT_TRUE(window->isVisible());

    // With nothing recording, Escape hides the window. `openSettings` then brings back the same
    // window.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    delegate->openSettings();
    EXPECT_TRUE(window->isVisible()) << "the same window comes back";
}

TEST_F(AppDelegateTest, ALeftClickOnTheTrayIconOpensAndClosesThePanel)
{
    vantrel::NotchCoordinator& c = delegate->coordinator();
    QSystemTrayIcon* tray = delegate->statusItem();
    // A Context activation belongs to the tray's menu and must leave the panel closed.
    Q_EMIT tray->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(c.isOpen()) << "the context menu is the tray's own business";

    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(delegate->panel()->geometry().size(), QSize(840, 385));
    // Five seconds with no pointer over the panel must not close a panel that was opened from the
    // tray.
    clock.advance(5s);
    EXPECT_TRUE(c.isOpen()) << "the pointer never came, so it stays";
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(c.isOpen());

    // Opened from the tray it has the keyboard, so Escape closes it.
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    ASSERT_EVENTUALLY(delegate->panel()->isActive());
    // Opened from the tray, the panel has the keyboard, so Escape sent to it closes it.
    QTest::keyClick(delegate->panel(), Qt::Key_Escape);
    EXPECT_FALSE(c.isOpen());
    EXPECT_EVENTUALLY(!delegate->panel()->isActive());
}

TEST_F(AppDelegateTest, QuittingSavesTheNoteThatIsStillWaiting)
{
    delegate->coordinator().setOpen(true);
    auto* store = delegate->coordinator().activeTab()->store();
    store->setProperty("text", "unsaved thought");
    // After only 100 ms the edit is still waiting to be saved. Terminating must write it anyway.
    clock.advance(100ms);
    delegate->applicationWillTerminate();
    EXPECT_EQ(db->queue().execAndGet("SELECT body FROM scratchpad").getString(), "unsaved thought");
}

TEST_F(AppDelegateTest, ScreenTimeIsTimedFromLaunchToQuitAndStopsWhileLocked)
{
    // The frontmost application is set before the relaunch, so timing starts with gedit at launch.
    workspace.frontmost = vantrel::RunningApplication{"org.gnome.gedit", "Text Editor", false};
    launch(vantrel::appFeatures());
    clock.advance(40s);
    delegate->session().setLocked(true);
    clock.advance(300s);
    delegate->session().setLocked(false);
    clock.advance(12s);
    delegate->applicationWillTerminate();

    std::vector<std::pair<std::string, int>> rows;
    SQLite::Statement q(db->queue(), "SELECT bundleID, seconds FROM appUsage ORDER BY id");
    while (q.executeStep())
        rows.emplace_back(q.getColumn(0).getString(), q.getColumn(1).getInt());
    // 40 s before the lock and 12 s after it give two rows. The 300 s spent locked are not
    // counted.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"org.gnome.gedit", 40}, {"org.gnome.gedit", 12}}));
}

TEST_F(AppDelegateTest, ABreathingSessionHoldsThePanelOpen)
{
    launch(vantrel::appFeatures());
    auto* breathe = qobject_cast<vantrel::BreatheEngine*>(delegate->store("breathe"));
    ASSERT_NE(breathe, nullptr);
    delegate->coordinator().setOpen(true);
    breathe->start();
    // While the breathing session runs, the panel is held open and active, so Space and Escape
    // reach the session. Finishing releases the hold.
    EXPECT_TRUE(delegate->coordinator().holdOpen());
    EXPECT_EVENTUALLY(delegate->panel()->isActive()) << "Space and Escape reach the session";
    breathe->finish();
    EXPECT_FALSE(delegate->coordinator().holdOpen());
}

TEST_F(AppDelegateTest, AFeatureAddsItsButtonsGetsItsAnswersAndShowsItsStatusBesideTheTray)
{
    auto features = vantrel::appFeatures();
    // The tab count is taken from the shipped features before Tally is added, because Tally must
    // add no tab.
    const auto expectedTabs =
        std::count_if(features.begin(), features.end(), [](const auto& f) { return f->hasView(); });
    auto* tally = new Tally;
    features.emplace_back(tally);
    launch(std::move(features));

    QStringList categories;
    for (const auto& category : notifier.categories)
        categories << category.id;
    QStringList expected;
    for (const auto& feature : vantrel::appFeatures())
        for (const auto& category : feature->notificationCategories())
            expected << category.id;
    // Every feature's categories are kept, in feature-list order, with Tally's appended last.
    EXPECT_EQ(categories, expected + QStringList{"TALLY"}) << "added to one another, none replaced";
    EXPECT_NE(delegate->store("tally"), nullptr);
    EXPECT_EQ(delegate->coordinator().tabs().size(), expectedTabs) << "no view, no tab";

    Q_EMIT notifier.answered({"t", "TALLY_ADD", {}, "TALLY"});
    Q_EMIT notifier.answered({"h", "HYDRATION_LOG", {}, "HYDRATION"});
    // Two answers are sent, one to each category. Tally must receive only the one from its own
    // "TALLY" category.
    ASSERT_EQ(tally->answers.size(), 1) << "each answer goes to the feature that owns its category";
    EXPECT_EQ(tally->answers[0].actionId, "TALLY_ADD");

    EXPECT_EQ(delegate->statusItem()->toolTip(), "Vantrel");
    tally->setStatus("Writing: 0:42");
    // A status adds a second line to the tooltip under "Vantrel", and an empty status removes it
    // again.
    EXPECT_EQ(delegate->statusItem()->toolTip(), "Vantrel\nWriting: 0:42");
    tally->setStatus({});
    EXPECT_EQ(delegate->statusItem()->toolTip(), "Vantrel");
}

TEST_F(AppDelegateTest, TheUpdateItemAndThePillSayPlainlyThatThisBuildHasNoUpdates)
{
    const QList<QAction*> items = delegate->statusItem()->contextMenu()->actions();
    // After "Open Vantrel" and the version.
    ASSERT_GE(items.size(), 6);
    // The menu layout these indices depend on: 0 is "Open Vantrel", 1 is the version, 3 a
    // separator, 4 the update item and 5 the settings item.
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), "Check for Updates…");
    EXPECT_EQ(items[5]->text(), "Settings…");
    EXPECT_FALSE(delegate->updater().isSetUp());
    // The first launch marks itself and schedules no check.
    EXPECT_EQ(defaults.boolValue("hasLaunchedBefore"), true);

    // The dialog currently shown, as a message box, or null when none is shown.
    const auto shownBox = [this] { return qobject_cast<QMessageBox*>(delegate->updateDialogs().current()); };
    items[4]->trigger();
    ASSERT_TRUE(shownBox());
    EXPECT_EQ(shownBox()->text(), "Updates are not set up for this build of Vantrel.");
    shownBox()->close();
    // Closing the box must clear the current dialog, so the next request can show a new one.
    EXPECT_EVENTUALLY(!shownBox());

    // The install request from the pill must give the same plain message as the menu item.
    delegate->coordinator().requestInstallUpdate();
    ASSERT_TRUE(shownBox());
    EXPECT_EQ(shownBox()->text(), "Updates are not set up for this build of Vantrel.");
}

} // namespace
