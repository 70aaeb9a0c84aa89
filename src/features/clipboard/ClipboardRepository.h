#pragma once

#include "features/clipboard/ClipboardItem.h"
#include "features/clipboard/ClipboardText.h"

#include <QHash>

#include <optional>
#include <vector>

namespace SQLite {
class Database;
}

namespace vantrel {

class Database;

// The clipboard history in the database, and the rows removed but still
// undoable. Those wait in a temporary table, which lives only as long as the
// connection: a removal still undoable at quit becomes final, and nothing
// comes back later. Reads throw on a failed read; the writes run inside the
// caller's transaction (a store's StoreWrites).
class ClipboardRepository {
public:
    explicit ClipboardRepository(Database& db) : db_(db) {}

    // The newest `limit` entries, newest first, with their preview and
    // searched start; rows never change once written, so entries in
    // `known` are reused and only new rows are read.
    std::vector<clipboard::Entry> newest(int limit, const QHash<qint64, const clipboard::Entry*>& known,
                                         int searchedLength, int previewLength);
    // The whole content of an entry.
    std::optional<ClipboardItem> item(qint64 id);
    // The rows of a removal that can no longer be undone go for good.
    void dropRemoved(qint64 batch);

    // A copy becomes the newest row; an equal older row goes, and beyond
    // `maxItems` the oldest do.
    static void insertCopy(SQLite::Database& c, const ClipboardItem& item, int maxItems);
    // Moves one row, or all with none, aside as a new batch; its number and
    // how many rows went.
    struct Removed {
        qint64 batch = 0;
        qint64 count = 0;
    };
    static Removed setAside(SQLite::Database& c, std::optional<qint64> id);
    // Brings a batch back with its ids and times; a copy of the same content
    // made since is the newer one and stays the only row of it.
    static void restore(SQLite::Database& c, qint64 batch, int maxItems);

private:
    Database& db_;
};

} // namespace vantrel
