/*
 * Serves application icons to QML image URLs. The id is percent-decoded, looked up through the
 * store's cache, and scaled down or up to a requested size while keeping its aspect ratio.
 */
#include "features/screentime/ScreenTimeIcons.h"

#include "features/screentime/ScreenTimeStore.h"

#include <QUrl>

namespace vantrel {

ScreenTimeIcons::ScreenTimeIcons(ScreenTimeStore* store) : QQuickImageProvider(QQuickImageProvider::Image), store_(store)
{
}

QImage ScreenTimeIcons::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Once the store is gone, the QPointer is null and an empty image is returned.
    QImage image = store_ ? store_->icon(QUrl::fromPercentEncoding(id.toUtf8())) : QImage();
    if (!image.isNull() && requestedSize.isValid() && image.size() != requestedSize)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vantrel
