#pragma once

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

    // Linux reports no camera housing, so only the frame is filled in.
    static ScreenDescription of(const QScreen& screen);
};

// Where the notch is on a screen, or the notch-sized area at the top centre
// that stands in for it.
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
