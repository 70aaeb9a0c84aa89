#include "panel/NotchGeometry.h"

#include <QDebug>
#include <QScreen>

namespace vantrel {

ScreenDescription ScreenDescription::of(const QScreen& screen)
{
    return {screen.name(), screen.geometry(), std::nullopt, std::nullopt, 0};
}

NotchGeometry NotchGeometry::current(const ScreenDescription& screen)
{
    const QRectF& frame = screen.frame;
    if (screen.auxiliaryTopLeftArea && screen.auxiliaryTopRightArea && screen.topSafeAreaInset > 0) {
        const double left = screen.auxiliaryTopLeftArea->right();
        const double right = screen.auxiliaryTopRightArea->left();
        return {screen.name, QRectF(left, frame.top(), right - left, screen.topSafeAreaInset), true};
    }
    return {screen.name,
            QRectF(frame.center().x() - fallbackWidth / 2, frame.top(), fallbackWidth, fallbackHeight),
            false};
}

QString NotchGeometry::describe() const
{
    QString text;
    QDebug(&text).nospace().noquote() << "real=" << (isReal ? "true" : "false") << " rect=" << rect;
    return text;
}

} // namespace vantrel
