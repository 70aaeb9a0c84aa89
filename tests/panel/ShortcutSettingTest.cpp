/*
 * Checks ShortcutSetting and KeyChord. ShortcutSetting keeps the global shortcut's combination in
 * stored defaults under "globalShortcut" and hands it to a GlobalShortcut to hold. KeyChord names
 * a combination as a keysym and a portal trigger. FakeShortcut stands in for the desktop: it logs
 * every combination it is asked to hold and moves its state the way a simple desktop would, while
 * tests set other states to see the status text the setting derives. Each case builds fresh
 * defaults, a shortcut and a setting, because the setting hands its combination to the shortcut as
 * soon as it is made.
 */
#include "MemoryDefaults.h"
#include "panel/ShortcutSetting.h"
#include "platform/GlobalShortcut.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using vantrel::GlobalShortcut;
using vantrel::ShortcutSetting;

// Records what it is asked to hold; the test plays the desktop's answers.
class FakeShortcut final : public GlobalShortcut {
public:
    using GlobalShortcut::setState;

    void setKeys(const QKeySequence& keys) override
    {
        // Each combination is logged in portable text so tests compare plain strings. An empty one
        // turns the shortcut Off, and a non-empty one makes it Active only from Off, so a Taken or
        // Unsupported state set by a test survives a new combination.
        held << keys.toString(QKeySequence::PortableText);
        if (keys.isEmpty())
            setState(State::Off);
        else if (state() == State::Off)
            setState(State::Active);
    }
    QString mechanism() const override { return QStringLiteral("fake"); }

    QStringList held;
};

TEST(ShortcutSetting, StartsWithTheStoredCombinationOrCtrlAltSpace)
{
    struct Case {
        const char* name;
        QJsonValue stored;
        QString held;
    } cases[] = {
        {"never chosen", QJsonValue::Undefined, "Ctrl+Alt+Space"},
        {"chosen", "Meta+F9", "Meta+F9"},
        {"cleared", "", ""},
        {"wrong type", 42, "Ctrl+Alt+Space"},
    };
    for (const Case& c : cases) {
        vantrel::test::MemoryDefaults defaults;
        // Leaving the key absent stands for "never chosen", as distinct from a stored empty
        // string.
        if (!c.stored.isUndefined())
            defaults.values.insert("globalShortcut", c.stored);
        FakeShortcut shortcut;
        ShortcutSetting setting(defaults, shortcut);
        // Exactly one held entry shows the setting passed its combination once on construction. A
        // stored empty string holds nothing, and a value of the wrong type falls back to
        // Ctrl+Alt+Space.
        EXPECT_EQ(shortcut.held, QStringList{c.held}) << c.name;
        EXPECT_EQ(setting.keys().toString(QKeySequence::PortableText), c.held) << c.name;
    }
}

TEST(ShortcutSetting, RecordsOnlyCombinationsThatLeaveTypingAlone)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString recorded; // empty: refused
    } cases[] = {
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+K"},
        {Qt::Key_Space, Qt::MetaModifier, "Meta+Space"},
        {Qt::Key_F8, Qt::NoModifier, "F8"},
        {Qt::Key_K, Qt::NoModifier, ""},
        {Qt::Key_K, Qt::ShiftModifier, ""},
        {Qt::Key_Control, Qt::ControlModifier, ""},
        {Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier, ""},
        {Qt::Key_unknown, Qt::ControlModifier, ""},
    };
    // Accepted combinations carry Ctrl, Alt or Meta, or are a function key alone. A bare or
    // Shift-only letter, a modifier key by itself and an unknown key are refused. A refusal keeps
    // the default held and leaves no non-empty value stored.
    for (const Case& c : cases) {
        vantrel::test::MemoryDefaults defaults;
        FakeShortcut shortcut;
        ShortcutSetting setting(defaults, shortcut);
        const bool taken = setting.record(c.key, c.modifiers.toInt());
        EXPECT_EQ(taken, !c.recorded.isEmpty()) << c.recorded.toStdString() << " key " << c.key;
        const QString expected = c.recorded.isEmpty() ? "Ctrl+Alt+Space" : c.recorded;
        EXPECT_EQ(setting.keys().toString(QKeySequence::PortableText), expected);
        EXPECT_EQ(shortcut.held.last(), expected);
        EXPECT_EQ(defaults.values.value("globalShortcut").toString(), c.recorded.isEmpty() ? "" : expected);
    }
}

TEST(ShortcutSetting, LetsGoWhileRecordingAndSaysWhatBecameOfIt)
{
    vantrel::test::MemoryDefaults defaults;
    FakeShortcut shortcut;
    ShortcutSetting setting(defaults, shortcut);
    QSignalSpy status(&setting, &ShortcutSetting::statusChanged);
    EXPECT_EQ(setting.status(), "Opens and closes the panel from any application.");

    // The old combination must reach the recorder, not open the panel.
    setting.setRecording(true);
    // Starting to record hands the shortcut an empty combination, and the new one is held only
    // once recording stops.
    EXPECT_EQ(shortcut.held.last(), "");
    EXPECT_EQ(setting.status(), "Press the keys; Escape cancels, Backspace clears.");
    ASSERT_TRUE(setting.record(Qt::Key_T, (Qt::ControlModifier | Qt::AltModifier).toInt()));
    EXPECT_EQ(shortcut.held.last(), "") << "held again only when recording ends";
    setting.setRecording(false);
    EXPECT_EQ(shortcut.held.last(), "Ctrl+Alt+T");

    // The desktop's answers come back through setState, and the setting's status text follows them
    // with a statusChanged signal.
    shortcut.setState(GlobalShortcut::State::Taken);
    EXPECT_FALSE(status.isEmpty());
    EXPECT_EQ(setting.status(), "Another program already uses this shortcut: choose another.");
    shortcut.setState(GlobalShortcut::State::Unsupported);
    EXPECT_TRUE(setting.status().contains("“vantrel toggle”"));

    // Clearing stores an empty string instead of removing the key, which the start test reads as
    // cleared and not as never chosen.
    setting.clear();
    EXPECT_EQ(setting.keysText(), "");
    EXPECT_EQ(defaults.values.value("globalShortcut"), "") << "cleared stays cleared at the next start";
}

TEST(KeyChord, NamesTheKeyAsXAndThePortalDo)
{
    struct Case {
        QKeySequence keys;
        quint32 keysym;
        QString trigger;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space), 0x20, "CTRL+ALT+space"},
        {QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_K), 'k', "SHIFT+LOGO+k"},
        {QKeySequence(Qt::ALT | Qt::Key_5), '5', "ALT+5"},
        {QKeySequence(Qt::Key_F12), 0xffc9, "F12"},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 0xff56, "CTRL+Next"},
        {QKeySequence(Qt::CTRL | Qt::Key_Comma), ',', "CTRL+comma"},
        {QKeySequence(Qt::CTRL | Qt::Key_Eacute), 0, ""},
        {QKeySequence(), 0, ""},
    };
    // The trigger lists SHIFT before LOGO and uses the keysym's name for the key, such as space,
    // comma or Next. A key with no keysym, such as É, or an empty sequence gives 0 and an empty
    // trigger.
    for (const Case& c : cases) {
        const auto chord = vantrel::KeyChord::of(c.keys);
        EXPECT_EQ(chord.keysym, c.keysym) << c.keys.toString().toStdString();
        EXPECT_EQ(chord.portalTrigger(), c.trigger) << c.keys.toString().toStdString();
    }
}

} // namespace
