#pragma once

#include "platform/Pasteboard.h"

class QClipboard;

namespace vantrel {

// The CLIPBOARD selection through QClipboard. X11 reports every change of
// owner or contents, so nothing needs polling.
class QtClipboardPasteboard final : public Pasteboard {
public:
    explicit QtClipboardPasteboard(QClipboard& clipboard, QObject* parent = nullptr);

    int changeCount() const override { return changeCount_; }
    bool notifiesChanges() const override { return true; }
    QStringList types() const override;
    QList<QUrl> urls() const override;
    std::optional<QString> string() const override;

    void clear() override;
    void writeString(const QString& text) override;
    void writeFileURL(const QUrl& url) override;

private:
    QClipboard& clipboard_;
    int changeCount_ = 0;
};

} // namespace vantrel
