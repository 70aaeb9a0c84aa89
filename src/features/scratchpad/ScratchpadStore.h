#pragma once

#include "feature/FeatureCommand.h"
#include "panel/StoreWrites.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

class Database;

// The one free-text note. Saved 0.3 s after typing pauses, and at once on
// flush (quit). A save that fails (full disk, read-only folder) keeps the
// text and is tried again on a timer until one succeeds; text still unsaved
// at quit is kept in a file of its own and brought back at the next start.
class ScratchpadStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the scratchpad tab")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    static constexpr Clock::Duration saveDelay{300};
    // The wait before the first retry of a failed save; it doubles up to
    // maxRetryDelay.
    static constexpr Clock::Duration firstRetryDelay{5000};
    static constexpr Clock::Duration maxRetryDelay{60000};
    static constexpr const char* unsavedFileName = "scratchpad-unsaved.txt";
    // Lines added from outside (D-Bus, the command line) are refused beyond
    // these, in characters: another program must not grow the note without
    // end. What is typed or pasted in the panel has no bound.
    static constexpr qsizetype maxAddedLine = 1'000'000;
    static constexpr qsizetype maxNoteForAdding = 8'000'000;

    // unsavedFolders: where text that cannot be saved at quit is kept, tried
    // in order (none: it is only logged).
    ScratchpadStore(Database& db, Clock& clock, QStringList unsavedFolders = {}, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    // Every assignment, also of an equal text, runs the change rule.
    void setText(const QString& text);

    void load();
    void scheduleSave();
    void saveNow();
    // saveNow() at quit: text it could not save is kept in a file.
    void flush();
    // Adds `line` at the end on a line of its own and saves at once; refused,
    // changing nothing, when it is empty or one of the bounds above would be
    // passed.
    CommandReply appendLine(const QString& line);

    // Says in the tab, and in the log, when the note could not be saved.
    StoreWrites& writes() { return writes_; }
    const QString& lastSaved() const { return lastSaved_; }
    bool hasPendingSave() const { return static_cast<bool>(pendingSave_); }

Q_SIGNALS:
    void textChanged();

private:
    QStringList unsavedFiles() const;
    void restoreUnsaved();
    void keepUnsaved();
    void removeUnsaved();

    Database& db_;
    Clock& clock_;
    QStringList unsavedFolders_;
    // The note is one text that only its newest state matters of, so it
    // keeps and retries it itself; failures are told the common way.
    StoreWrites writes_;
    QString text_;
    QString lastSaved_;
    TimerHandle pendingSave_;
    Clock::Duration retryDelay_ = firstRetryDelay;
    QString lastFailure_;
    bool unsavedOnDisk_ = false;
};

} // namespace vantrel
