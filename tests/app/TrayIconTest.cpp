/*
 * Checks the tray icon wrapper: menu items and the left click emit request signals, the menu and
 * every item carry accessible names, and the tooltip is the app name plus any non-empty status
 * lines. Each case builds its own TrayIcon inside a SystemLog capture.
 */
#include "app/TrayIcon.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

// The tray icon on the display: its menu and click ask the shell, which
// answers them; its tooltip.
namespace {

// Finds an action by its exact visible text, or returns null so the caller's ASSERT_NE stops the
// case before triggering anything.
QAction* menuItem(const vantrel::TrayIcon& tray, const QString& text)
{
    for (QAction* action : tray.menu().actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(TrayIconTest, ItsMenuAndClickAskTheShellForWhatTheySay)
{
    vantrel::SystemLog::Capture log;
    vantrel::TrayIcon tray;
    QSignalSpy open(&tray, &vantrel::TrayIcon::openPanelRequested);
    QSignalSpy toggle(&tray, &vantrel::TrayIcon::togglePanelRequested);
    QSignalSpy settings(&tray, &vantrel::TrayIcon::settingsRequested);
    QSignalSpy update(&tray, &vantrel::TrayIcon::checkForUpdatesRequested);

    const struct {
        QString item;
        QSignalSpy& spy;
    } items[] = {{"Open Vantrel", open}, {"Settings…", settings}, {"Check for Updates…", update}};
    for (const auto& [item, spy] : items) {
        QAction* action = menuItem(tray, item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
        EXPECT_EQ(spy.size(), 1) << item.toStdString();
    }
    // updateItem is the very action shown in the menu, so anything done to it through updateItem
    // changes that menu entry.
    EXPECT_EQ(tray.updateItem(), menuItem(tray, "Check for Updates…"));
    EXPECT_EQ(menuItem(tray, "Settings…")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(menuItem(tray, "Quit Vantrel")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(tray.item()->contextMenu(), &tray.menu());

    // Emitting the icon's activated signal directly drives its click handling without a shell:
    // Context must leave the toggle count at zero, Trigger must raise it to one.
    Q_EMIT tray.item()->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(toggle.size(), 0) << "the context menu opens, not the panel";
    Q_EMIT tray.item()->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(toggle.size(), 1);
    // open stays at one, from the menu item triggered earlier, so a left click toggles and does
    // not also open.
    EXPECT_EQ(open.size(), 1);
}

// A screen reader names the menu and reads each item's text, the
// disabled version line too.
TEST(TrayIconTest, EveryMenuItemIsNamedForAScreenReader)
{
    vantrel::SystemLog::Capture log;
    vantrel::TrayIcon tray;
    QAccessible::setActive(true);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&tray.menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "Vantrel");
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        // Separators are skipped here and among the actions below, so names and texts line up one
        // to one in menu order.
        if (item->role() == QAccessible::Separator)
            continue;
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        names << item->text(QAccessible::Name);
    }
    QStringList texts;
    for (const QAction* action : tray.menu().actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(names, texts);
    // An empty name would be an item a screen reader announces as nothing.
    EXPECT_FALSE(names.contains(QString())) << names.join(", ").toStdString();
}

TEST(TrayIconTest, TheTooltipNamesTheAppAndEachToolWithSomethingToSay)
{
    vantrel::SystemLog::Capture log;
    vantrel::TrayIcon tray;
    EXPECT_EQ(tray.item()->toolTip(), "Vantrel");
    // 400 characters is more than the tooltip keeps; only the shortening is checked, not where the
    // cut falls.
    const QString longLine(400, QLatin1Char('x'));
    tray.setStatusLines({"Focus 12:00", "", longLine});
    const QStringList lines = tray.item()->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 3) << "an empty line is left out";
    EXPECT_EQ(lines[0], "Vantrel");
    EXPECT_EQ(lines[1], "Focus 12:00");
    EXPECT_LT(lines[2].size(), longLine.size()) << "a long line is cut short";
    // An empty list brings the tooltip back to the bare app name.
    tray.setStatusLines({});
    EXPECT_EQ(tray.item()->toolTip(), "Vantrel");
}

} // namespace
