#pragma once

#include "platform/GlobalShortcut.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace vantrel {

// KDE Plasma's global accelerators (org.kde.kglobalaccel), for a Plasma
// whose portal has no global shortcuts: the action is registered under
// Vantrel's component, given the combination, and its presses come as the
// component's globalShortcutPressed signal. Only the service's owner counts.
class KdeGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT

public:
    static constexpr const char* component = "org.vantrel.Vantrel";
    static constexpr const char* action = "toggle-panel";

    // The service is on the bus.
    static bool offered(QDBusConnection bus);

    explicit KdeGlobalShortcut(QDBusConnection bus, QObject* parent = nullptr);

    void setKeys(const QKeySequence& keys) override;
    QString mechanism() const override { return QStringLiteral("KDE global accelerators"); }

private Q_SLOTS:
    void pressed(const QString& componentUnique, const QString& actionUnique, qlonglong timestamp,
                 const QDBusMessage& message);

private:
    void apply();

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QString owner_;
    QKeySequence keys_;
    int generation_ = 0; // answers to an older combination are dropped
};

} // namespace vantrel
