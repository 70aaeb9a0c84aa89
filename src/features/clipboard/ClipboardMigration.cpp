#include "features/clipboard/ClipboardMigration.h"

#include "storage/DatabaseMigrator.h"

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

} // namespace vantrel
