#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace vantrel {

class NotchCoordinator;

// Keys for the whole application, before the focused control sees them:
// the editing shortcuts go to the focused text control, the menu's
// shortcuts work from any of our windows, and Escape closes the open panel
// unless the showing tab's key handler takes it first. In the open panel,
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down/Up and Alt+1…9 change tabs.
class KeyRouter : public QObject {
public:
    using FocusObject = std::function<QObject*()>;

    explicit KeyRouter(NotchCoordinator& coordinator, FocusObject focusObject = {}, QObject* parent = nullptr);

    // True when the key was used and must not be delivered further.
    bool route(const QKeyEvent& event);

    std::function<void()> openSettings;
    std::function<void()> quit;
    // After a tab change from the keyboard: the keyboard goes into the tab.
    std::function<void()> focusTab;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sendEditAction(const QKeyEvent& event);
    bool changeTab(const QKeyEvent& event);

    NotchCoordinator& coordinator_;
    FocusObject focusObject_;
};

} // namespace vantrel
