#pragma once

#include <QPointer>
#include <QQuickImageProvider>

namespace vantrel {

class ScreenTimeStore;

// image://screentime/<identifier, percent-encoded>: an application's icon
// from the store's cache. Requests come on the main thread (the views load
// these images synchronously), where the store lives.
class ScreenTimeIcons final : public QQuickImageProvider {
public:
    explicit ScreenTimeIcons(ScreenTimeStore* store);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<ScreenTimeStore> store_;
};

} // namespace vantrel
