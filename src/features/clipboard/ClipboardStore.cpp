#include "features/clipboard/ClipboardStore.h"

#include "platform/Defaults.h"
#include "platform/Pasteboard.h"
#include "platform/SystemLog.h"
#include "shared/RelativeTime.h"
#include "storage/Database.h"

#include <QLocale>
#include <QPointer>
#include <QSysInfo>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace vantrel {

namespace {

// Formats that mark contents as a password or as temporary. The first two
// are the cross-application convention; password managers on Linux add
// x-kde-passwordManagerHint (with "secret" or other values).
const QStringList skippedTypes = {
    QStringLiteral("org.nspasteboard.ConcealedType"),
    QStringLiteral("org.nspasteboard.TransientType"),
    QStringLiteral("x-kde-passwordManagerHint"),
};

QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

// Full case folding, so that "GRÜSSE" matches "grüße"; Turkish and
// Azerbaijani keep their dotted and dotless i apart.
QString folded(const QString& text)
{
    const auto language = QLocale().language();
    const bool turkic = language == QLocale::Turkish || language == QLocale::Azerbaijani;
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    s.foldCase(turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The files a stored row names. Several files are stored one path per
// line; a single path that itself holds a line break stays whole.
QList<QUrl> fileURLs(const QString& content)
{
    const QStringList paths = content.split(u'\n');
    const bool list =
        paths.size() > 1 && std::all_of(paths.begin(), paths.end(), [](const QString& p) { return p.startsWith(u'/'); });
    QList<QUrl> urls;
    for (const QString& path : list ? paths : QStringList{content})
        urls << QUrl::fromLocalFile(path);
    return urls;
}

qint64 maxTextBytesSetting(const Defaults& defaults)
{
    // Up to 256 MiB: a history of such copies still fits in memory.
    const auto value = defaults.intValue(QStringLiteral("clipboard.maxTextBytes"), 1, qint64(256) << 20);
    return value.value_or(ClipboardStore::defaultMaxTextBytes);
}

} // namespace

ClipboardListModel::ClipboardListModel(const ClipboardStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store)
{
}

int ClipboardListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ClipboardListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& entry = store_.items()[static_cast<size_t>(rows_[static_cast<size_t>(index.row())])];
    switch (role) {
    case ItemIdRole:
        return entry.id;
    case KindRole:
        return ClipboardItem::rawValue(entry.kind);
    case Qt::DisplayRole:
    case PreviewRole:
        return entry.preview;
    case AgeRole:
        return relativeAge(entry.createdAt, store_.clock().now());
    case NoteRole:
        return entry.fullSize ? QStringLiteral("truncated, %1 in all").arg(sizeText(*entry.fullSize)) : QString();
    }
    return {};
}

QHash<int, QByteArray> ClipboardListModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {KindRole, "kind"}, {PreviewRole, "preview"}, {AgeRole, "age"},
            {NoteRole, "note"}};
}

void ClipboardListModel::reset(std::vector<qsizetype> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ClipboardListModel::refreshAges()
{
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {AgeRole});
}

ClipboardStore::ClipboardStore(Database& db, Pasteboard& pasteboard, Clock& clock, Defaults& defaults,
                               QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), pasteboard_(pasteboard), clock_(clock),
      writes_(db, clock, QStringLiteral("Clipboard"), std::move(setAsideFolders)),
      maxTextBytes_(maxTextBytesSetting(defaults)), lastChangeCount_(pasteboard.changeCount()), model_(*this)
{
    writes_.addKind(QString::fromLatin1(copyRecord), QStringLiteral("save the copy"),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        const auto kind = ClipboardItem::kindFromRaw(v.value(QStringLiteral("kind")).toString());
                        if (!kind)
                            throw DecodeError("unknown clipboard kind");
                        const QString content = v.value(QStringLiteral("content")).toString();
                        const QString hash = ClipboardItem::contentHash(content);
                        const QJsonValue fullSize = v.value(QStringLiteral("fullSize"));
                        SQLite::Statement removeEqual(c, "DELETE FROM clipboardItem WHERE contentHash = ? AND content = ?");
                        bindAll(removeEqual, {hash, content});
                        removeEqual.exec();
                        SQLite::Statement insert(c, "INSERT INTO clipboardItem (kind, content, createdAt, contentHash, "
                                                    "fullSize) VALUES (?, ?, ?, ?, ?)");
                        bindAll(insert, {ClipboardItem::rawValue(*kind), content,
                                         recordTime(v.value(QStringLiteral("at"))), hash,
                                         fullSize.isDouble() ? SqlValue(fullSize.toInteger()) : SqlValue()});
                        insert.exec();
                        SQLite::Statement trim(c, "DELETE FROM clipboardItem WHERE id NOT IN\n"
                                                  "(SELECT id FROM clipboardItem ORDER BY createdAt DESC LIMIT ?)");
                        bindAll(trim, {maxItems});
                        trim.exec();
                    });
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &ClipboardStore::reload);
    reload();
    refilter();
    connect(&pasteboard_, &Pasteboard::contentsRead, this, &ClipboardStore::record);
    QPointer<ClipboardStore> self(this);
    if (pasteboard_.notifiesChanges()) {
        // Queued, so that our own write in copy() is seen only after it has
        // been accounted for.
        connect(&pasteboard_, &Pasteboard::changed, this, &ClipboardStore::checkPasteboard, Qt::QueuedConnection);
    } else {
        timer_ = clock_.every(pollInterval, [self] {
            if (self)
                self->checkPasteboard();
        });
    }
}

void ClipboardStore::setQuery(const QString& query)
{
    if (query_ == query)
        return;
    query_ = query;
    Q_EMIT queryChanged();
    refilter();
}

std::vector<ClipboardStore::Entry> ClipboardStore::filtered() const
{
    std::vector<Entry> result;
    for (qsizetype row : model_.rows())
        result.push_back(items_[static_cast<size_t>(row)]);
    return result;
}

void ClipboardStore::refilter()
{
    const QString needle = folded(trimmedSpacesAndTabs(query_));
    std::vector<qsizetype> rows;
    for (size_t i = 0; i < items_.size(); ++i)
        if (needle.isEmpty() || items_[i].searchKey.contains(needle))
            rows.push_back(static_cast<qsizetype>(i));
    model_.reset(std::move(rows));
    Q_EMIT filteredChanged();
}

void ClipboardStore::setItems(std::vector<Entry> items)
{
    if (items == items_)
        return;
    // The model's rows point into the list: it is empty while the list changes.
    model_.reset({});
    items_ = std::move(items);
    refilter();
    Q_EMIT itemsChanged();
}

bool ClipboardStore::looksLikeLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(u' '))
        return false;
    return trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"));
}

bool ClipboardStore::isLocalFile(const QUrl& url)
{
    if (url.scheme() != QLatin1String("file") || !url.path().startsWith(u'/'))
        return false;
    const QString host = url.host();
    return host.isEmpty() || host == QLatin1String("localhost")
        || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

void ClipboardStore::checkPasteboard()
{
    const int count = pasteboard_.changeCount();
    if (count == lastChangeCount_)
        return;
    lastChangeCount_ = count;
    pasteboard_.requestContents({maxTextBytes_, skippedTypes});
}

void ClipboardStore::record(const PasteboardContents& contents)
{
    // A read overtaken by a newer change, ours included, is dropped.
    if (contents.changeCount != lastChangeCount_ || !contents.answered)
        return;
    for (const auto& skipped : skippedTypes)
        if (contents.types.contains(skipped))
            return;

    const QList<QUrl>& urls = contents.urls;
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), isLocalFile)) {
        if (!contents.urlsComplete) {
            SystemLog::write(QStringLiteral("Clipboard: a list of files longer than %1 was not recorded.")
                                 .arg(sizeText(maxTextBytes_)));
            return;
        }
        QStringList paths;
        for (const QUrl& url : urls)
            paths << url.path();
        if (paths.size() <= maxFileRows) {
            for (const QString& path : paths)
                add(ClipboardItem::Kind::File, path);
        } else {
            add(ClipboardItem::Kind::File, paths.join(u'\n'));
        }
        return;
    }

    const auto& text = contents.text;
    if (text && !text->isEmpty())
        add(looksLikeLink(*text) ? ClipboardItem::Kind::Link : ClipboardItem::Kind::Text, *text,
            contents.fullTextBytes);
}

void ClipboardStore::add(ClipboardItem::Kind kind, const QString& content, std::optional<qint64> fullSize)
{
    ClipboardItem item{std::nullopt, kind, content, clock_.now(), fullSize};
    // A UTF-16 unit takes at most three bytes in UTF-8.
    if (kind != ClipboardItem::Kind::File && content.size() * 3 > maxTextBytes_) {
        const QByteArray bytes = content.toUtf8();
        if (bytes.size() > maxTextBytes_) {
            item.content = QString::fromUtf8(utf8Prefix(bytes, maxTextBytes_));
            item.fullSize = std::max<qint64>(fullSize.value_or(0), bytes.size());
        }
    }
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
    // Rows never change once written, so entries already in memory are
    // reused and only new rows are read.
    QHash<qint64, const Entry*> known;
    for (const auto& entry : items_)
        known.insert(entry.id, &entry);
    std::vector<Entry> items;
    try {
        items = db_.read([&](SQLite::Database& c) {
            std::vector<Entry> list;
            SQLite::Statement rows(c, "SELECT id, kind, createdAt, fullSize FROM clipboardItem "
                                      "ORDER BY createdAt DESC, id DESC LIMIT ?");
            bindAll(rows, {listedItems});
            SQLite::Statement head(c, "SELECT substr(content, 1, ?) AS head, CASE WHEN kind = 'file' "
                                      "THEN length(content) - length(replace(content, char(10), '')) + 1 "
                                      "ELSE 1 END AS files FROM clipboardItem WHERE id = ?");
            while (rows.executeStep()) {
                const Row row(rows);
                const qint64 id = row.integer("id");
                if (auto it = known.constFind(id); it != known.constEnd()) {
                    list.push_back(**it);
                    continue;
                }
                const auto kind = ClipboardItem::kindFromRaw(row.text("kind"));
                if (!kind)
                    throw DecodeError("unknown clipboard kind");
                Entry entry{id, *kind, {}, row.dateTime("createdAt"), row.optionalInteger("fullSize"), {}};
                head.reset();
                bindAll(head, {searchedLength, id});
                if (head.executeStep()) {
                    const Row h(head);
                    const QString start = h.text("head");
                    const qint64 files = h.integer("files");
                    entry.searchKey = folded(start);
                    if (files > 1) {
                        entry.preview = QStringLiteral("%1 files: ").arg(files)
                            + start.left(previewLength).split(u'\n').join(QStringLiteral(", "));
                    } else {
                        entry.preview = start.left(previewLength);
                        entry.preview.replace(u'\n', u' ');
                    }
                    entry.preview.truncate(previewLength);
                }
                list.push_back(std::move(entry));
            }
            return list;
        });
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
        return db_.read([&](SQLite::Database& c) -> std::optional<ClipboardItem> {
            SQLite::Statement select(c, "SELECT * FROM clipboardItem WHERE id = ?");
            bindAll(select, {id});
            if (!select.executeStep())
                return std::nullopt;
            return ClipboardItem::fromRow(select);
        });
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
    lastChangeCount_ = pasteboard_.changeCount();

    setCopiedID(id);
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
    if (count < 1)
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     QStringLiteral("The number of clips must be 1 or more"));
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
    if (position < 1 || position > qsizetype(items_.size()))
        return CommandReply::refused(
            CommandReply::Error::NotFound,
            items_.empty() ? QStringLiteral("The clipboard history is empty")
                           : QStringLiteral("There is no clip %1; the history holds %2").arg(position).arg(items_.size()));
    const Entry entry = items_[size_t(position - 1)];
    copy(entry.id);
    if (copiedID_ != entry.id)
        return CommandReply::refused(CommandReply::Error::Failed, QStringLiteral("The clip could not be read back"));
    return CommandReply::done(oneLine(entry));
}

void ClipboardStore::setCopiedID(qint64 id)
{
    if (copiedID_ == id)
        return;
    copiedID_ = id;
    Q_EMIT copiedIDChanged();
}

namespace {

// Removed rows wait here until their removal can no longer be undone. A
// temporary table lives only as long as the connection: a removal that is
// still undoable at quit becomes final, and nothing comes back later.
void makeRemovedTable(SQLite::Database& c)
{
    c.exec("CREATE TEMP TABLE IF NOT EXISTS clipboardRemoved (batch INTEGER NOT NULL, id INTEGER NOT NULL, "
           "kind TEXT NOT NULL, content TEXT NOT NULL, createdAt DATETIME NOT NULL, contentHash TEXT NOT NULL, "
           "fullSize INTEGER)");
}

} // namespace

void ClipboardStore::setAside(const QString& what, std::optional<qint64> id)
{
    // Copies still waiting are part of the history being cleared; they
    // come back with it.
    std::deque<StoreWrites::Record> waiting;
    if (!id)
        waiting = writes_.pending();
    qint64 batch = 0;
    qint64 count = 0;
    const bool moved = writes_.attempt(what, [&](SQLite::Database& c) {
        makeRemovedTable(c);
        batch = c.execAndGet("SELECT COALESCE(MAX(batch), 0) + 1 FROM temp.clipboardRemoved").getInt64();
        const char* const where = id ? " WHERE id = ?" : "";
        SQLite::Statement keep(c, std::string("INSERT INTO temp.clipboardRemoved (batch, id, kind, content, "
                                              "createdAt, contentHash, fullSize) SELECT ?, id, kind, content, "
                                              "createdAt, contentHash, fullSize FROM main.clipboardItem")
                                      + where);
        SQLite::Statement del(c, std::string("DELETE FROM main.clipboardItem") + where);
        if (id) {
            bindAll(keep, {batch, *id});
            bindAll(del, {*id});
        } else {
            bindAll(keep, {batch});
        }
        count = keep.exec();
        del.exec();
    });
    if (moved && !id) {
        writes_.discardPending();
        count += qint64(waiting.size());
    }
    if (moved && count > 0) {
        removals_.push_back(Removal{batch, count, !id, std::move(waiting), {}});
        startExpiry(removals_.back());
        Q_EMIT undoChanged();
    }
    reload();
}

void ClipboardStore::startExpiry(Removal& removal)
{
    QPointer<ClipboardStore> self(this);
    removal.expiry = clock_.after(undoWindow, [self, batch = removal.batch] {
        if (self)
            self->forget(batch);
    });
}

// The removal can no longer be undone: its rows go for good.
void ClipboardStore::forget(qint64 batch)
{
    const auto it = std::find_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return r.batch == batch; });
    if (it == removals_.end())
        return;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement del(c, "DELETE FROM temp.clipboardRemoved WHERE batch = ?");
            bindAll(del, {batch});
            del.exec();
        });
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
    setAside(QStringLiteral("remove the entry"), id);
}

void ClipboardStore::clear()
{
    const bool had = hasItems() || hasPending();
    setAside(QStringLiteral("clear the history"), std::nullopt);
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
    const bool restored = writes_.attempt(QStringLiteral("bring the clips back"), [&](SQLite::Database& c) {
        makeRemovedTable(c);
        // A copy of the same content made since is the newer one and stays
        // the only row of it.
        SQLite::Statement back(c, "INSERT INTO main.clipboardItem (id, kind, content, createdAt, contentHash, "
                                  "fullSize) SELECT r.id, r.kind, r.content, r.createdAt, r.contentHash, r.fullSize "
                                  "FROM temp.clipboardRemoved r WHERE r.batch = ? AND NOT EXISTS (SELECT 1 FROM "
                                  "main.clipboardItem m WHERE m.contentHash = r.contentHash AND m.content = r.content)");
        bindAll(back, {last.batch});
        back.exec();
        SQLite::Statement del(c, "DELETE FROM temp.clipboardRemoved WHERE batch = ?");
        bindAll(del, {last.batch});
        del.exec();
        SQLite::Statement trim(c, "DELETE FROM main.clipboardItem WHERE id NOT IN\n"
                                  "(SELECT id FROM main.clipboardItem ORDER BY createdAt DESC LIMIT ?)");
        bindAll(trim, {maxItems});
        trim.exec();
    });
    if (!restored) {
        // The rows stay aside, and Undo stays for another try.
        startExpiry(last);
        return;
    }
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
    const Removal& last = removals_.back();
    if (!last.wholeHistory)
        return QStringLiteral("Removed a clip");
    return last.count == 1 ? QStringLiteral("Cleared 1 clip") : QStringLiteral("Cleared %1 clips").arg(last.count);
}

void ClipboardStore::listShown(bool shown)
{
    listsShown_ = std::max(0, listsShown_ + (shown ? 1 : -1));
    if (listsShown_ == 0) {
        ageRefresh_.reset();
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
