/*
 * Follows the clipboard's change count and asks the pasteboard for its contents after each change,
 * emitting read only for an answer that matches the latest count. It listens to the pasteboard's
 * change signal where the pasteboard offers one and polls otherwise. Calling wrote() after the
 * program's own write moves the count on, so that write is never asked about or recorded.
 */
#include "features/clipboard/ClipboardWatch.h"

#include "features/clipboard/ClipboardText.h"
#include "platform/Pasteboard.h"

#include <QPointer>

namespace vantrel {

ClipboardWatch::ClipboardWatch(Pasteboard& pasteboard, Clock& clock, qint64 maxTextBytes, QObject* parent)
    : QObject(parent), pasteboard_(pasteboard), maxTextBytes_(maxTextBytes), lastChangeCount_(pasteboard.changeCount())
{
    connect(&pasteboard_, &Pasteboard::contentsRead, this, &ClipboardWatch::answered);
    if (pasteboard_.notifiesChanges()) {
        // Queued, so that our own write is seen only after it has been
        // accounted for.
        connect(&pasteboard_, &Pasteboard::changed, this, &ClipboardWatch::check, Qt::QueuedConnection);
    } else {
        QPointer<ClipboardWatch> self(this);
        // The QPointer lets a tick that comes after this object is destroyed do nothing.
        timer_ = clock.every(pollInterval, [self] {
            if (self)
                self->check();
        });
    }
}

void ClipboardWatch::check()
{
    const int count = pasteboard_.changeCount();
    if (count == lastChangeCount_)
        return;
    lastChangeCount_ = count;
    pasteboard_.requestContents({maxTextBytes_, clipboard::skippedTypes});
}

void ClipboardWatch::wrote()
{
    lastChangeCount_ = pasteboard_.changeCount();
}

bool ClipboardWatch::current(const PasteboardContents& contents) const
{
    // An answer for an older count, or one that was not answered, is dropped.
    return contents.changeCount == lastChangeCount_ && contents.answered;
}

void ClipboardWatch::answered(const PasteboardContents& contents)
{
    if (current(contents))
        Q_EMIT read(contents);
}

} // namespace vantrel
