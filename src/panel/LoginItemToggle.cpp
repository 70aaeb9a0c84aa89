/*
 * Caches the login item's state for the settings switch.
 */
#include "panel/LoginItemToggle.h"

#include "platform/LoginItem.h"
#include "platform/SystemLog.h"

namespace vantrel {

LoginItemToggle::LoginItemToggle(LoginItem& item, QObject* parent)
    : QObject(parent), item_(item), launchAtLogin_(item.isEnabled())
{
}

void LoginItemToggle::refresh()
{
    const bool actual = item_.isEnabled();
    // exchange stores the real state and returns the cached one, so the signal fires only when the
    // two differ.
    if (std::exchange(launchAtLogin_, actual) != actual)
        Q_EMIT launchAtLoginChanged();
}

void LoginItemToggle::setLaunchAtLogin(bool on)
{
    if (launchAtLogin_ == on)
        return;
    // The switch moves before the login item does; if that throws, the call in the handler sets it
    // back to the real state and emits again.
    launchAtLogin_ = on;
    Q_EMIT launchAtLoginChanged();
    try {
        if (on)
            item_.enable();
        else
            item_.disable();
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Launch at login failed: ") + QString::fromUtf8(error.what()));
        // Through the setter, so the request matches the real state again.
        setLaunchAtLogin(item_.isEnabled());
    }
}

} // namespace vantrel
