#pragma once

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace vantrel {

// What the history asks of one read.
struct PasteboardRequest {
    // Text and file lists longer than this (in UTF-8 bytes) are read only
    // up to here.
    qint64 maxBytes = 0;
    // When one of these formats is on offer, nothing but the formats is read.
    QStringList skipWhenOffered;
};

// The clipboard's contents at one change.
struct PasteboardContents {
    // The change count the contents were read for.
    int changeCount = 0;
    // False when the owner did not answer in time; nothing else is set then.
    bool answered = true;
    // The formats on offer, as the owner names them.
    QStringList types;
    QList<QUrl> urls;
    // False when the list of URLs was longer than the request allowed;
    // `urls` then holds only those read whole.
    bool urlsComplete = true;
    std::optional<QString> text;
    // Set when `text` holds only the start of a longer text: the whole
    // text's size in UTF-8 bytes (as far as the owner told).
    std::optional<qint64> fullTextBytes;
};

// The longest start of UTF-8 text that fits in maxBytes and ends between
// two characters: a character cut off at the end, by the limit or before,
// is left out.
inline QByteArrayView utf8Prefix(QByteArrayView bytes, qsizetype maxBytes)
{
    const qsizetype end = std::min(bytes.size(), std::max<qsizetype>(maxBytes, 0));
    // The last lead byte before the end, and how long its character is.
    qsizetype lead = end - 1;
    while (lead > 0 && (static_cast<unsigned char>(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0)
        return bytes.first(0);
    const auto b = static_cast<unsigned char>(bytes[lead]);
    const qsizetype length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    return bytes.first(lead + length <= end ? end : lead);
}

// The desktop's clipboard as the clipboard history sees it. Reading goes
// through requestContents() and the contentsRead signal, so that an owner
// that is slow to answer, or never does, cannot hold up the caller.
class Pasteboard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Counts changes of the contents, ours included; reading changes nothing.
    virtual int changeCount() const = 0;
    // Whether `changed` is emitted; otherwise the count must be polled.
    virtual bool notifiesChanges() const = 0;
    // Reads what is on the clipboard now; contentsRead follows, with the
    // change count of this moment. A request not yet started is replaced
    // by a newer one.
    virtual void requestContents(const PasteboardRequest& request) = 0;

    virtual void clear() = 0;
    virtual void writeString(const QString& text) = 0;
    // Pastes as files in file managers, and as their paths in text fields.
    virtual void writeFileURLs(const QList<QUrl>& urls) = 0;

Q_SIGNALS:
    void changed();
    void contentsRead(const vantrel::PasteboardContents& contents);
};

} // namespace vantrel
