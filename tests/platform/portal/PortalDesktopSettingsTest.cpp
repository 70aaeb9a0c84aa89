/*
 * Checks PortalDesktopSettings reading reduce-motion and high-contrast from a FakeSettingsPortal
 * served on a PrivateBus. The fixture's read() builds a fresh bus, peer and portal with the given
 * namespaces, makes the settings object on a new connection and waits for its changed signal,
 * which every case given to it causes by turning a setting on. The cases cover the portal's
 * appearance keys, the desktops' own keys and a doubly wrapped value. Other tests show that normal
 * values or a missing portal leave both off, and that live SettingChanged signals count only when
 * sent from the connection that serves the portal.
 */
#include "Eventually.h"
#include "PrivateBus.h"
#include "platform/SystemLog.h"
#include "platform/portal/PortalDesktopSettings.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMutex>
#include <QSignalSpy>

// The desktop's motion and contrast choices from a settings portal of the
// test's own on a private bus, answering ReadAll as xdg-desktop-portal does
// and sending SettingChanged when the person changes one.
namespace {

using vantrel::PortalDesktopSettings;
using vantrel::test::PrivateBus;
using vantrel::test::ServingPeer;
using Namespaces = QMap<QString, QVariantMap>;

// Answers ReadAll from fixed namespaces; values_ is read under the mutex because calls may be
// served off the test thread.
class FakeSettingsPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(Namespaces values) : values_(std::move(values)) {}

public Q_SLOTS:
    // Only requested groups that it holds are returned; unknown groups are left out rather than
    // sent empty.
    Namespaces ReadAll(const QStringList& groups)
    {
        QMutexLocker lock(&mutex_);
        Namespaces asked;
        for (const QString& group : groups)
            if (values_.contains(group))
                asked.insert(group, values_.value(group));
        return asked;
    }

private:
    QMutex mutex_;
    Namespaces values_;
};

void settingChanged(QDBusConnection bus, const QString& group, const QString& key, const QVariant& value)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(PortalDesktopSettings::path, PortalDesktopSettings::interface, "SettingChanged");
    // The value goes out wrapped in a QDBusVariant so it travels as a D-Bus variant; the
    // connection passed in is the sender the monitor sees.
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    bus.send(signal);
}

class PortalDesktopSettingsTest : public testing::Test {
protected:
    // Registers the namespace map for D-Bus marshalling, needed before ReadAll replies can be
    // sent.
    void SetUp() override { qDBusRegisterMetaType<Namespaces>(); }
    // The portal on a bus of its own with these values, and the settings
    // read from it.
    std::unique_ptr<PortalDesktopSettings> read(const Namespaces& values)
    {
        bus = std::make_unique<PrivateBus>();
        EXPECT_TRUE(bus->running()) << "dbus-daemon did not start";
        peer = std::make_unique<ServingPeer>(*bus);
        EXPECT_TRUE(peer->serve(new FakeSettingsPortal(values), PortalDesktopSettings::path,
                                PortalDesktopSettings::service));
        auto settings = std::make_unique<PortalDesktopSettings>(bus->connect());
        QSignalSpy changed(settings.get(), &PortalDesktopSettings::changed);
        // On timeout the captured log is printed to show why no change came.
        EXPECT_TRUE(changed.wait(5000)) << log.lines().join('\n').toStdString();
        return settings;
    }

    vantrel::SystemLog::Capture log;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<ServingPeer> peer;
};

TEST_F(PortalDesktopSettingsTest, ThePortalsKeysAndTheDesktopsOwnAreRead)
{
    struct Case {
        const char* what;
        Namespaces values;
        bool reduceMotion;
        bool highContrast;
    };
    const QString appearance = "org.freedesktop.appearance";
    // Each case turns exactly one setting on: a contrast of 1 gives high contrast whatever the
    // color scheme, and an AnimationDurationFactor of 0.0 means reduced motion.
    const Case cases[] = {
        {"portal contrast", {{appearance, {{"contrast", 1u}, {"color-scheme", 1u}}}}, false, true},
        {"portal motion", {{appearance, {{"reduced-motion", 1u}}}}, true, false},
        {"GNOME animations off", {{"org.gnome.desktop.interface", {{"enable-animations", false}}}}, true, false},
        {"GNOME high contrast", {{"org.gnome.desktop.a11y.interface", {{"high-contrast", true}}}}, false, true},
        {"KDE no animation", {{"org.kde.kdeglobals.KDE", {{"AnimationDurationFactor", 0.0}}}}, true, false},
        // A value wrapped twice, as some portals send it.
        {"wrapped", {{appearance, {{"contrast", QVariant::fromValue(QDBusVariant(1u))}}}}, false, true},
    };
    for (const auto& c : cases) {
        auto settings = read(c.values);
        EXPECT_EQ(settings->reduceMotion(), c.reduceMotion) << c.what;
        EXPECT_EQ(settings->highContrast(), c.highContrast) << c.what;
        // The settings and the peer go before the next read() replaces the bus they use.
        settings.reset();
        peer.reset();
    }
}

TEST_F(PortalDesktopSettingsTest, NormalValuesAndNoPortalLeaveBothOff)
{
    const Namespaces normal = {{"org.freedesktop.appearance", {{"contrast", 0u}, {"reduced-motion", 0u}}},
                               {"org.gnome.desktop.interface", {{"enable-animations", true}}},
                               {"org.kde.kdeglobals.KDE", {{"AnimationDurationFactor", 1.0}}}};
    PrivateBus bus;
    ServingPeer peer(bus);
    ASSERT_TRUE(peer.serve(new FakeSettingsPortal(normal), PortalDesktopSettings::path, PortalDesktopSettings::service));
    PortalDesktopSettings settings(bus.connect());
    QSignalSpy changed(&settings, &PortalDesktopSettings::changed);
    // Normal values leave both off, so no change is signalled and the wait times out.
    EXPECT_FALSE(changed.wait(500));
    EXPECT_FALSE(settings.reduceMotion());
    EXPECT_FALSE(settings.highContrast());

    PrivateBus empty;
    // No portal on this bus: one log line and both settings stay off.
    PortalDesktopSettings without(empty.connect());
    EXPECT_EVENTUALLY(log.lines().filter("The desktop's motion and contrast settings are not available").size() == 1)
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(without.reduceMotion());
    EXPECT_FALSE(without.highContrast());
}

TEST_F(PortalDesktopSettingsTest, ChangesFollowLiveButOnlyFromThePortal)
{
    auto settings = read({{"org.gnome.desktop.a11y.interface", {{"high-contrast", true}}}});
    ASSERT_TRUE(settings->highContrast());
    QSignalSpy changed(settings.get(), &PortalDesktopSettings::changed);

    // Another program on the bus sending the same signal changes nothing.
    QDBusConnection stranger = bus->connect();
    // Had this been taken, reduced motion would stay on after animations are turned back on below,
    // which is what the last check catches.
    settingChanged(stranger, "org.freedesktop.appearance", "reduced-motion", 1u);

    settingChanged(peer->bus, "org.gnome.desktop.interface", "enable-animations", false);
    ASSERT_TRUE(changed.wait(5000)) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(settings->reduceMotion());
    settingChanged(peer->bus, "org.gnome.desktop.a11y.interface", "high-contrast", false);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(settings->highContrast());
    settingChanged(peer->bus, "org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(settings->reduceMotion()) << "the stranger's reduced-motion was taken";
    // A key of no interest is no change.
    settingChanged(peer->bus, "org.freedesktop.appearance", "color-scheme", 1u);
    // color-scheme is not followed, so no change comes within 300 ms.
    EXPECT_FALSE(changed.wait(300));
}

} // namespace

#include "PortalDesktopSettingsTest.moc"
