#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QVariantMap>

namespace vantrel {

// The desktop's accessibility choices, from the settings portal: less
// motion and higher contrast, followed as the person changes them. The
// portal's own keys where it has them, GNOME's and KDE's otherwise. Read
// without waiting: until the answer comes (or without a portal) both are
// off.
class PortalDesktopSettings : public QObject {
    Q_OBJECT
public:
    explicit PortalDesktopSettings(QDBusConnection bus, QObject* parent = nullptr);

    bool reduceMotion() const { return reduceMotion_; }
    bool highContrast() const { return highContrast_; }

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

Q_SIGNALS:
    // Either choice changed.
    void changed();

private Q_SLOTS:
    // SettingChanged(namespace, key, value).
    void settingChanged(const QDBusMessage& message);

private:
    void readAll();
    void evaluate();

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    // The portal's unique name on the bus, from its last answer: changes are
    // taken from it alone.
    QString owner_;
    // "namespace key" → value, for the keys that matter here.
    QVariantMap values_;
    bool reduceMotion_ = false;
    bool highContrast_ = false;
};

} // namespace vantrel
