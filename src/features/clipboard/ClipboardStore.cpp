#include "features/clipboard/ClipboardStore.h"

#include "platform/Pasteboard.h"
#include "platform/SystemLog.h"
#include "shared/RelativeTime.h"
#include "storage/Database.h"

#include <QPointer>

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

} // namespace

ClipboardListModel::ClipboardListModel(const ClipboardStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store)
{
}

int ClipboardListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ClipboardListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ClipboardItem& item = items_[static_cast<size_t>(index.row())];
    switch (role) {
    case ItemIdRole:
        return item.id.value_or(0);
    case KindRole:
        return ClipboardItem::rawValue(item.kind);
    case Qt::DisplayRole:
    case PreviewRole: {
        // One line, and never more than a screenful of text.
        QString preview = item.content.left(previewLength);
        preview.replace(u'\n', u' ');
        return preview;
    }
    case AgeRole:
        return relativeAge(item.createdAt, store_.clock().now());
    }
    return {};
}

QHash<int, QByteArray> ClipboardListModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {KindRole, "kind"}, {PreviewRole, "preview"}, {AgeRole, "age"}};
}

void ClipboardListModel::reset(std::vector<ClipboardItem> items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

ClipboardStore::ClipboardStore(Database& db, Pasteboard& pasteboard, Clock& clock, QObject* parent)
    : QObject(parent), db_(db), pasteboard_(pasteboard), clock_(clock),
      lastChangeCount_(pasteboard.changeCount()), model_(*this)
{
    reload();
    refilter();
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

std::vector<ClipboardItem> ClipboardStore::filtered() const
{
    const QString needle = trimmedSpacesAndTabs(query_);
    if (needle.isEmpty())
        return items_;
    std::vector<ClipboardItem> result;
    for (const auto& item : items_)
        if (item.content.contains(needle, Qt::CaseInsensitive))
            result.push_back(item);
    return result;
}

void ClipboardStore::refilter()
{
    model_.reset(filtered());
    Q_EMIT filteredChanged();
}

void ClipboardStore::setItems(std::vector<ClipboardItem> items)
{
    if (items == items_)
        return;
    items_ = std::move(items);
    Q_EMIT itemsChanged();
    refilter();
}

bool ClipboardStore::looksLikeLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(u' '))
        return false;
    return trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"));
}

void ClipboardStore::checkPasteboard()
{
    const int count = pasteboard_.changeCount();
    if (count == lastChangeCount_)
        return;
    lastChangeCount_ = count;

    const QStringList types = pasteboard_.types();
    for (const auto& skipped : skippedTypes)
        if (types.contains(skipped))
            return;

    const QList<QUrl> urls = pasteboard_.urls();
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) {
        for (const QUrl& url : urls)
            add(ClipboardItem::Kind::File, url.toLocalFile());
        return;
    }

    const auto text = pasteboard_.string();
    if (text && !text->isEmpty())
        add(looksLikeLink(*text) ? ClipboardItem::Kind::Link : ClipboardItem::Kind::Text, *text);
}

void ClipboardStore::add(ClipboardItem::Kind kind, const QString& content)
{
    try {
        db_.write([&](SQLite::Database& c) {
            SQLite::Statement removeEqual(c, "DELETE FROM clipboardItem WHERE content = ?");
            bindAll(removeEqual, {content});
            removeEqual.exec();
            SQLite::Statement insert(c, "INSERT INTO clipboardItem (kind, content, createdAt) VALUES (?, ?, ?)");
            bindAll(insert, {ClipboardItem::rawValue(kind), content, clock_.now()});
            insert.exec();
            SQLite::Statement trim(c, "DELETE FROM clipboardItem WHERE id NOT IN\n"
                                      "(SELECT id FROM clipboardItem ORDER BY createdAt DESC LIMIT ?)");
            bindAll(trim, {maxItems});
            trim.exec();
        });
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Clipboard add failed: ") + QString::fromUtf8(error.what()));
        return;
    }
    reload();
}

void ClipboardStore::reload()
{
    // Rows never change once written, so contents already in memory are
    // reused and only new rows are read in full.
    QHash<qint64, QString> known;
    for (const auto& item : items_)
        known.insert(*item.id, item.content);
    try {
        setItems(db_.read([&](SQLite::Database& c) {
            std::vector<ClipboardItem> items;
            SQLite::Statement list(c, "SELECT id, kind, createdAt FROM clipboardItem "
                                      "ORDER BY createdAt DESC, id DESC LIMIT ?");
            bindAll(list, {listedItems});
            SQLite::Statement content(c, "SELECT content FROM clipboardItem WHERE id = ?");
            while (list.executeStep()) {
                const Row row(list);
                const auto kind = ClipboardItem::kindFromRaw(row.text("kind"));
                if (!kind)
                    throw DecodeError("unknown clipboard kind");
                ClipboardItem item{row.integer("id"), *kind, {}, row.dateTime("createdAt")};
                if (auto it = known.constFind(*item.id); it != known.constEnd()) {
                    item.content = *it;
                } else {
                    content.reset();
                    bindAll(content, {*item.id});
                    if (content.executeStep())
                        item.content = Row(content).text("content");
                }
                items.push_back(std::move(item));
            }
            return items;
        }));
    } catch (const std::exception&) {
        setItems({});
    }
}

void ClipboardStore::copy(qint64 id)
{
    auto it = std::find_if(items_.begin(), items_.end(), [id](const ClipboardItem& i) { return i.id == id; });
    if (it == items_.end())
        return;
    pasteboard_.clear();
    if (it->kind == ClipboardItem::Kind::File)
        pasteboard_.writeFileURL(QUrl::fromLocalFile(it->content));
    else
        pasteboard_.writeString(it->content);
    // Our own write is not a new entry.
    lastChangeCount_ = pasteboard_.changeCount();
}

void ClipboardStore::remove(qint64 id)
{
    try {
        db_.write([&](SQLite::Database& c) {
            SQLite::Statement del(c, "DELETE FROM clipboardItem WHERE id = ?");
            bindAll(del, {id});
            del.exec();
        });
    } catch (const std::exception&) {
    }
    reload();
}

void ClipboardStore::clear()
{
    try {
        db_.write([](SQLite::Database& c) { c.exec("DELETE FROM clipboardItem"); });
    } catch (const std::exception&) {
    }
    reload();
}

} // namespace vantrel
