/*
 * Tests the XDG autostart login item against real files in temporary folders, and the panel toggle
 * against a scripted login item. The autostart item is built from an entry path and a program
 * path. enable() writes a desktop entry whose Exec line quotes the program, and disable() removes
 * that entry. isEnabled() reads the file back and treats a Hidden=true entry as off. The toggle
 * reads the item's state when it is constructed and asks the item to change on setLaunchAtLogin.
 * When the item throws, the toggle logs the message and returns to the item's real state.
 */
#include "panel/LoginItemToggle.h"
#include "platform/SystemLog.h"
#include "platform/xdg/XdgAutostartLoginItem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using vantrel::XdgAutostartLoginItem;

namespace {

// Returns an empty array when the file cannot be opened, so a missing entry compares unequal
// instead of failing inside the helper.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(XdgAutostartLoginItem, WritesAndRemovesTheAutostartEntry)
{
    QTemporaryDir dir;
    // The entry lies two folders deep inside a fresh temporary folder, so enable() has to create
    // the missing config/autostart folders itself.
    const QString path = dir.filePath("config/autostart/org.vantrel.Vantrel.desktop");
    // A program path with a space in it checks that the Exec line wraps the program in double
    // quotes.
    XdgAutostartLoginItem item(path, "/opt/My Apps/vantrel");
    EXPECT_FALSE(item.isEnabled());
    item.enable();
    EXPECT_TRUE(item.isEnabled());
    const QByteArray entry = read(path);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    // Matching a newline on both sides pins Exec as a whole line, not as a prefix of some other
    // key.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Apps/vantrel\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    item.disable();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(item.isEnabled());
    item.disable(); // nothing to remove is fine
}

TEST(XdgAutostartLoginItem, StandardPathFollowsXdgConfigHome)
{
    QTemporaryDir dir;
    // The old value is put back at the end so later tests in the same process see the environment
    // they started with; an unset variable comes back set but empty.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(XdgAutostartLoginItem::standardPath(), dir.path() + "/autostart/org.vantrel.Vantrel.desktop");
    qputenv("XDG_CONFIG_HOME", old);
}

TEST(XdgAutostartLoginItem, QuotesTheProgramSoItStaysOneArgument)
{
    // Each case pairs a program path with the Exec value expected. Inside the quotes, a double
    // quote, backquote, dollar sign or backslash is escaped by a backslash that is itself written
    // doubled, so a backslash becomes four. A percent sign is doubled so it is not read as a field
    // code.
    struct Case {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/vantrel", R"("/usr/bin/vantrel")"},
        {"/home/a b/vantrel", R"("/home/a b/vantrel")"},
        {R"(/x/$(rm -rf ~)/v)", R"("/x/\\$(rm -rf ~)/v")"},
        {R"(/x/"q"/v)", R"("/x/\\"q\\"/v")"},
        {"/x/`id`/v", R"("/x/\\`id\\`/v")"},
        {R"(/x\y)", R"("/x\\\\y")"},
        {"/x/100%/v", R"("/x/100%%/v")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::quoteExecArgument(c.path), c.exec) << c.path;
}

// Hidden=true in an otherwise valid entry means the entry was switched off, so the item reports
// disabled even though the file exists.
TEST(XdgAutostartLoginItem, AnEntryHiddenByTheUserIsNotEnabled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("org.vantrel.Vantrel.desktop");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nExec=vantrel\nHidden=true\n");
    f.close();
    EXPECT_FALSE(XdgAutostartLoginItem(path, "vantrel").isEnabled());
}

// Scripted login item: it counts every enable and disable call and, while fail is set, throws from
// enable() before changing any state.
class FailingLoginItem : public vantrel::LoginItem {
public:
    bool isEnabled() const override { return enabled; }
    void enable() override
    {
        ++requests;
        if (fail)
            throw std::runtime_error("permission denied");
        enabled = true;
    }
    void disable() override
    {
        ++requests;
        enabled = false;
    }
    bool enabled = false;
    bool fail = false;
    // Counts enable and disable calls alike, so any call the toggle makes to recover is counted
    // here.
    int requests = 0;
};

TEST(LoginItemToggle, StartsFromTheRealStateAndSpringsBackWhenARequestFails)
{
    FailingLoginItem item;
    item.enabled = true;
    // A toggle made while the item is already enabled starts on, which shows it reads the item
    // instead of defaulting to off.
    vantrel::LoginItemToggle already(item);
    EXPECT_TRUE(already.launchAtLogin());

    item.enabled = false;
    item.fail = true;
    vantrel::LoginItemToggle toggle(item);
    QSignalSpy changed(&toggle, &vantrel::LoginItemToggle::launchAtLoginChanged);
    vantrel::SystemLog::Capture log;
    toggle.setLaunchAtLogin(true);
    EXPECT_FALSE(toggle.launchAtLogin());
    // Two change signals: one as the toggle turns on and one as it returns to off after the
    // failure.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(log.lines(), QStringList{"Launch at login failed: permission denied"});
    EXPECT_EQ(item.requests, 2) << "the request matching the real state is issued once more";

    // With the failure cleared, the same request succeeds, so a failed attempt leaves nothing
    // stuck in the toggle.
    item.fail = false;
    toggle.setLaunchAtLogin(true);
    EXPECT_TRUE(item.enabled);
    EXPECT_TRUE(toggle.launchAtLogin());
}

TEST(LoginItemToggle, ARealFailureIsLogged)
{
    QTemporaryDir dir;
    // A plain file named autostart makes creating the entry's folder fail, which gives a real
    // filesystem error instead of a scripted one.
    QFile blocker(dir.filePath("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    XdgAutostartLoginItem item(dir.filePath("autostart/org.vantrel.Vantrel.desktop"), "vantrel");
    vantrel::LoginItemToggle toggle(item);
    vantrel::SystemLog::Capture log;
    toggle.setLaunchAtLogin(true);
    EXPECT_FALSE(toggle.launchAtLogin());
    ASSERT_FALSE(log.lines().isEmpty());
    // Only the prefix is checked because the rest of the text comes from the failing filesystem
    // call.
    EXPECT_TRUE(log.lines()[0].startsWith("Launch at login failed: "));
}

} // namespace
