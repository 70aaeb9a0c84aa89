/*
 * Reads and writes the clipboard history table. Listing reads row details newest first, reuses the
 * entries the caller already holds, and fetches only the start of each new row's content with a
 * second statement. A removal copies rows into a per-connection temporary table under a batch
 * number and then deletes them, so a restore can insert them back with their ids and times;
 * dropping a batch ends that. Inserts and restores both trim the table to a maximum count
 * afterwards.
 */
#include "features/clipboard/ClipboardRepository.h"

#include "storage/Database.h"
#include "storage/SqlValue.h"

namespace vantrel {

using clipboard::Entry;

namespace {

void makeRemovedTable(SQLite::Database& c)
{
    // IF NOT EXISTS lets setAside and restore call this every time; the table holds the history's
    // columns plus the batch number.
    c.exec("CREATE TEMP TABLE IF NOT EXISTS clipboardRemoved (batch INTEGER NOT NULL, id INTEGER NOT NULL, "
           "kind TEXT NOT NULL, content TEXT NOT NULL, createdAt DATETIME NOT NULL, contentHash TEXT NOT NULL, "
           "fullSize INTEGER)");
}

void trim(SQLite::Database& c, int maxItems)
{
    // Keeps the maxItems newest rows by createdAt and deletes the rest: with maxItems 3 and five
    // rows, the two oldest go.
    SQLite::Statement trim(c, "DELETE FROM main.clipboardItem WHERE id NOT IN\n"
                              "(SELECT id FROM main.clipboardItem ORDER BY createdAt DESC LIMIT ?)");
    bindAll(trim, {maxItems});
    trim.exec();
}

} // namespace

std::vector<Entry> ClipboardRepository::newest(int limit, const QHash<qint64, const Entry*>& known, int searchedLength,
                                               int previewLength)
{
    return db_.read([&](SQLite::Database& c) {
        std::vector<Entry> list;
        SQLite::Statement rows(c, "SELECT id, kind, createdAt, fullSize FROM clipboardItem "
                                  "ORDER BY createdAt DESC, id DESC LIMIT ?");
        bindAll(rows, {limit});
        // Only the first searchedLength characters are read. A file entry counts its newlines plus
        // one, so "a\nb\nc" gives 3 files; every other kind counts 1.
        SQLite::Statement head(c, "SELECT substr(content, 1, ?) AS head, CASE WHEN kind = 'file' "
                                  "THEN length(content) - length(replace(content, char(10), '')) + 1 "
                                  "ELSE 1 END AS files FROM clipboardItem WHERE id = ?");
        while (rows.executeStep()) {
            const Row row(rows);
            const qint64 id = row.integer("id");
            // A known entry is copied as it is, and its content is not read again.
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
            // When the head query finds no row, the entry is still listed, with an empty preview
            // and search key.
            if (head.executeStep()) {
                const Row h(head);
                const QString start = h.text("head");
                entry.searchKey = clipboard::folded(start);
                entry.preview = clipboard::preview(start, h.integer("files"), previewLength);
            }
            list.push_back(std::move(entry));
        }
        return list;
    });
}

std::optional<ClipboardItem> ClipboardRepository::item(qint64 id)
{
    return db_.read([&](SQLite::Database& c) -> std::optional<ClipboardItem> {
        SQLite::Statement select(c, "SELECT * FROM clipboardItem WHERE id = ?");
        bindAll(select, {id});
        if (!select.executeStep())
            return std::nullopt;
        return ClipboardItem::fromRow(select);
    });
}

void ClipboardRepository::dropRemoved(qint64 batch)
{
    db_.read([&](SQLite::Database& c) {
        SQLite::Statement del(c, "DELETE FROM temp.clipboardRemoved WHERE batch = ?");
        bindAll(del, {batch});
        del.exec();
    });
}

void ClipboardRepository::insertCopy(SQLite::Database& c, const ClipboardItem& item, int maxItems)
{
    const QString hash = ClipboardItem::contentHash(item.content);
    // Matching the hash lets the index narrow the rows, and matching the content as well keeps a
    // hash collision from deleting a different text.
    SQLite::Statement removeEqual(c, "DELETE FROM clipboardItem WHERE contentHash = ? AND content = ?");
    bindAll(removeEqual, {hash, item.content});
    removeEqual.exec();
    SQLite::Statement insert(c, "INSERT INTO clipboardItem (kind, content, createdAt, contentHash, "
                                "fullSize) VALUES (?, ?, ?, ?, ?)");
    bindAll(insert, {ClipboardItem::rawValue(item.kind), item.content, item.createdAt, hash,
                     item.fullSize ? SqlValue(*item.fullSize) : SqlValue()});
    insert.exec();
    // Trimming after the insert counts the new row, so the table ends with at most maxItems rows.
    trim(c, maxItems);
}

ClipboardRepository::Removed ClipboardRepository::setAside(SQLite::Database& c, std::optional<qint64> id)
{
    makeRemovedTable(c);
    Removed removed;
    // Batch numbers continue from the largest still waiting: 1 when the temporary table is empty,
    // 4 when batch 3 is there.
    removed.batch = c.execAndGet("SELECT COALESCE(MAX(batch), 0) + 1 FROM temp.clipboardRemoved").getInt64();
    // Without an id, the empty suffix makes both statements cover every row, and only the copy
    // statement takes a bound value.
    const char* const where = id ? " WHERE id = ?" : "";
    SQLite::Statement keep(c, std::string("INSERT INTO temp.clipboardRemoved (batch, id, kind, content, "
                                          "createdAt, contentHash, fullSize) SELECT ?, id, kind, content, "
                                          "createdAt, contentHash, fullSize FROM main.clipboardItem")
                                  + where);
    SQLite::Statement del(c, std::string("DELETE FROM main.clipboardItem") + where);
    if (id) {
        bindAll(keep, {removed.batch, *id});
        bindAll(del, {*id});
    } else {
        bindAll(keep, {removed.batch});
    }
    // The count is the number of rows copied aside, and they are copied before the delete removes
    // them from the main table.
    removed.count = keep.exec();
    del.exec();
    return removed;
}

void ClipboardRepository::restore(SQLite::Database& c, qint64 batch, int maxItems)
{
    makeRemovedTable(c);
    SQLite::Statement back(c, "INSERT INTO main.clipboardItem (id, kind, content, createdAt, contentHash, "
                              "fullSize) SELECT r.id, r.kind, r.content, r.createdAt, r.contentHash, r.fullSize "
                              "FROM temp.clipboardRemoved r WHERE r.batch = ? AND NOT EXISTS (SELECT 1 FROM "
                              "main.clipboardItem m WHERE m.contentHash = r.contentHash AND m.content = r.content)");
    bindAll(back, {batch});
    back.exec();
    SQLite::Statement del(c, "DELETE FROM temp.clipboardRemoved WHERE batch = ?");
    bindAll(del, {batch});
    del.exec();
    // Restored rows can push the table past maxItems, so the oldest are trimmed again.
    trim(c, maxItems);
}

} // namespace vantrel
