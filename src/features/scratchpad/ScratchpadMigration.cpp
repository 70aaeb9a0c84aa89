#include "features/scratchpad/ScratchpadMigration.h"

#include "storage/DatabaseMigrator.h"
#include "storage/SqlValue.h"

#include <SQLiteCpp/Database.h>

namespace vantrel {

void ScratchpadMigration::registerIn(DatabaseMigrator& migrator)
{
    migrator.registerMigration("v001_scratchpad", [](SQLite::Database& db, const MigrationContext& context) {
        db.exec(R"(CREATE TABLE "scratchpad" (
            "id" INTEGER PRIMARY KEY,
            "body" TEXT DEFAULT '',
            "updatedAt" DATETIME))");
        // The one note; it is only ever updated.
        SQLite::Statement seed(db, "INSERT INTO scratchpad (id, body, updatedAt) VALUES (1, '', ?)");
        bindAll(seed, {context.now});
        seed.exec();
    });
    // The one note: a file's note fills it, never a second beside it.
    migrator.registerRowCheck(QStringLiteral("scratchpad"), [](SQLite::Database&, SQLite::Statement& row) {
        const qint64 id = Row(row).integer("id");
        return id == 1 ? std::nullopt
                       : std::optional(QStringLiteral("a second note (id %1); the scratchpad is one note").arg(id));
    });
}

} // namespace vantrel
