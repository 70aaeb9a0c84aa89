/*
 * Adapts QClipboard's CLIPBOARD mode to the Pasteboard interface. A signal handler counts changes,
 * the readers query the current mime data on each call, and the writers replace that data.
 */
#include "platform/QtClipboardPasteboard.h"

#include <QClipboard>
#include <QMimeData>

namespace vantrel {

QtClipboardPasteboard::QtClipboardPasteboard(QClipboard& clipboard, QObject* parent)
    : Pasteboard(parent), clipboard_(clipboard)
{
    // Changes to other clipboard modes are ignored, so the count only rises and tracks CLIPBOARD
    // alone.
    connect(&clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        ++changeCount_;
        Q_EMIT changed();
    });
}

QStringList QtClipboardPasteboard::types() const
{
    const QMimeData* data = clipboard_.mimeData(QClipboard::Clipboard);
    return data ? data->formats() : QStringList();
}

QList<QUrl> QtClipboardPasteboard::urls() const
{
    const QMimeData* data = clipboard_.mimeData(QClipboard::Clipboard);
    return data && data->hasUrls() ? data->urls() : QList<QUrl>();
}

// Gives nullopt when the clipboard holds no data or no text format. Qt's plain text is preferred
// over a charset-tagged format.
std::optional<QString> QtClipboardPasteboard::string() const
{
    const QMimeData* data = clipboard_.mimeData(QClipboard::Clipboard);
    if (!data)
        return std::nullopt;
    if (data->hasText())
        return data->text();
    // Some applications offer only "text/plain;charset=utf-8".
    for (const QString& format : data->formats())
        if (format.startsWith(QLatin1String("text/plain;charset="), Qt::CaseInsensitive)
            && format.endsWith(QLatin1String("utf-8"), Qt::CaseInsensitive))
            return QString::fromUtf8(data->data(format));
    return std::nullopt;
}

void QtClipboardPasteboard::clear()
{
    clipboard_.clear(QClipboard::Clipboard);
}

void QtClipboardPasteboard::writeString(const QString& text)
{
    clipboard_.setText(text, QClipboard::Clipboard);
}

void QtClipboardPasteboard::writeFileURL(const QUrl& url)
{
    // QClipboard takes ownership of this object once setMimeData is called.
    auto* data = new QMimeData;
    data->setUrls({url});
    // GNOME's file managers (and others that follow them) paste files from this.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    data->setText(url.isLocalFile() ? url.toLocalFile() : url.toString());
    clipboard_.setMimeData(data, QClipboard::Clipboard);
}

} // namespace vantrel
