/*
 * Keeps the single scratchpad note in memory and writes it to row 1 of the scratchpad table. Edits
 * go through setText, which compares the text with lastSaved_ and arms a debounced save. saveNow
 * writes the text; when the write fails it schedules itself again, doubling the delay up to
 * maxRetryDelay. flush makes one last save attempt and, if that fails too, copies the text into
 * the first usable unsaved folder. load reads the row, and restoreUnsaved then brings back the
 * newest such file as an ordinary edit; pendingSave_ holds whichever save or retry is waiting.
 */
#include "features/scratchpad/ScratchpadStore.h"

#include "platform/system/PrivateFiles.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace vantrel {

ScratchpadStore::ScratchpadStore(Database& db, Clock& clock, QStringList unsavedFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock), unsavedFolders_(std::move(unsavedFolders)),
      writes_(db, clock, QStringLiteral("Scratchpad"), {})
{
    // Loading here fills text_ and lastSaved_, and restores any kept unsaved file, before anyone
    // reads the text property.
    load();
}

void ScratchpadStore::setText(const QString& text)
{
    // textChanged fires only on a real change, but the save check below runs on every call, so
    // assigning equal text while a save is still owed schedules it again.
    if (text_ != text) {
        text_ = text;
        Q_EMIT textChanged();
    }
    if (text_ != lastSaved_)
        scheduleSave();
}

void ScratchpadStore::load()
{
    try {
        // A missing row reads as an empty note; a thrown read is only logged, leaves text_ as it
        // was, and the unsaved file is still restored below.
        const QString body = db_.read([](SQLite::Database& c) {
            SQLite::Statement q(c, "SELECT body FROM scratchpad WHERE id = 1");
            return q.executeStep() ? Row(q).text("body") : QString();
        });
        // lastSaved_ is set before setText, so the loaded text counts as saved and no save is
        // scheduled for it.
        lastSaved_ = body;
        setText(body);
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Scratchpad load failed: ") + QString::fromUtf8(error.what()));
    }
    restoreUnsaved();
}

void ScratchpadStore::scheduleSave()
{
    // The QPointer makes a timer that fires after the store is destroyed do nothing.
    QPointer<ScratchpadStore> self(this);
    pendingSave_ = clock_.after(saveDelay, [self] {
        if (self)
            self->saveNow();
    });
}

CommandReply ScratchpadStore::appendLine(const QString& line)
{
    if (line.trimmed().isEmpty())
        return CommandReply::refused(CommandReply::Error::InvalidArgument, tr("The line to add is empty"));
    if (line.size() > maxAddedLine)
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     //: %1 and %2 are numbers of characters; %1 is always more than %2
                                     tr("The line to add has %1 characters; at most %2 are added at once")
                                         .arg(QString::number(line.size()), QString::number(maxAddedLine)));
    // The +1 is the newline that may be inserted. For example, a 7,999,990-character note plus a
    // 10-character line gives 8,000,001, so the line is refused.
    if (text_.size() + 1 + line.size() > maxNoteForAdding)
        return CommandReply::refused(CommandReply::Error::Failed,
                                     //: %1 and %2 are numbers of characters
                                     tr("The scratchpad holds %1 characters; lines are added only while it "
                                        "stays within %2")
                                         .arg(QString::number(text_.size()), QString::number(maxNoteForAdding)));
    QString text = text_;
    // A newline is added only when the note is non-empty and does not already end in one: "a" plus
    // "b" gives "a", newline, "b", and an empty note plus "b" gives just "b".
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    setText(text + line);
    // Saving at once instead of after the debounce lets the reply tell whether the line reached
    // the database. A failed save leaves lastSaved_ behind text_ and schedules a retry.
    saveNow();
    if (lastSaved_ != text_)
        return CommandReply::refused(CommandReply::Error::Failed,
                                     //: %1 is the reason ("the data file is read-only")
                                     tr("The line was added but could not be saved yet: %1").arg(lastFailure_));
    return CommandReply::done();
}

void ScratchpadStore::saveNow()
{
    // A debounce or retry still waiting is this save.
    pendingSave_.reset();
    // Returning here still drops the timer that was just reset.
    if (text_ == lastSaved_)
        return;
    // The body is captured before the write so that lastSaved_ records exactly what was written.
    const QString body = text_;
    try {
        db_.write([&](SQLite::Database& c) {
            SQLite::Statement update(c, "UPDATE scratchpad SET body = ?, updatedAt = ? WHERE id = 1");
            bindAll(update, {body, clock_.now()});
            update.exec();
        });
        // Success resets the backoff to its first delay and clears the reason that appendLine
        // reports.
        lastSaved_ = body;
        retryDelay_ = firstRetryDelay;
        lastFailure_.clear();
        writes_.succeeded();
        // Once the database holds the text, the kept file is no longer needed.
        if (unsavedOnDisk_)
            removeUnsaved();
    } catch (const std::exception& error) {
        // A retry that fails the same way has nothing new to say.
        lastFailure_ = QString::fromUtf8(error.what());
        //: Completes "Couldn't …"
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the note")), error);
        QPointer<ScratchpadStore> self(this);
        // The retry waits for the current delay, which is then doubled for the next failure: 5 s,
        // 10 s, 20 s, 40 s, then 60 s from there on.
        pendingSave_ = clock_.after(retryDelay_, [self] {
            if (self)
                self->saveNow();
        });
        retryDelay_ = std::min(retryDelay_ * 2, maxRetryDelay);
    }
}

void ScratchpadStore::flush()
{
    saveNow();
    // A save that still failed sends the text to a file, so it survives quitting.
    if (text_ != lastSaved_)
        keepUnsaved();
}

QStringList ScratchpadStore::unsavedFiles() const
{
    QStringList files;
    for (const QString& folder : unsavedFolders_)
        files << QDir(folder).filePath(QString::fromLatin1(unsavedFileName));
    return files;
}

void ScratchpadStore::keepUnsaved()
{
    // Folders are tried in order. The first whose folder can be made and whose file is written and
    // committed is used.
    for (const QString& path : unsavedFiles()) {
        if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
            continue;
        QSaveFile file(path);
        // QSaveFile replaces path only on commit, so a failed write leaves any earlier copy as it
        // was. The permissions are limited to the owner.
        if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && file.write(text_.toUtf8()) >= 0 && file.commit()) {
            // Only this copy may come back at the next start.
            for (const QString& other : unsavedFiles())
                if (other != path)
                    QFile::remove(other);
            unsavedOnDisk_ = true;
            SystemLog::write(QStringLiteral("Scratchpad could not be saved; kept the text in ") + path);
            return;
        }
    }
    // Reached when there are no folders or every one of them failed.
    SystemLog::write(QStringLiteral("Scratchpad could not be saved or kept in a file; the unsaved text is lost"));
}

void ScratchpadStore::restoreUnsaved()
{
    // An empty result means no kept file exists in any folder.
    const QString newest = PrivateFiles::newestFile(unsavedFiles());
    if (newest.isEmpty())
        return;
    QFile file(newest);
    if (!file.open(QIODevice::ReadOnly)) {
        SystemLog::write(QStringLiteral("Scratchpad unsaved text could not be read: ") + file.errorString());
        return;
    }
    // Setting the flag makes the next successful save delete the file.
    unsavedOnDisk_ = true;
    SystemLog::write(QStringLiteral("Scratchpad restored unsaved text from ") + newest);
    // Saved by the change rule like any edit; the file goes once it is.
    setText(QString::fromUtf8(file.readAll()));
    // Text that equals the saved note schedules nothing in setText, so the file is removed here
    // instead.
    if (text_ == lastSaved_)
        removeUnsaved();
}

void ScratchpadStore::removeUnsaved()
{
    for (const QString& path : unsavedFiles())
        QFile::remove(path);
    unsavedOnDisk_ = false;
}

} // namespace vantrel
