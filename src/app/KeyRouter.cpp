/*
 * Filters key presses at the window level and hands each one out in a fixed order. The settings
 * and quit callbacks come first, then edit shortcuts sent to the focused object's slots. Only
 * while the coordinator reports the panel open does it try the shown tab's key handler, then tab
 * switching, then Escape to close. route returns true when delivery must stop.
 */
#include "app/KeyRouter.h"

#include "panel/NotchCoordinator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace vantrel {

// When no focus lookup is given, it falls back to the application's current focus object; another
// lookup can be passed in its place.
KeyRouter::KeyRouter(NotchCoordinator& coordinator, FocusObject focusObject, QObject* parent)
    : QObject(parent), coordinator_(coordinator),
      focusObject_(focusObject ? std::move(focusObject) : FocusObject([] { return QGuiApplication::focusObject(); }))
{
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches the window first and is then passed on to items or
    // widgets; route it once, at the window.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched))
        return route(static_cast<QKeyEvent&>(*event));
    return false;
}

bool KeyRouter::sendEditAction(const QKeyEvent& event)
{
    const auto mods = event.modifiers();
    // Control is required and Meta refuses the key, while Shift is allowed, so Ctrl+Shift+Z
    // reaches redo.
    if (!(mods & Qt::ControlModifier) || (mods & Qt::MetaModifier))
        return false;
    const char* action = nullptr;
    switch (event.key()) {
    case Qt::Key_V: action = "paste"; break;
    case Qt::Key_C: action = "copy"; break;
    case Qt::Key_X: action = "cut"; break;
    case Qt::Key_A: action = "selectAll"; break;
    case Qt::Key_Z: action = (mods & Qt::ShiftModifier) ? "redo" : "undo"; break;
    default: return false;
    }
    // Text fields and editors, in QML and in widgets, all have these slots.
    QObject* focus = focusObject_();
    // invokeMethod returns false when the focused object has no slot by that name, and the key is
    // then delivered as usual.
    return focus && QMetaObject::invokeMethod(focus, action);
}

bool KeyRouter::changeTab(const QKeyEvent& event)
{
    // The keypad flag is dropped so a keypad key matches its main-keyboard twin; the other
    // comparisons are exact, so an extra modifier matches nothing.
    const auto mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    bool changed = false;
    if (mods == Qt::ControlModifier && (key == Qt::Key_Tab || key == Qt::Key_PageDown)) {
        coordinator_.showNextTab(1);
        changed = true;
    } else if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_Backtab || key == Qt::Key_Tab))
               || (mods == Qt::ControlModifier && key == Qt::Key_PageUp)) {
        coordinator_.showNextTab(-1);
        changed = true;
    } else if (mods == Qt::AltModifier && key >= Qt::Key_1 && key <= Qt::Key_9) {
        // A number past the last tab is taken and does nothing.
        coordinator_.showTabAt(key - Qt::Key_1);
        changed = true;
    }
    if (changed && focusTab)
        focusTab();
    return changed;
}

bool KeyRouter::route(const QKeyEvent& event)
{
    const auto mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_Comma && openSettings) {
        openSettings();
        return true;
    }
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_Q && quit) {
        quit();
        return true;
    }
    if (sendEditAction(event))
        return true;
    // While the panel is closed, the keys below are not taken and reach the focused window.
    if (!coordinator_.isOpen())
        return false;
    if (coordinator_.keyHandler && coordinator_.keyHandler(event))
        return true;
    if (changeTab(event))
        return true;
    if (event.key() == Qt::Key_Escape) {
        coordinator_.setOpen(false);
        return true;
    }
    return false;
}

} // namespace vantrel
