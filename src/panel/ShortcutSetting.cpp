/*
 * Keeps the panel's global shortcut. It loads the keys from the preferences, falling back to
 * Ctrl+Alt+Space, hands them to GlobalShortcut and turns that object's state into a status line.
 * While recording, the desktop is given no keys, so a pressed combination reaches record().
 * setKeys stores every call but registers with the desktop only outside recording.
 * GlobalShortcut's stateChanged is relayed as statusChanged.
 */
#include "panel/ShortcutSetting.h"

#include "platform/Defaults.h"
#include "platform/GlobalShortcut.h"

#include <utility>

namespace vantrel {

ShortcutSetting::ShortcutSetting(Defaults& defaults, GlobalShortcut& shortcut, QObject* parent)
    : QObject(parent), defaults_(defaults), shortcut_(shortcut)
{
    const std::optional<QString> stored = defaults_.stringValue(key);
    // Any stored value wins over defaultKeys, including the one clear() writes. The default
    // applies only when the key is absent.
    keys_ = stored ? QKeySequence::fromString(*stored, QKeySequence::PortableText) : defaultKeys;
    connect(&shortcut_, &GlobalShortcut::stateChanged, this, &ShortcutSetting::statusChanged);
    shortcut_.setKeys(keys_);
}

void ShortcutSetting::setKeys(const QKeySequence& keys)
{
    // Written before the equality check, so the preference is stored even when the keys match the
    // current ones.
    defaults_.setValue(key, keys.toString(QKeySequence::PortableText));
    if (keys == keys_)
        return;
    keys_ = keys;
    Q_EMIT keysChanged();
    // While recording, the desktop holds no keys. setRecording(false) registers keys_ afterwards,
    // so the new keys take effect when recording ends.
    if (!recording_)
        shortcut_.setKeys(keys_);
    Q_EMIT statusChanged(); // also when the state reads the same for the new keys
}

void ShortcutSetting::setRecording(bool on)
{
    // std::exchange returns the old value, so a call with the current state does nothing and emits
    // nothing.
    if (std::exchange(recording_, on) == on)
        return;
    shortcut_.setKeys(on ? QKeySequence() : keys_);
    Q_EMIT recordingChanged();
    Q_EMIT statusChanged();
}

bool ShortcutSetting::record(int key, int modifiers)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        break;
    }
    const auto held = Qt::KeyboardModifiers::fromInt(modifiers)
                      & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    // Without Ctrl, Alt or Super the key would be lost to every other
    // program's typing; function keys are spare enough on their own.
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Shift+A is refused because Shift alone does not count, while Ctrl+Shift+A and a plain F5 are
    // accepted.
    if (!functionKey && !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    setKeys(QKeySequence(QKeyCombination(held, Qt::Key(key))));
    return true;
}

QString ShortcutSetting::status() const
{
    if (recording_)
        return tr("Press the keys; Escape cancels, Backspace clears.");
    switch (shortcut_.state()) {
    case GlobalShortcut::State::Off:
        return tr("No shortcut: the panel opens from the tray icon or when the pointer rests on it.");
    case GlobalShortcut::State::Waiting:
        return tr("Waiting for the desktop to accept it…");
    case GlobalShortcut::State::Active:
        return tr("Opens and closes the panel from any application.");
    case GlobalShortcut::State::Taken:
        return tr("Another program already uses this shortcut: choose another.");
    case GlobalShortcut::State::Refused:
        return tr("The desktop did not accept this shortcut: choose another.");
    case GlobalShortcut::State::Unsupported:
        //: "vantrel toggle" is a command to type as it is: keep it untranslated
        return tr("This desktop does not let applications have a shortcut: add one in its keyboard "
                  "settings that runs “vantrel toggle”.");
    }
    return {};
}

} // namespace vantrel
