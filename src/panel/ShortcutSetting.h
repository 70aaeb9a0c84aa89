#pragma once

#include <QKeySequence>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

class Defaults;
class GlobalShortcut;

// The key combination that opens and closes the panel from any
// application: kept in the preferences ("globalShortcut", Ctrl+Alt+Space
// until the user picks another or clears it), handed to the desktop's way
// of having one, and described in one line for the settings window.
class ShortcutSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    // "Ctrl+Alt+Space" as the user's keyboard names it; empty when none.
    Q_PROPERTY(QString keysText READ keysText NOTIFY keysChanged)
    // What becomes of it on this desktop, in one line.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // While the recorder listens the combination is let go, so that
    // pressing it again reaches the recorder rather than the panel.
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)

public:
    static inline const QString key = QStringLiteral("globalShortcut");
    static inline const QKeySequence defaultKeys{Qt::CTRL | Qt::ALT | Qt::Key_Space};

    ShortcutSetting(Defaults& defaults, GlobalShortcut& shortcut, QObject* parent = nullptr);

    QKeySequence keys() const { return keys_; }
    QString keysText() const { return keys_.toString(QKeySequence::NativeText); }
    QString status() const;

    void setKeys(const QKeySequence& keys);
    bool recording() const { return recording_; }
    void setRecording(bool on);
    // A key pressed in the recorder, with the modifiers held. False (and
    // nothing changes) for a lone modifier or a plain key that typing needs.
    Q_INVOKABLE bool record(int key, int modifiers);
    Q_INVOKABLE void clear() { setKeys({}); }

Q_SIGNALS:
    void keysChanged();
    void statusChanged();
    void recordingChanged();

private:
    Defaults& defaults_;
    GlobalShortcut& shortcut_;
    QKeySequence keys_;
    bool recording_ = false;
};

} // namespace vantrel
