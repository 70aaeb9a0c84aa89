/*
 * Keeps the clipboard history for the panel. Copies read by the watch are cut to size and queued
 * as records in StoreWrites, which writes them through the repository and triggers a reload when
 * they land. A reload rereads the newest entries, reuses the ones already listed, and filters them
 * by the query into the list model. Removing and clearing set rows aside in batches that Undo can
 * bring back until a timer forgets them, and copying an entry writes it back to the pasteboard
 * with a timed feedback.
 */
#include "features/clipboard/ClipboardStore.h"

#include "platform/Defaults.h"
#include "platform/Pasteboard.h"
#include "platform/SystemLog.h"
#include "shared/RelativeTime.h"
#include "storage/Database.h"

#include <QPointer>

#include <algorithm>

namespace vantrel {

using namespace clipboard;

namespace {

qint64 maxTextBytesSetting(const Defaults& defaults)
{
    // Up to 256 MiB: a history of such copies still fits in memory.
    const auto value = defaults.intValue(QStringLiteral("clipboard.maxTextBytes"), 1, qint64(256) << 20);
    // Without a usable setting, defaultMaxTextBytes applies.
    return value.value_or(ClipboardStore::defaultMaxTextBytes);
}

} // namespace

ClipboardListModel::ClipboardListModel(const Clock& clock, QObject* parent)
    : RowList<Entry>([](const Entry& e) { return e.id; },
                     {{"itemId", [](const Entry& e) { return QVariant(e.id); }},
                      {"kind", [](const Entry& e) { return QVariant(ClipboardItem::rawValue(e.kind)); }},
                      {"preview", [](const Entry& e) { return QVariant(e.preview); }},
                      {"age", [&clock](const Entry& e) { return QVariant(relativeAge(e.createdAt, clock.now())); }},
                      {"note", [](const Entry& e) { return QVariant(note(e)); }}},
                     {}, parent)
{
}

ClipboardStore::ClipboardStore(Database& db, Pasteboard& pasteboard, Clock& clock, Defaults& defaults,
                               QStringList setAsideFolders, QObject* parent)
    : QObject(parent), repository_(db), pasteboard_(pasteboard), clock_(clock),
      writes_(db, clock, QStringLiteral("Clipboard"), std::move(setAsideFolders)),
      maxTextBytes_(maxTextBytesSetting(defaults)), watch_(pasteboard, clock, maxTextBytes_), model_(clock)
{
    //: Completes "Couldn't …"
    writes_.addKind(QString::fromLatin1(copyRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the copy")),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        // The record's JSON is decoded back into an item: an unknown kind throws,
                        // and a full size is taken only when the value is a number.
                        const auto kind = ClipboardItem::kindFromRaw(v.value(QStringLiteral("kind")).toString());
                        if (!kind)
                            throw DecodeError("unknown clipboard kind");
                        const QJsonValue fullSize = v.value(QStringLiteral("fullSize"));
                        ClipboardRepository::insertCopy(
                            c,
                            {std::nullopt, *kind, v.value(QStringLiteral("content")).toString(),
                             recordTime(v.value(QStringLiteral("at"))),
                             fullSize.isDouble() ? std::optional(fullSize.toInteger()) : std::nullopt},
                            maxItems);
                    });
    writes_.restore();
    // This is connected before the first reload, so every record that lands later refreshes the
    // list.
    connect(&writes_, &StoreWrites::recordsLanded, this, &ClipboardStore::reload);
    reload();
    refilter();
    // The watch is connected last, after the first load and filtering, so no copy is handled
    // before the list exists.
    connect(&watch_, &ClipboardWatch::read, this, &ClipboardStore::record);
}

void ClipboardStore::setQuery(const QString& query)
{
    // Setting the same query again emits nothing and does not refilter.
    if (query_ == query)
        return;
    query_ = query;
    Q_EMIT queryChanged();
    refilter();
}

std::vector<ClipboardStore::Entry> ClipboardStore::filtered() const
{
    // The filtered list is read back from the model's rows, not worked out again.
    return {model_.rows().cbegin(), model_.rows().cend()};
}

void ClipboardStore::refilter()
{
    const std::vector<Entry> shown = matching(items_, query_);
    model_.setRows({shown.cbegin(), shown.cend()});
    Q_EMIT filteredChanged();
}

void ClipboardStore::setItems(std::vector<Entry> items)
{
    // An identical list leaves the model and the signals alone, so a reload that finds no new rows
    // ends here.
    if (items == items_)
        return;
    items_ = std::move(items);
    refilter();
    Q_EMIT itemsChanged();
}

void ClipboardStore::checkPasteboard()
{
    watch_.check();
}

void ClipboardStore::record(const PasteboardContents& contents)
{
    // A read overtaken by a newer change, ours included, is dropped.
    if (!watch_.current(contents))
        return;
    // One pasteboard reading can give several copies, and each is added in order; a refusal is
    // logged, and any copies that came with it are still added.
    const Reading reading = copiesOf(contents, maxTextBytes_, maxFileRows);
    if (!reading.refusal.isEmpty())
        SystemLog::write(QStringLiteral("Clipboard: ") + reading.refusal);
    for (const Copy& copy : reading.copies)
        add(copy.kind, copy.content, copy.fullSize);
}

void ClipboardStore::add(ClipboardItem::Kind kind, const QString& content, std::optional<qint64> fullSize)
{
    const Copy copy = cutToSize({kind, content, fullSize}, maxTextBytes_);
    const ClipboardItem item{std::nullopt, copy.kind, copy.content, clock_.now(), copy.fullSize};
    // Every copy is kept, in order, until it is written.
    QJsonObject values{{QStringLiteral("kind"), ClipboardItem::rawValue(item.kind)},
                       {QStringLiteral("content"), item.content},
                       {QStringLiteral("at"), recordTime(item.createdAt)}};
    if (item.fullSize)
        values.insert(QStringLiteral("fullSize"), *item.fullSize);
    if (writes_.record(QString::fromLatin1(copyRecord), std::move(values)))
        reload();
}

void ClipboardStore::reload()
{
    // The pointers into items_ stay valid during the read, because items_ is replaced only in
    // setItems, after newest has returned.
    QHash<qint64, const Entry*> known;
    for (const auto& entry : items_)
        known.insert(entry.id, &entry);
    std::vector<Entry> items;
    try {
        items = repository_.newest(listedItems, known, searchedLength, previewLength);
    } catch (const std::exception& error) {
        // What is listed stays; the view does not claim an empty history.
        SystemLog::write(QStringLiteral("Clipboard load failed: ") + QString::fromUtf8(error.what()));
        setLoadFailed(true);
        return;
    }
    setLoadFailed(false);
    setItems(std::move(items));
}

void ClipboardStore::setLoadFailed(bool failed)
{
    if (loadFailed_ == failed)
        return;
    loadFailed_ = failed;
    Q_EMIT loadFailedChanged();
}

std::optional<ClipboardItem> ClipboardStore::item(qint64 id)
{
    try {
        return repository_.item(id);
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Clipboard load failed: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void ClipboardStore::copy(qint64 id)
{
    const auto stored = item(id);
    if (!stored)
        return;
    pasteboard_.clear();
    if (stored->kind == ClipboardItem::Kind::File)
        pasteboard_.writeFileURLs(fileURLs(stored->content));
    else
        pasteboard_.writeString(stored->content);
    // Our own write is not a new entry.
    watch_.wrote();

    setCopiedID(id);
    // The feedback timer holds only a QPointer, so a store destroyed before the delay ends is left
    // alone.
    QPointer<ClipboardStore> self(this);
    copiedFeedback_ = clock_.after(copiedFeedback, [self] {
        if (!self)
            return;
        self->copiedFeedback_.release();
        self->setCopiedID(0);
        Q_EMIT self->copyFeedbackEnded();
    });
}

namespace {

QString oneLine(const ClipboardStore::Entry& entry)
{
    return entry.preview.simplified();
}

} // namespace

CommandReply ClipboardStore::newest(int count) const
{
    // A count below 1 is refused; a larger count than the list holds gives every listed entry.
    if (count < 1)
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     tr("The number of clips must be 1 or more"));
    QStringList lines;
    for (const Entry& entry : items_) {
        if (lines.size() == count)
            break;
        lines << oneLine(entry);
    }
    return CommandReply::done(lines);
}

CommandReply ClipboardStore::copyNewest(int position)
{
    // Positions count from 1 over the listed entries: with three entries, 1 copies the newest and
    // 4 is refused as NotFound.
    if (position < 1 || position > qsizetype(items_.size()))
        return CommandReply::refused(
            CommandReply::Error::NotFound,
            items_.empty() ? tr("The clipboard history is empty")
                           //: %1 is the number asked for, %2 how many clips the history holds
                           : tr("There is no clip %1; the history holds %2").arg(position).arg(items_.size()));
    const Entry entry = items_[size_t(position - 1)];
    copy(entry.id);
    // copy sets copiedID_ only after reading the row, so a different value means the row could not
    // be read.
    if (copiedID_ != entry.id)
        return CommandReply::refused(CommandReply::Error::Failed, tr("The clip could not be read back"));
    return CommandReply::done(oneLine(entry));
}

void ClipboardStore::setCopiedID(qint64 id)
{
    if (copiedID_ == id)
        return;
    copiedID_ = id;
    Q_EMIT copiedIDChanged();
}

void ClipboardStore::setAside(const QString& what, std::optional<qint64> id)
{
    // Copies still waiting are part of the history being cleared; they
    // come back with it.
    std::deque<StoreWrites::Record> waiting;
    // Only a full clear takes the pending records. They are discarded once the rows have moved and
    // kept with the removal, so Undo can record them again.
    if (!id)
        waiting = writes_.pending();
    qint64 batch = 0;
    qint64 count = 0;
    const bool moved = writes_.attempt(what, [&](SQLite::Database& c) {
        const auto removed = ClipboardRepository::setAside(c, id);
        batch = removed.batch;
        count = removed.count;
    });
    if (moved && !id) {
        writes_.discardPending();
        // The count includes the pending copies: clearing 5 rows with 2 unwritten copies gives a
        // count of 7.
        count += qint64(waiting.size());
    }
    // A removal that failed or moved nothing adds no Undo step.
    if (moved && count > 0) {
        removals_.push_back(Removal{batch, count, !id, std::move(waiting), {}});
        startExpiry(removals_.back());
        Q_EMIT undoChanged();
    }
    // The list is reloaded whether or not the move succeeded.
    reload();
}

void ClipboardStore::startExpiry(Removal& removal)
{
    QPointer<ClipboardStore> self(this);
    // The timer captures the batch number rather than the Removal, and forget looks the removal up
    // again by that number.
    removal.expiry = clock_.after(undoWindow, [self, batch = removal.batch] {
        if (self)
            self->forget(batch);
    });
}

// The removal can no longer be undone: its rows go for good.
void ClipboardStore::forget(qint64 batch)
{
    // A batch that was already undone is no longer in removals_, so a late timer does nothing.
    const auto it = std::find_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return r.batch == batch; });
    if (it == removals_.end())
        return;
    try {
        repository_.dropRemoved(batch);
    } catch (const std::exception& error) {
        // Out of reach all the same: nothing refers to the batch any more,
        // and the table goes with the connection.
        SystemLog::write(QStringLiteral("Clipboard: couldn't drop the removed clips yet: ")
                         + QString::fromUtf8(error.what()));
    }
    it->expiry.release();
    removals_.erase(it);
    Q_EMIT undoChanged();
}

void ClipboardStore::remove(qint64 id)
{
    //: Completes "Couldn't …"
    setAside(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "remove the entry")), id);
}

void ClipboardStore::clear()
{
    const bool had = hasItems() || hasPending();
    //: Completes "Couldn't …"
    setAside(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "clear the history")), std::nullopt);
    // A search over an emptied history means nothing, and the rows that
    // come back with Undo should all show.
    if (had && !hasItems())
        setQuery({});
}

void ClipboardStore::undo()
{
    if (removals_.empty())
        return;
    Removal& last = removals_.back();
    // Only the newest removal is undone, so a clear made after a remove is undone first.
    const bool restored = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "bring the clips back")), [&](SQLite::Database& c) {
        ClipboardRepository::restore(c, last.batch, maxItems);
    });
    if (!restored) {
        // The rows stay aside, and Undo stays for another try.
        startExpiry(last);
        return;
    }
    // The waiting records are moved out before the removal is popped, and they are recorded again
    // only after the rows are back.
    std::deque<StoreWrites::Record> waiting = std::move(last.waiting);
    removals_.pop_back();
    Q_EMIT undoChanged();
    for (auto& record : waiting)
        writes_.record(record.kind, std::move(record.values));
    reload();
}

QString ClipboardStore::undoText() const
{
    if (removals_.empty())
        return {};
    return clipboard::undoText(removals_.back().wholeHistory, removals_.back().count);
}

void ClipboardStore::listShown(bool shown)
{
    // Each shown list adds one and each hidden list subtracts one, never going below 0; the age
    // timer runs while at least one list is shown.
    listsShown_ = std::max(0, listsShown_ + (shown ? 1 : -1));
    if (listsShown_ == 0) {
        ageRefresh_.reset();
        // When the last list hides, the age timer stops and the search is cleared.
        setQuery({});
    } else if (!ageRefresh_) {
        QPointer<ClipboardStore> self(this);
        ageRefresh_ = clock_.every(ageRefreshInterval, [self] {
            if (self)
                self->model_.refreshAges();
        });
    }
}

} // namespace vantrel
