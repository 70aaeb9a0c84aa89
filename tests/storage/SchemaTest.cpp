#include "DatabaseFixture.h"
#include "TestDatabase.h"
#include "ManualClock.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <SQLiteCpp/Statement.h>

#include <map>
#include <set>

using vantrel::Database;

namespace {

struct Column {
    std::string name, type;
    bool notNull;
    std::string defaultValue; // as SQLite reports it; "" for none
    int pk;                   // position in the primary key, 0 if not part of it
    bool operator==(const Column&) const = default;
};
struct Index {
    std::string name;
    bool unique;
    std::vector<std::string> columns;
    bool operator==(const Index&) const = default;
};
struct ForeignKey {
    std::string from, table, to, onUpdate, onDelete;
    bool operator==(const ForeignKey&) const = default;
};
struct Table {
    std::vector<Column> columns;
    bool autoincrement = false;
    std::vector<Index> indexes; // explicit and unique-key indexes, by name
    std::vector<ForeignKey> foreignKeys;
};

std::ostream& operator<<(std::ostream& os, const Column& c)
{
    return os << c.name << ' ' << c.type << (c.notNull ? " NOT NULL" : "") << " DEFAULT[" << c.defaultValue
              << "] pk=" << c.pk;
}
std::ostream& operator<<(std::ostream& os, const Index& i)
{
    os << i.name << (i.unique ? " UNIQUE (" : " (");
    for (const auto& c : i.columns)
        os << c << ' ';
    return os << ')';
}
std::ostream& operator<<(std::ostream& os, const ForeignKey& f)
{
    return os << f.from << " -> " << f.table << '(' << f.to << ") ON UPDATE " << f.onUpdate << " ON DELETE "
              << f.onDelete;
}

const Column id{"id", "INTEGER", false, "", 1};
Column notNull(const char* name, const char* type, const char* def = "") { return {name, type, true, def, 0}; }
Column nullable(const char* name, const char* type, const char* def = "") { return {name, type, false, def, 0}; }

// What each feature defines.
const std::map<std::string, Table> expected = {
    {"scratchpad", {{id, nullable("body", "TEXT", "''"), nullable("updatedAt", "DATETIME")}, false, {}, {}}},
    {"clipboardItem",
     {{id, notNull("kind", "TEXT"), notNull("content", "TEXT"), notNull("createdAt", "DATETIME"),
       notNull("contentHash", "TEXT", "''"), nullable("fullSize", "INTEGER")},
      true,
      {{"clipboardItem_contentHash", false, {"contentHash"}}, {"clipboardItem_createdAt", false, {"createdAt"}}},
      {}}},
    {"timerSession",
     {{id, notNull("mode", "TEXT"), notNull("startedAt", "DATETIME"), notNull("endedAt", "DATETIME"),
       notNull("seconds", "INTEGER"), notNull("label", "TEXT", "''")},
      true,
      {},
      {}}},
    {"appUsage",
     {{id, notNull("bundleID", "TEXT"), notNull("appName", "TEXT"), notNull("startedAt", "DATETIME"),
       notNull("endedAt", "DATETIME"), notNull("seconds", "INTEGER")},
      true,
      {{"appUsage_startedAt", false, {"startedAt"}}},
      {}}},
    {"hydrationLog",
     {{id, notNull("amountML", "INTEGER"), notNull("loggedAt", "DATETIME")},
      true,
      {{"hydrationLog_loggedAt", false, {"loggedAt"}}},
      {}}},
    {"project",
     {{id, notNull("name", "TEXT"), notNull("color", "TEXT"), notNull("createdAt", "DATETIME"),
       notNull("archived", "BOOLEAN", "0")},
      true,
      {},
      {}}},
    {"timeEntry",
     {{id, notNull("projectId", "INTEGER"), notNull("startedAt", "DATETIME"), nullable("endedAt", "DATETIME"),
       notNull("seconds", "INTEGER", "0"), notNull("note", "TEXT", "''")},
      true,
      {{"index_timeEntry_on_projectId", false, {"projectId"}}, {"timeEntry_startedAt", false, {"startedAt"}}},
      {{"projectId", "project", "id", "NO ACTION", "CASCADE"}}}},
    {"breatheSession",
     {{id, notNull("pattern", "TEXT"), notNull("seconds", "INTEGER"), notNull("breaths", "INTEGER"),
       notNull("startedAt", "DATETIME")},
      true,
      {},
      {}}},
    {"habit",
     {{id, notNull("name", "TEXT"), notNull("icon", "TEXT"), notNull("color", "TEXT"), notNull("schedule", "TEXT"),
       notNull("kind", "TEXT"), notNull("target", "INTEGER", "1"), notNull("source", "TEXT", "'none'"),
       nullable("sourceCategoryId", "INTEGER"), nullable("reminderMinutes", "INTEGER"),
       notNull("sortOrder", "INTEGER", "0"), notNull("archived", "BOOLEAN", "0"), notNull("createdAt", "DATETIME")},
      true,
      {},
      {}}},
    {"habitLog",
     {{id, notNull("habitId", "INTEGER"), notNull("day", "TEXT"), notNull("count", "INTEGER", "0"),
       notNull("skipped", "BOOLEAN", "0"), nullable("completedAt", "DATETIME")},
      true,
      {{"index_habitLog_on_habitId", false, {"habitId"}}, {"sqlite_autoindex_habitLog_1", true, {"habitId", "day"}}},
      {{"habitId", "habit", "id", "NO ACTION", "CASCADE"}}}},
    {"habitState",
     {{id, notNull("habitId", "INTEGER"), nullable("evaluatedThrough", "TEXT"), nullable("remindedOn", "TEXT")},
      true,
      {{"sqlite_autoindex_habitState_1", true, {"habitId"}}},
      {{"habitId", "habit", "id", "NO ACTION", "CASCADE"}}}},
    {"calorieProfile",
     {{id, notNull("sex", "TEXT"), notNull("age", "INTEGER"), notNull("heightCm", "DOUBLE"),
       notNull("weightKg", "DOUBLE"), notNull("goalKg", "DOUBLE"), notNull("activity", "DOUBLE"),
       notNull("paceKgPerWeek", "DOUBLE"), notNull("useImperial", "BOOLEAN", "0"), notNull("startedAt", "DATETIME")},
      false,
      {},
      {}}},
    {"meal",
     {{id, notNull("name", "TEXT"), notNull("kcal", "INTEGER"), notNull("loggedAt", "DATETIME")},
      true,
      {{"meal_loggedAt", false, {"loggedAt"}},
       {"meal_loggedAt_kcal", false, {"loggedAt", "kcal"}},
       {"meal_name", false, {"name", "loggedAt", "kcal"}}},
      {}}},
    {"weightLog", {{id, notNull("kg", "DOUBLE"), notNull("loggedAt", "DATETIME")}, true, {}, {}}},
    {"calorieBudget",
     {{{"day", "TEXT", true, "", 1}, notNull("budget", "INTEGER")},
      false,
      {{"sqlite_autoindex_calorieBudget_1", true, {"day"}}},
      {}}},
};

class SchemaTest : public vantrel::test::DatabaseFixture {
protected:
    SQLite::Database& c() { return db->queue(); }
};

TEST_F(SchemaTest, EveryTableIsExactlyAsItsFeatureDefinesIt)
{
    std::set<std::string> tables;
    SQLite::Statement list(c(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                "AND name <> ?");
    list.bind(1, vantrel::DatabaseMigrator::bookkeepingTable);
    while (list.executeStep())
        tables.insert(list.getColumn(0).getString());
    std::set<std::string> expectedNames;
    for (const auto& [name, _] : expected)
        expectedNames.insert(name);
    EXPECT_EQ(tables, expectedNames);

    for (const auto& [name, table] : expected) {
        SCOPED_TRACE(name);
        std::vector<Column> columns;
        SQLite::Statement info(c(), "PRAGMA table_info(\"" + name + "\")");
        while (info.executeStep()) {
            columns.push_back({info.getColumn("name").getString(), info.getColumn("type").getString(),
                               info.getColumn("notnull").getInt() != 0,
                               info.getColumn("dflt_value").isNull() ? "" : info.getColumn("dflt_value").getString(),
                               info.getColumn("pk").getInt()});
        }
        EXPECT_EQ(columns, table.columns);

        const std::string sql = c().execAndGet("SELECT sql FROM sqlite_master WHERE name = '" + name + "'").getString();
        EXPECT_EQ(sql.find("AUTOINCREMENT") != std::string::npos, table.autoincrement) << sql;

        std::vector<Index> indexes;
        SQLite::Statement indexList(c(), "PRAGMA index_list(\"" + name + "\")");
        while (indexList.executeStep()) {
            Index index{indexList.getColumn("name").getString(), indexList.getColumn("unique").getInt() != 0, {}};
            SQLite::Statement indexInfo(c(), "PRAGMA index_info(\"" + index.name + "\")");
            while (indexInfo.executeStep())
                index.columns.push_back(indexInfo.getColumn("name").getString());
            indexes.push_back(index);
        }
        std::sort(indexes.begin(), indexes.end(), [](auto& a, auto& b) { return a.name < b.name; });
        EXPECT_EQ(indexes, table.indexes);

        std::vector<ForeignKey> keys;
        SQLite::Statement fks(c(), "PRAGMA foreign_key_list(\"" + name + "\")");
        while (fks.executeStep()) {
            keys.push_back({fks.getColumn("from").getString(), fks.getColumn("table").getString(),
                            fks.getColumn("to").getString(), fks.getColumn("on_update").getString(),
                            fks.getColumn("on_delete").getString()});
        }
        EXPECT_EQ(keys, table.foreignKeys);
    }
}

TEST_F(SchemaTest, DeletingAParentCascadesToItsRows)
{
    c().exec("INSERT INTO project (id, name, color, createdAt) VALUES (1, 'Work', '#5B8DEF', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO project (id, name, color, createdAt) VALUES (2, 'Home', '#F2994A', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO timeEntry (projectId, startedAt) VALUES (1, '2025-03-07 09:00:00.000'), "
             "(2, '2025-03-07 10:00:00.000')");
    c().exec("INSERT INTO habit (id, name, icon, color, schedule, kind, createdAt) "
             "VALUES (1, 'Read', 'book', '#5B8DEF', '1111111', 'check', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO habitLog (habitId, day, count) VALUES (1, '2025-03-07', 1), (1, '2025-03-08', 0)");

    c().exec("DELETE FROM project WHERE id = 1");
    c().exec("DELETE FROM habit WHERE id = 1");
    EXPECT_EQ(c().execAndGet("SELECT COUNT(*) FROM timeEntry").getInt(), 1);
    EXPECT_EQ(c().execAndGet("SELECT COUNT(*) FROM habitLog").getInt(), 0);
}

TEST_F(SchemaTest, ConstraintsRejectBadRows)
{
    c().exec("INSERT INTO habit (id, name, icon, color, schedule, kind, createdAt) "
             "VALUES (1, 'Read', 'book', '#5B8DEF', '1111111', 'check', '2025-03-07 09:00:00.000')");
    c().exec("INSERT INTO habitLog (habitId, day) VALUES (1, '2025-03-07')");
    for (const char* bad : {
             "INSERT INTO habitLog (habitId, day) VALUES (1, '2025-03-07')",       // one row per habit and day
             "INSERT INTO habitLog (habitId, day) VALUES (9, '2025-03-07')",       // no such habit
             "INSERT INTO timeEntry (projectId, startedAt) VALUES (9, '2025-03-07 09:00:00.000')",
             "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (NULL, '2025-03-07 09:00:00.000')",
             "INSERT INTO calorieBudget (day, budget) VALUES (NULL, 1800)",
         }) {
        EXPECT_THROW(c().exec(bad), SQLite::Exception) << bad;
    }
}

TEST_F(SchemaTest, AutoincrementIdsAreNeverReused)
{
    c().exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', 'a', '2025-03-07 09:00:00.000')");
    c().exec("DELETE FROM clipboardItem");
    c().exec("INSERT INTO clipboardItem (kind, content, createdAt) VALUES ('text', 'b', '2025-03-07 09:00:00.000')");
    EXPECT_EQ(c().execAndGet("SELECT id FROM clipboardItem").getInt(), 2);
}

} // namespace
