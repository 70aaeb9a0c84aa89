#pragma once

#include "platform/x11/X11Connection.h"

#include <QQuickView>

#include <cstdint>
#include <optional>

namespace vantrel {

class NotchCoordinator;

// The borderless window over the notch: the notch's size while closed,
// 840 × 385 while open. It stays above other windows on every workspace,
// out of the task bar, and takes keyboard focus when it is clicked or opened
// on request, never when the pointer merely opens it; closing gives the
// keyboard back.
// It tells the coordinator when the pointer comes onto its shape and leaves.
class NotchPanel : public QQuickView {
    Q_OBJECT

public:
    NotchPanel(NotchCoordinator& coordinator, QQmlEngine& engine);

    // The only way the frame changes.
    void applyFrame(const QRect& frame);
    // Shows the panel without taking focus from the frontmost application.
    void orderFront();
    // Takes the keyboard, remembering which window had it; the panel gives
    // it back when it closes.
    void takeKeyboardFocus();
    // Makes the shown tab ready to type in: its view's focusForTyping() where
    // it has one, else its first control, with the focus ring showing.
    void focusShownTab();

protected:
    bool event(QEvent* event) override;

private:
    void setUpX11Window();
    static QQuickItem* findItem(QQuickItem* from, const QString& name);
    // This window has the keyboard now.
    bool hasKeyboard() const;
    void giveKeyboardBack();
    // The visible notch or sheet, in window coordinates.
    QRectF shapeRect() const;
    // Tells the coordinator when the pointer comes onto the shape or leaves it.
    void trackPointer(std::optional<QPointF> position);

    NotchCoordinator& coordinator_;
    std::optional<QPointF> pointer_; // in the window; none while outside it
    bool pointerInside_ = false;
    // X11 only: the connection, the atoms used, and the window that was
    // active before the panel took the keyboard.
    X11Connection x11_;
    uint32_t netActiveWindow_ = 0;
    uint32_t netSupportingWmCheck_ = 0;
    uint32_t previousActive_ = 0;
};

} // namespace vantrel
