/*
 * Turns a Qt screen into a ScreenDescription and places the notch from it. A real notch spans the
 * gap between the two auxiliary top areas, as tall as the safe-area inset. Otherwise a fallback
 * box sits at the top centre of the free area.
 */
#include "panel/NotchGeometry.h"

#include <QDebug>
#include <QScreen>

namespace vantrel {

ScreenDescription ScreenDescription::of(const QScreen& screen, DesktopSession session)
{
    QRectF available = screen.availableGeometry();
    // If the work area still starts at the screen's top under GNOME, gnomeTopBarHeight is taken
    // off. A screen at y=0 then gets an available top of 32.
    if (session == DesktopSession::Gnome && available.top() <= screen.geometry().top())
        available.setTop(screen.geometry().top() + gnomeTopBarHeight);
    return {screen.name(), screen.geometry(), std::nullopt, std::nullopt, 0, available};
}

NotchGeometry NotchGeometry::current(const ScreenDescription& screen)
{
    const QRectF& frame = screen.frame;
    if (screen.auxiliaryTopLeftArea && screen.auxiliaryTopRightArea && screen.topSafeAreaInset > 0) {
        const double left = screen.auxiliaryTopLeftArea->right();
        const double right = screen.auxiliaryTopRightArea->left();
        return {screen.name, QRectF(left, frame.top(), right - left, screen.topSafeAreaInset), true};
    }
    // A bar across the top pushes the area down; side docks leave it alone.
    const QRectF& available = screen.availableArea;
    const bool topReserved = !available.isEmpty() && available.top() > frame.top();
    const QRectF& area = topReserved ? available : frame;
    // For a 1920-wide frame at x=0 with nothing reserved at the top, the centre is 960, so x = 960
    // − 100 = 860, giving QRectF(860,0 200x32).
    return {screen.name, QRectF(area.center().x() - fallbackWidth / 2, area.top(), fallbackWidth, fallbackHeight),
            false};
}

QString NotchGeometry::describe() const
{
    QString text;
    QDebug(&text).nospace().noquote() << "real=" << (isReal ? "true" : "false") << " rect=" << rect;
    return text;
}

} // namespace vantrel
