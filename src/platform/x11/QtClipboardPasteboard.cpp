#include "platform/x11/QtClipboardPasteboard.h"

#include "platform/SystemLog.h"

#include <QClipboard>
#include <QMimeData>

namespace vantrel {

QtClipboardPasteboard::QtClipboardPasteboard(QClipboard& clipboard, QObject* parent)
    : Pasteboard(parent), clipboard_(clipboard)
{
    listen();
}

// The reader's thread is stopped before the object goes, so nothing it
// delivers can arrive afterwards.
QtClipboardPasteboard::~QtClipboardPasteboard() = default;

void QtClipboardPasteboard::listen()
{
    // Qt Quick's text fields listen to dataChanged and ask the new owner,
    // there and then on the main thread, whether it offers text: an owner
    // that does not answer freezes the program for ten seconds per change.
    // Made before any view, this is the first listener, so it drops the
    // others before they are called. They only keep their "can paste"
    // flag up to date; pasting itself still works.
    QObject::disconnect(&clipboard_, &QClipboard::dataChanged, nullptr, nullptr);
    connect(&clipboard_, &QClipboard::dataChanged, this, [this] {
        listen();
        ++changeCount_;
        Q_EMIT changed();
    });
}

void QtClipboardPasteboard::requestContents(const PasteboardRequest& request)
{
    if (!reader_) {
        reader_ = std::make_unique<X11SelectionReader>([this](X11SelectionReader::Result result) {
            QMetaObject::invokeMethod(
                this, [this, result = std::move(result)] { delivered(result); }, Qt::QueuedConnection);
        });
    }
    reader_->read(changeCount_, request);
}

void QtClipboardPasteboard::delivered(const X11SelectionReader::Result& result)
{
    if (!result.connected) {
        if (!std::exchange(unavailableLogged_, true))
            SystemLog::write(QStringLiteral("Clipboard history unavailable: cannot connect to the X display."));
    } else if (!result.contents.answered) {
        if (std::exchange(silentOwner_, result.owner) != result.owner)
            SystemLog::write(QStringLiteral("Clipboard owner did not answer within a second; its copy was not "
                                            "recorded."));
    } else {
        silentOwner_ = 0;
    }
    Q_EMIT contentsRead(result.contents);
}

void QtClipboardPasteboard::clear()
{
    clipboard_.clear(QClipboard::Clipboard);
}

void QtClipboardPasteboard::writeString(const QString& text)
{
    clipboard_.setText(text, QClipboard::Clipboard);
}

void QtClipboardPasteboard::writeFileURLs(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    // GNOME's file managers (and others that follow them) paste files from this.
    QByteArray gnome = "copy";
    QStringList paths;
    for (const QUrl& url : urls) {
        gnome += '\n' + url.toEncoded();
        paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    data->setText(paths.join(u'\n'));
    clipboard_.setMimeData(data, QClipboard::Clipboard);
}

} // namespace vantrel
