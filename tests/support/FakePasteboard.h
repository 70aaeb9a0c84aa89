/*
 * Simulates the clipboard. Every set() raises count; the application's own writes also go through
 * set(), so they count as changes too. changed() is emitted only when the pasteboard was built
 * with notifies set. requestContents records each request and replies synchronously through
 * contentsRead.
 */
#pragma once

#include "platform/Pasteboard.h"

namespace vantrel::test {

// A clipboard under the test's control. `copy...()` and `set()` stand for
// another application taking the clipboard. Reads are answered at once
// (within requestContents) unless `answers` is false.
class FakePasteboard final : public Pasteboard {
public:
    explicit FakePasteboard(bool notifies = false) : notifies_(notifies) {}

    int changeCount() const override { return count; }
    bool notifiesChanges() const override { return notifies_; }
    void requestContents(const PasteboardRequest& request) override
    {
        requests.push_back(request);
        PasteboardContents contents;
        // changeCount is always filled in. With answers false, the reply is marked unanswered and
        // carries no types, urls or text.
        contents.changeCount = count;
        contents.answered = answers;
        if (answers) {
            contents.types = typeList;
            // When any skipped type is on offer, the reply carries only the types, with no urls or
            // text.
            for (const auto& skipped : request.skipWhenOffered)
                if (typeList.contains(skipped)) {
                    Q_EMIT contentsRead(contents);
                    return;
                }
            contents.urls = urlList;
            if (text) {
                const QByteArray bytes = text->toUtf8();
                // The text is cut to what utf8Prefix keeps within maxBytes. fullTextBytes is set
                // only when the bytes exceed maxBytes: for example, 10 for a 10-byte text with
                // maxBytes 4. At exactly maxBytes it stays unset.
                contents.text = QString::fromUtf8(utf8Prefix(bytes, request.maxBytes));
                if (bytes.size() > request.maxBytes)
                    contents.fullTextBytes = bytes.size();
            }
        }
        Q_EMIT contentsRead(contents);
    }

    // An empty clipboard still counts as a change.
    void clear() override { set({}, {}, std::nullopt); }
    void writeString(const QString& s) override { set({QStringLiteral("text/plain")}, {}, s); }
    void writeFileURLs(const QList<QUrl>& urls) override
    {
        QStringList paths;
        for (const QUrl& url : urls)
            paths << url.toLocalFile();
        set({QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}, urls, paths.join(u'\n'));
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
        // Without notifications, a test can see the change only through changeCount().
        if (notifies_)
            Q_EMIT changed();
    }

    int count = 0;
    QStringList typeList;
    QList<QUrl> urlList;
    std::optional<QString> text;
    bool answers = true;
    std::vector<PasteboardRequest> requests;

private:
    bool notifies_;
};

} // namespace vantrel::test
