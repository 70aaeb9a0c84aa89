#pragma once

#include "platform/Pasteboard.h"

namespace vantrel::test {

// A clipboard under the test's control. `copy()` stands for another
// application taking the clipboard.
class FakePasteboard final : public Pasteboard {
public:
    explicit FakePasteboard(bool notifies = false) : notifies_(notifies) {}

    int changeCount() const override { return count; }
    bool notifiesChanges() const override { return notifies_; }
    QStringList types() const override { return typeList; }
    QList<QUrl> urls() const override { return urlList; }
    std::optional<QString> string() const override { return text; }

    void clear() override { set({}, {}, std::nullopt); }
    void writeString(const QString& s) override { set({QStringLiteral("text/plain")}, {}, s); }
    void writeFileURL(const QUrl& url) override
    {
        set({QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}, {url}, url.toLocalFile());
    }

    void copyText(const QString& s, QStringList extraTypes = {})
    {
        set(QStringList{QStringLiteral("text/plain")} + extraTypes, {}, s);
    }
    void copyFiles(const QList<QUrl>& files) { set({QStringLiteral("text/uri-list")}, files, std::nullopt); }
    void set(QStringList types, QList<QUrl> urls, std::optional<QString> s)
    {
        typeList = std::move(types);
        urlList = std::move(urls);
        text = std::move(s);
        ++count;
        if (notifies_)
            Q_EMIT changed();
    }

    int count = 0;
    QStringList typeList;
    QList<QUrl> urlList;
    std::optional<QString> text;

private:
    bool notifies_;
};

} // namespace vantrel::test
