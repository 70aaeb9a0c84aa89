#pragma once

#include "platform/GlobalShortcut.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace vantrel {

// The desktop portal's global shortcuts (Wayland desktops): a session with
// the portal, one shortcut bound in it with the combination as the
// preferred trigger (the desktop may ask the user, or let them pick
// another), and the portal's Activated signal. Only signals from the
// portal's current owner count.
class PortalGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT

public:
    static constexpr const char* shortcutId = "toggle-panel";

    // The portal has the interface, version 1 or later.
    static bool offered(QDBusConnection bus);

    explicit PortalGlobalShortcut(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalGlobalShortcut() override;

    void setKeys(const QKeySequence& keys) override;
    QString mechanism() const override { return QStringLiteral("desktop portal"); }

private Q_SLOTS:
    void requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message);
    void shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                           const QVariantMap& options, const QDBusMessage& message);

private:
    enum class Step { None, CreatingSession, Binding };

    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
    void start();
    void createSession();
    void bind();
    void closeSession();
    // Sends a call whose answer comes as a Response on a request object.
    void request(const QString& method, const QVariantList& arguments, const QString& token, Step step);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QString owner_;
    QKeySequence keys_;
    QString session_;
    QString pendingRequest_; // the request object whose Response is awaited
    Step step_ = Step::None;
    int tokens_ = 0;
};

} // namespace vantrel
