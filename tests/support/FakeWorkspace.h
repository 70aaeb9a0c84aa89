#pragma once

#include "platform/Workspace.h"

#include <QColor>
#include <QStringList>

namespace vantrel::test {

// A desktop whose frontmost application the test sets; activate() is what
// the desktop reports when another application comes to the front.
class FakeWorkspace final : public Workspace {
public:
    std::optional<RunningApplication> frontmostApplication() override { return frontmost; }

    // A plain square of the identifier's length in grey, so tests can tell icons apart.
    QImage icon(const QString& identifier, int size) override
    {
        iconLookups << identifier;
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(QColor::fromRgb(identifier.size() % 256, 0, 0));
        return image;
    }

    void activate(const QString& identifier, const QString& name = {}, bool own = false)
    {
        frontmost = RunningApplication{identifier, name.isEmpty() ? identifier : name, own};
        Q_EMIT applicationActivated(*frontmost);
    }

    QString unavailableReason() const override { return reason; }
    void setUnavailableReason(const QString& text)
    {
        reason = text;
        Q_EMIT unavailableReasonChanged();
    }

    std::optional<RunningApplication> frontmost;
    QStringList iconLookups;
    QString reason;
};

} // namespace vantrel::test
