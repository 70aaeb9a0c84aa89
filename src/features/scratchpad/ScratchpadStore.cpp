#include "features/scratchpad/ScratchpadStore.h"

#include "platform/SystemLog.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <QPointer>

namespace vantrel {

ScratchpadStore::ScratchpadStore(Database& db, Clock& clock, QObject* parent)
    : QObject(parent), db_(db), clock_(clock)
{
    load();
}

void ScratchpadStore::setText(const QString& text)
{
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
        const QString body = db_.read([](SQLite::Database& c) {
            SQLite::Statement q(c, "SELECT body FROM scratchpad WHERE id = 1");
            return q.executeStep() ? Row(q).text("body") : QString();
        });
        lastSaved_ = body;
        setText(body);
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Scratchpad load failed: ") + QString::fromUtf8(error.what()));
    }
}

void ScratchpadStore::scheduleSave()
{
    QPointer<ScratchpadStore> self(this);
    pendingSave_ = clock_.after(saveDelay, [self] {
        if (self)
            self->saveNow();
    });
}

void ScratchpadStore::saveNow()
{
    // Forget the debounce; when it is the caller it has already fired.
    pendingSave_.release();
    if (text_ == lastSaved_)
        return;
    const QString body = text_;
    try {
        db_.write([&](SQLite::Database& c) {
            SQLite::Statement update(c, "UPDATE scratchpad SET body = ?, updatedAt = ? WHERE id = 1");
            bindAll(update, {body, clock_.now()});
            update.exec();
        });
        lastSaved_ = body;
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Scratchpad save failed: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace vantrel
