#pragma once

#include "platform/DesktopSession.h"

#include <QDBusConnection>
#include <QKeySequence>
#include <QObject>
#include <QString>

namespace vantrel {

// A key combination that reaches Vantrel whichever application has the
// keyboard. One implementation per way a desktop offers it; users depend
// only on this.
class GlobalShortcut : public QObject {
    Q_OBJECT

public:
    enum class State {
        Off,         // no combination set
        Waiting,     // asked for, no answer yet
        Active,      // pressing it activates
        Taken,       // another program holds the combination
        Refused,     // the desktop (or the user in its dialog) said no
        Unsupported, // this desktop does not let programs have one
    };
    Q_ENUM(State)

    using QObject::QObject;

    // Replaces the combination; an empty one only gives the old one up.
    virtual void setKeys(const QKeySequence& keys) = 0;
    virtual State state() const { return state_; }
    // "X11 key grab", "desktop portal", … for the log.
    virtual QString mechanism() const = 0;

    // The way this session offers, chosen once at start; one log line says
    // which. Under Wayland the desktop portal where it has the interface,
    // KDE's global accelerators on Plasma otherwise.
    static GlobalShortcut* forSession(DesktopSession session, QObject* parent,
                                      QDBusConnection bus = QDBusConnection::sessionBus());

Q_SIGNALS:
    void activated();
    void stateChanged();

protected:
    // Tells only a change.
    void setState(State state);

private:
    State state_ = State::Off;
};

// Where a desktop gives programs no shortcut of their own.
class NoGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT

public:
    using GlobalShortcut::GlobalShortcut;
    void setKeys(const QKeySequence&) override {}
    State state() const override { return State::Unsupported; }
    QString mechanism() const override { return QStringLiteral("none"); }
};

// One key with its modifiers, as the X server and the desktops name it.
struct KeyChord {
    quint32 keysym = 0;        // X keysym of the key without modifiers; 0 when none is known
    QString keysymName;        // "space", "a", "F5" (xkbcommon's names)
    Qt::KeyboardModifiers modifiers;

    // The first chord of the sequence; keysym 0 for a key X has no plain keysym for.
    static KeyChord of(const QKeySequence& keys);
    // "CTRL+ALT+space", as the desktop portal takes a preferred trigger.
    QString portalTrigger() const;
};

} // namespace vantrel
