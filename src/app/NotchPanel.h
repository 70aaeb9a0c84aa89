#pragma once

#include <QQuickView>

namespace vantrel {

class NotchCoordinator;

// The borderless window over the notch: the notch's size while closed,
// 840 × 385 while open. It stays above other windows on every workspace,
// out of the task bar, and takes keyboard focus only when a text control in
// it is clicked.
class NotchPanel : public QQuickView {
    Q_OBJECT

public:
    NotchPanel(NotchCoordinator& coordinator, QQmlEngine& engine);

    // The only way the frame changes.
    void applyFrame(const QRect& frame);
    // Shows the panel without taking focus from the frontmost application.
    void orderFront();

protected:
    bool event(QEvent* event) override;

private:
    void setUpX11Window();
    bool isTextControlAt(const QPointF& point) const;
    void takeKeyboardFocus();
};

} // namespace vantrel
