#pragma once

#include <QObject>

namespace vantrel {

// Tells when the screen is locked and unlocked: logind's Lock and Unlock
// for this session on the system bus, and the screen savers' ActiveChanged
// (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver) on the session bus.
// A source the machine does not have is logged once and simply absent.
class LockMonitor : public QObject {
    Q_OBJECT

public:
    explicit LockMonitor(QObject* parent = nullptr);

Q_SIGNALS:
    void lockedChanged(bool locked);

private Q_SLOTS:
    void sessionLocked();
    void sessionUnlocked();
    void screenSaverActiveChanged(bool active);

private:
    void watchLogind();
    void watchScreenSaver(const QString& service, const QStringList& paths);
};

} // namespace vantrel
