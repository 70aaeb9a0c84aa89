#include "features/clipboard/ClipboardMigration.h"

#include "storage/DatabaseMigrator.h"

#include <SQLiteCpp/Database.h>

namespace vantrel {

void ClipboardMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v002_clipboard", [](SQLite::Database& db, const MigrationContext&) {
        db.exec(R"(CREATE TABLE "clipboardItem" (
            "id" INTEGER PRIMARY KEY AUTOINCREMENT,
            "kind" TEXT NOT NULL,
            "content" TEXT NOT NULL,
            "createdAt" DATETIME NOT NULL))");
        db.exec(R"(CREATE INDEX "clipboardItem_createdAt" ON "clipboardItem"("createdAt"))");
    });
}

} // namespace vantrel
