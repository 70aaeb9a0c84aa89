/*
 * Grabs one key combination on the X root window so the server delivers it whichever window has
 * focus, and turns a matching press into the activated signal. setKeys drops any earlier grab,
 * maps the sequence's keysym to keycodes, and grabs every keycode once per combination of the lock
 * modifier bits. It keeps the grabbed keycodes, modifiers and lock mask so that ungrab can release
 * exactly those and nativeEventFilter can recognise the events. If the server refuses any single
 * variant, the whole shortcut becomes Taken and the variants already granted are released. Without
 * an application X connection the filter is never installed and setKeys reports Unsupported.
 */
#include "platform/x11/X11GlobalShortcut.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>

#include <utility>

namespace vantrel {

namespace {

constexpr quint32 numLockKeysym = 0xff7f;

// Alt becomes Mod1 and Meta becomes Mod4, so Ctrl+Alt gives CONTROL|MOD_1; any other Qt modifier
// adds no bit.
uint16_t xModifiers(Qt::KeyboardModifiers modifiers)
{
    uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

X11GlobalShortcut::X11GlobalShortcut(QObject* parent) : GlobalShortcut(parent), x11_(X11Connection::application())
{
    // The filter is installed only when a connection exists, which is why the destructor returns
    // early without one.
    if (x11_)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalShortcut::~X11GlobalShortcut()
{
    if (!x11_)
        return;
    ungrab();
    // The application object may already be destroyed at this point, so it is checked before the
    // filter is removed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11GlobalShortcut::setKeys(const QKeySequence& keys)
{
    // Dropping the old grab first makes every call a replacement, including calls that end in Off,
    // Unsupported or Refused.
    ungrab();
    if (keys.isEmpty()) {
        setState(State::Off);
        return;
    }
    if (!x11_) {
        setState(State::Unsupported);
        return;
    }
    const KeyChord chord = KeyChord::of(keys);
    // A chord without a keysym gives no keycodes, so it ends as Refused below.
    const QList<xcb_keycode_t> keycodes = chord.keysym ? keycodesFor(chord.keysym) : QList<xcb_keycode_t>{};
    const QString text = keys.toString(QKeySequence::PortableText);
    if (keycodes.isEmpty()) {
        SystemLog::write(QStringLiteral("Global shortcut ") + text + QStringLiteral(" has no key on this keyboard"));
        setState(State::Refused);
        return;
    }

    xcb_connection_t* c = x11_.get();
    const uint16_t modifiers = xModifiers(chord.modifiers);
    const uint16_t locks = lockMasks();
    // Every combination of the lock bits: 0, Caps, Num, Caps+Num.
    QList<uint16_t> variants{0};
    // Each set bit doubles the list. For locks 0x02|0x10 the list goes 0, then 0, 0x02, then 0,
    // 0x02, 0x10, 0x12.
    for (uint16_t bit = 1; bit; bit <<= 1)
        if (locks & bit)
            for (qsizetype i = 0, n = variants.size(); i < n; ++i)
                variants << uint16_t(variants[i] | bit);
    QList<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t keycode : keycodes)
        for (uint16_t variant : variants)
            // Not owner_events: the press comes to the root window even when
            // the panel has the keyboard, so that it can close it again.
            cookies << xcb_grab_key_checked(c, 0, x11_.root(), modifiers | variant, keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC);
    // Every cookie is checked before deciding, so each error reply is freed. xcb_request_check
    // also flushes the queued grabs.
    bool taken = false;
    for (const xcb_void_cookie_t& cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            taken = true;
            std::free(error);
        }
    }
    // These are stored even when the grab was taken, because the ungrab below needs them to know
    // what to release.
    keycodes_ = keycodes;
    modifiers_ = modifiers;
    locks_ = locks;
    if (taken) {
        // Half a combination is no use: give back what was granted.
        ungrab();
        SystemLog::write(QStringLiteral("Global shortcut ") + text
                         + QStringLiteral(" is taken by another program"));
        setState(State::Taken);
        return;
    }
    setState(State::Active);
}

void X11GlobalShortcut::ungrab()
{
    if (!x11_ || keycodes_.isEmpty())
        return;
    xcb_connection_t* c = x11_.get();
    // Counting from 0 to locks_ and keeping only the subsets of locks_ yields the same variants
    // setKeys grabbed; for locks_ 0x12 that is 0, 0x02, 0x10 and 0x12.
    for (xcb_keycode_t keycode : std::as_const(keycodes_))
        for (uint16_t variant = 0; variant <= locks_; ++variant)
            if ((variant & ~locks_) == 0)
                xcb_ungrab_key(c, keycode, x11_.root(), modifiers_ | variant);
    xcb_flush(c);
    // With the list empty, a second ungrab does nothing and the filter stops matching.
    keycodes_.clear();
}

bool X11GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || keycodes_.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, so masking it lets such key events match
    // too.
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (key->event != x11_.root() || !keycodes_.contains(key->detail))
        return false;
    // Mouse buttons and the lock keys do not make it another combination.
    if ((key->state & 0xff & ~locks_) != modifiers_)
        return false;
    // Both press and release are swallowed, but only the press emits activated.
    if (type == XCB_KEY_PRESS) {
        // After the event has been handled: the panel then talks to the X
        // server itself.
        QMetaObject::invokeMethod(this, &GlobalShortcut::activated, Qt::QueuedConnection);
    }
    return true; // ours, not for any window of the application
}

// Fetches the whole keyboard mapping and scans the first column, then the second only if the first
// found nothing. The result is empty if the reply fails.
QList<xcb_keycode_t> X11GlobalShortcut::keycodesFor(quint32 keysym) const
{
    xcb_connection_t* c = x11_.get();
    const xcb_setup_t* setup = xcb_get_setup(c);
    // For min_keycode 8 and max_keycode 255 this gives 248 keycodes, all requested at once.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    QList<xcb_keycode_t> found;
    if (!reply)
        return found;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKeycode = reply->keysyms_per_keycode;
    // The unshifted level names the key; a keysym only reached with Shift
    // would need Shift in the combination too.
    for (int column : {0, 1}) {
        if (column >= perKeycode)
            break;
        for (int i = 0; i < count; ++i)
            if (keysyms[i * perKeycode + column] == keysym)
                found << xcb_keycode_t(setup->min_keycode + i);
        if (!found.isEmpty())
            break;
    }
    std::free(reply);
    return found;
}

// Caps Lock is always counted as the Lock bit. Num Lock's bit is found by looking up which
// modifier rows hold its keycodes.
uint16_t X11GlobalShortcut::lockMasks() const
{
    uint16_t masks = XCB_MOD_MASK_LOCK;
    const QList<xcb_keycode_t> numLock = keycodesFor(numLockKeysym);
    xcb_connection_t* c = x11_.get();
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!reply)
        return masks | XCB_MOD_MASK_2;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // The eight rows run Shift, Lock, Control, Mod1 to Mod5, so the row index is the bit position;
    // a Num Lock keycode in row 4 adds 1<<4, which is Mod2.
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (numLock.contains(keycodes[modifier * perModifier + i]))
                masks |= uint16_t(1u << modifier);
    std::free(reply);
    return masks;
}

} // namespace vantrel
