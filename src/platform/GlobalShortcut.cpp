/*
 * Turns a Qt key sequence into the keysym, keysym name and modifiers that the shortcut mechanisms
 * use, and picks one GlobalShortcut implementation for the session. KeyChord::of builds a chord
 * from the sequence, and portalTrigger writes that chord as a trigger string. The subclasses
 * report progress through setState, which signals only on a real change. forSession tries the
 * mechanisms in a fixed order and falls back to NoGlobalShortcut, so callers always get an object.
 */
#include "platform/GlobalShortcut.h"

#include "platform/kde/KdeGlobalShortcut.h"
#include "platform/portal/PortalGlobalShortcut.h"
#include "platform/SystemLog.h"
#include "platform/x11/X11GlobalShortcut.h"

#include <utility>

namespace vantrel {

namespace {

// One table row: a Qt key code, the keysym used for it and the name portalTrigger writes.
struct NamedKey {
    int qtKey;
    quint32 keysym;
    const char* name;
};

// Keys whose X keysym is not their character.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Space, 0x0020, "space"},       {Qt::Key_Tab, 0xff09, "Tab"},
    {Qt::Key_Backspace, 0xff08, "BackSpace"}, {Qt::Key_Return, 0xff0d, "Return"},
    {Qt::Key_Enter, 0xff8d, "KP_Enter"},     {Qt::Key_Insert, 0xff63, "Insert"},
    {Qt::Key_Delete, 0xffff, "Delete"},      {Qt::Key_Pause, 0xff13, "Pause"},
    {Qt::Key_Print, 0xff61, "Print"},        {Qt::Key_Home, 0xff50, "Home"},
    {Qt::Key_End, 0xff57, "End"},            {Qt::Key_Left, 0xff51, "Left"},
    {Qt::Key_Up, 0xff52, "Up"},              {Qt::Key_Right, 0xff53, "Right"},
    {Qt::Key_Down, 0xff54, "Down"},          {Qt::Key_PageUp, 0xff55, "Prior"},
    {Qt::Key_PageDown, 0xff56, "Next"},      {Qt::Key_Comma, 0x002c, "comma"},
    {Qt::Key_Period, 0x002e, "period"},      {Qt::Key_Slash, 0x002f, "slash"},
    {Qt::Key_Semicolon, 0x003b, "semicolon"}, {Qt::Key_Minus, 0x002d, "minus"},
    {Qt::Key_Equal, 0x003d, "equal"},        {Qt::Key_BracketLeft, 0x005b, "bracketleft"},
    {Qt::Key_BracketRight, 0x005d, "bracketright"}, {Qt::Key_Backslash, 0x005c, "backslash"},
    {Qt::Key_Apostrophe, 0x0027, "apostrophe"}, {Qt::Key_QuoteLeft, 0x0060, "grave"},
};

} // namespace

KeyChord KeyChord::of(const QKeySequence& keys)
{
    KeyChord chord;
    // An empty sequence gives keysym 0, no name and no modifiers.
    if (keys.isEmpty())
        return chord;
    // Only the first combination counts, so Ctrl+K, Ctrl+C gives the chord of Ctrl+K.
    const QKeyCombination combination = keys[0];
    chord.modifiers = combination.keyboardModifiers();
    // The keypad flag is cleared, so a keypad key gets the same modifiers as its main-row twin.
    chord.modifiers.setFlag(Qt::KeypadModifier, false);
    const int key = combination.key();
    for (const NamedKey& named : namedKeys) {
        if (named.qtKey == key) {
            chord.keysym = named.keysym;
            chord.keysymName = QString::fromLatin1(named.name);
            return chord;
        }
    }
    // Letters always become lower-case keysyms, whatever the Shift state: Key_A gives 'a' and
    // Key_Z gives 'z'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        chord.keysym = quint32(key - Qt::Key_A + 'a');
        chord.keysymName = QChar(char16_t(chord.keysym));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt's digit codes are their ASCII characters, so each code is used as it is.
        chord.keysym = quint32(key);
        chord.keysymName = QChar(char16_t(key));
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        // Function keys take consecutive keysyms from this base, so F5 gives base + 4 and the name
        // "F5". Keys matched by no branch keep keysym 0 and an empty name.
        chord.keysym = quint32(0xffbe + (key - Qt::Key_F1));
        chord.keysymName = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    return chord;
}

QString KeyChord::portalTrigger() const
{
    // A chord without a name gives an empty trigger.
    if (keysymName.isEmpty())
        return {};
    QStringList parts;
    // Modifiers always come in the order CTRL, ALT, SHIFT, LOGO, so Ctrl+Shift+Space gives
    // "CTRL+SHIFT+space".
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << keysymName;
    return parts.join(QLatin1Char('+'));
}

void GlobalShortcut::setState(State state)
{
    // std::exchange stores the new state and returns the old one, so stateChanged fires only when
    // the two differ.
    if (std::exchange(state_, state) != state)
        Q_EMIT stateChanged();
}

GlobalShortcut* GlobalShortcut::forSession(DesktopSession session, QObject* parent, QDBusConnection bus)
{
    GlobalShortcut* shortcut = nullptr;
    // An X11 session always takes the X grab, even when a portal is on the bus. Elsewhere the
    // portal wins, and KDE's accelerators are tried only on Plasma.
    if (session == DesktopSession::X11)
        // Under XWayland a grab would only see keys meant for X11 windows.
        shortcut = new X11GlobalShortcut(parent);
    else if (PortalGlobalShortcut::offered(bus))
        shortcut = new PortalGlobalShortcut(bus, parent);
    else if (session == DesktopSession::Kde && KdeGlobalShortcut::offered(bus))
        shortcut = new KdeGlobalShortcut(bus, parent);
    if (shortcut) {
        SystemLog::write(QStringLiteral("Global shortcut: ") + shortcut->mechanism());
        return shortcut;
    }
    SystemLog::write(QStringLiteral("Global shortcut unavailable: ") + describe(session)
                     + QStringLiteral(" offers none; bind \"vantrel toggle\" in the desktop's keyboard settings"));
    // The fallback ignores keys and always reports Unsupported, so callers need no null check.
    return new NoGlobalShortcut(parent);
}

} // namespace vantrel
