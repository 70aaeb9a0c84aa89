/*
 * Registers the clipboard table's schema changes. The first creates the history table with an
 * index on creation time. The later one adds a content hash and a full size, fills the hash for
 * rows already there, indexes it, and adds a check that runs on each row.
 */
#include "features/clipboard/ClipboardMigration.h"

#include "features/clipboard/ClipboardItem.h"
#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

#include <SQLiteCpp/Database.h>

#include <vector>

namespace vantrel {

void ClipboardMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v002_clipboard", {
        R"(CREATE TABLE "clipboardItem" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "kind" TEXT NOT NULL,
            "content" TEXT NOT NULL,
            "createdAt" DATETIME NOT NULL))",
        R"(CREATE INDEX "clipboardItem_createdAt" ON "clipboardItem"("createdAt"))",
    });
}

void ClipboardMigration::registerLimitsIn(DatabaseMigrator& migrator)
{
    // A hash of the content to find a repeated copy by an index, and the
    // whole size of a text of which only the start is kept.
    migrator.registerMigration("v012_clipboard_limits", [](SQLite::Database& db, const MigrationContext&) {
        db.exec(R"(ALTER TABLE "clipboardItem" ADD COLUMN "contentHash" TEXT NOT NULL DEFAULT '')");
        db.exec(R"(ALTER TABLE "clipboardItem" ADD COLUMN "fullSize" INTEGER)");
        // Hashes are collected while reading and written only afterwards, so no row is updated
        // while the select is still stepping through the table.
        std::vector<std::pair<qint64, QString>> hashes;
        SQLite::Statement rows(db, R"(SELECT "id", "content" FROM "clipboardItem")");
        while (rows.executeStep()) {
            const Row row(rows);
            hashes.emplace_back(row.integer("id"), ClipboardItem::contentHash(row.text("content")));
        }
        SQLite::Statement update(db, R"(UPDATE "clipboardItem" SET "contentHash" = ? WHERE "id" = ?)");
        for (const auto& [id, hash] : hashes) {
            update.reset();
            bindAll(update, {hash, id});
            update.exec();
        }
        // The index is built once every row has its hash, because the repeat check looks rows up
        // by it.
        db.exec(R"(CREATE INDEX "clipboardItem_contentHash" ON "clipboardItem"("contentHash"))");
    });
    // The check flags a kept text that is longer than the full size it claims: content of 10 UTF-8
    // bytes with a fullSize of 8 is reported, while a row with no fullSize passes.
    migrator.registerRowCheck(QStringLiteral("clipboardItem"), [](SQLite::Database&, SQLite::Statement& row) {
        const ClipboardItem item = ClipboardItem::fromRow(row);
        if (item.fullSize && *item.fullSize < item.content.toUtf8().size())
            return std::optional(QStringLiteral("a full size of %1 bytes, less than what is kept").arg(*item.fullSize));
        return std::optional<QString>();
    });
}

} // namespace vantrel
