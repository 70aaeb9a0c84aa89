#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

class LoginItem;

// The settings window's "Launch at login" switch. A change registers or
// unregisters the login item; when that fails, the switch shows the real
// state again.
class LoginItemToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings window")
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)

public:
    explicit LoginItemToggle(LoginItem& item, QObject* parent = nullptr);

    bool launchAtLogin() const { return launchAtLogin_; }
    void setLaunchAtLogin(bool on);
    // Reads the real state again (when the window is shown).
    void refresh();

Q_SIGNALS:
    void launchAtLoginChanged();

private:
    LoginItem& item_;
    bool launchAtLogin_;
};

} // namespace vantrel
