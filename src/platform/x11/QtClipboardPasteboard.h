#pragma once

#include "platform/Pasteboard.h"
#include "platform/x11/X11SelectionReader.h"

#include <memory>

class QClipboard;

namespace vantrel {

// The CLIPBOARD selection. Changes come from QClipboard (X11 reports every
// change of owner, and Qt leaves out our own); writing goes through
// QClipboard, since we own the selection then and wait for nobody. Reading
// another application's contents goes through an X11SelectionReader on a
// thread of its own, because QClipboard would wait for the owner on the
// main thread.
class QtClipboardPasteboard final : public Pasteboard {
public:
    explicit QtClipboardPasteboard(QClipboard& clipboard, QObject* parent = nullptr);
    ~QtClipboardPasteboard() override;

    int changeCount() const override { return changeCount_; }
    bool notifiesChanges() const override { return true; }
    void requestContents(const PasteboardRequest& request) override;

    void clear() override;
    void writeString(const QString& text) override;
    void writeFileURLs(const QList<QUrl>& urls) override;

private:
    void listen();
    void delivered(const X11SelectionReader::Result& result);

    QClipboard& clipboard_;
    int changeCount_ = 0;
    // The owner last logged for not answering, so that one which keeps
    // taking the clipboard is named once.
    quint32 silentOwner_ = 0;
    bool unavailableLogged_ = false;
    std::unique_ptr<X11SelectionReader> reader_;
};

} // namespace vantrel
