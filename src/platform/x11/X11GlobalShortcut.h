#pragma once

#include "platform/GlobalShortcut.h"
#include "platform/x11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QList>

namespace vantrel {

// A passive key grab on the root window: the X server hands the
// combination to Vantrel whichever window has the keyboard. It is grabbed
// once for every state of Caps Lock and Num Lock, which would otherwise
// make the combination a different one.
class X11GlobalShortcut final : public GlobalShortcut, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11GlobalShortcut(QObject* parent = nullptr);
    ~X11GlobalShortcut() override;

    void setKeys(const QKeySequence& keys) override;
    QString mechanism() const override { return QStringLiteral("X11 key grab"); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ungrab();
    QList<xcb_keycode_t> keycodesFor(quint32 keysym) const;
    // The modifier bits that Caps Lock and Num Lock set.
    uint16_t lockMasks() const;

    X11Connection x11_;
    QList<xcb_keycode_t> keycodes_; // grabbed
    uint16_t modifiers_ = 0;
    uint16_t locks_ = 0;
};

} // namespace vantrel
