#pragma once

#include "DatabaseFixture.h"
#include "app/NotchPanel.h"
#include "panel/NotchCoordinator.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

namespace vantrel::test {

// The real panel window over a real database, for view tests: make the
// stores in the fixture, then showPanel() with their tabs.
class PanelHarness : public DatabaseFixture {
protected:
    PanelHarness();
    // The window goes before the fixture's stores and tabs do.
    void TearDown() override;

    // Reduced motion, so sizes are final at once.
    void showPanel(QList<NotchTab*> tabs, const QString& activeTab = {});
    // Opens the panel and waits until the item named is there.
    void openAndWaitFor(const QString& name);

    // Items in the panel (see Items.h), by object name or by a test of their own.
    QQuickItem* find(const QString& name, QQuickItem* from = nullptr) const;
    QList<QQuickItem*> findVisible(const QString& name, QQuickItem* from = nullptr) const;
    // The first item, depth first, that matches.
    QQuickItem* findIf(const std::function<bool(QQuickItem*)>& match, QQuickItem* from = nullptr) const;
    // A left click at the item's centre.
    void click(QQuickItem* item);
    // Replaces a text field's contents by typing, clicking into it first.
    void typeInto(QQuickItem* field, const QString& text);
    // Waits until the window has drawn this many more frames, so that work
    // done between frames (hover delivery among it) has happened.
    void renderFrames(int count);
    // What a screen reader hears of the item with the keyboard.
    QString focusedName() const;
    // Presses `key` until the control of this name has the keyboard (at
    // once when it has it); false after `presses` presses.
    bool pressUntilFocused(const QString& name, Qt::Key key = Qt::Key_Tab, int presses = 60);
    // From where the panel puts the keyboard on opening, Tab until the
    // control of this name has it.
    bool tabTo(const QString& name);

    std::unique_ptr<NotchCoordinator> coordinator;
    QQmlEngine qml;
    std::unique_ptr<NotchPanel> panel;
};

} // namespace vantrel::test
