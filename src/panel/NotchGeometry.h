#pragma once

#include "platform/DesktopSession.h"

#include <QRectF>
#include <QString>

#include <optional>

class QScreen;

namespace vantrel {

// What the geometry needs to know of a screen, in global logical pixels
// (origin at the top left, y growing downwards, as Qt measures screens).
struct ScreenDescription {
    QString name;
    QRectF frame;
    // The unobscured parts of the top edge left and right of a camera housing.
    std::optional<QRectF> auxiliaryTopLeftArea;
    std::optional<QRectF> auxiliaryTopRightArea;
    double topSafeAreaInset = 0;
    // What is left of the frame once the desktop's bars have their strips
    // (empty: the whole frame).
    QRectF availableArea = {};

    // GNOME draws its top bar itself on Wayland; where the X work area does
    // not show it, this much of the top is taken as the bar's.
    static constexpr double gnomeTopBarHeight = 32;

    // Linux reports no camera housing, so the frame and the available area
    // are filled in.
    static ScreenDescription of(const QScreen& screen, DesktopSession session = DesktopSession::X11);
};

// Where the notch is on a screen, or the notch-sized area at the top centre
// that stands in for it: under a top bar, the top centre of what the bar
// leaves free, so that the bar does not cover it.
struct NotchGeometry {
    static constexpr double fallbackWidth = 200;
    static constexpr double fallbackHeight = 32;

    QString screen;
    QRectF rect;
    bool isReal = false;

    static NotchGeometry current(const ScreenDescription& screen);
    // "real=false rect=QRectF(860,0 200x32)"
    QString describe() const;

    bool operator==(const NotchGeometry&) const = default;
};

} // namespace vantrel
