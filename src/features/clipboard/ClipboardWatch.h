#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace vantrel {

class Pasteboard;
struct PasteboardContents;

// Notices each change of the clipboard — told by the platform where it can,
// else by looking twice a second — and asks for what it holds; answers that
// a newer change (our own writes included) overtook are dropped.
class ClipboardWatch : public QObject {
    Q_OBJECT

public:
    static constexpr Clock::Duration pollInterval{500};

    // The contents read are cut at `maxTextBytes`.
    ClipboardWatch(Pasteboard& pasteboard, Clock& clock, qint64 maxTextBytes, QObject* parent = nullptr);

    void check();
    // Our own write is no change to record.
    void wrote();
    // An answer about the latest change.
    bool current(const PasteboardContents& contents) const;

Q_SIGNALS:
    // What the clipboard holds since its latest change.
    void read(const PasteboardContents& contents);

private:
    void answered(const PasteboardContents& contents);

    Pasteboard& pasteboard_;
    qint64 maxTextBytes_;
    int lastChangeCount_;
    TimerHandle timer_;
};

} // namespace vantrel
