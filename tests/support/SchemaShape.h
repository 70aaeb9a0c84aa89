#pragma once

#include "DatabaseFixture.h"
#include "storage/DatabaseMigrator.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A table as SQLite reports it from a database the application migrated,
// next to what a feature expects of it.
namespace vantrel::test::schema {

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
using Tables = std::map<std::string, Table>;

inline std::ostream& operator<<(std::ostream& os, const Column& c)
{
    return os << c.name << ' ' << c.type << (c.notNull ? " NOT NULL" : "") << " DEFAULT[" << c.defaultValue
              << "] pk=" << c.pk;
}
inline std::ostream& operator<<(std::ostream& os, const Index& i)
{
    os << i.name << (i.unique ? " UNIQUE (" : " (");
    for (const auto& c : i.columns)
        os << c << ' ';
    return os << ')';
}
inline std::ostream& operator<<(std::ostream& os, const ForeignKey& f)
{
    return os << f.from << " -> " << f.table << '(' << f.to << ") ON UPDATE " << f.onUpdate << " ON DELETE "
              << f.onDelete;
}

inline const Column id{"id", "INTEGER", false, "", 1};
inline Column notNull(const char* name, const char* type, const char* def = "") { return {name, type, true, def, 0}; }
inline Column nullable(const char* name, const char* type, const char* def = "") { return {name, type, false, def, 0}; }

// Every feature's tables as its own schema test expects them, by feature id,
// so that a test of the whole file can tell a table nobody expects.
inline std::vector<std::pair<std::string, Tables>>& claims()
{
    static std::vector<std::pair<std::string, Tables>> all;
    return all;
}

// A feature's tables, claimed when the test program starts: declare one at
// namespace scope beside the feature's tests.
struct Claim {
    Claim(std::string feature, Tables expected) : tables(std::move(expected))
    {
        claims().emplace_back(std::move(feature), tables);
    }
    Tables tables;
};

// The tables in the file but SQLite's and the migrator's.
inline std::set<std::string> tableNames(SQLite::Database& c)
{
    std::set<std::string> names;
    SQLite::Statement list(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                              "AND name <> ?");
    list.bind(1, DatabaseMigrator::bookkeepingTable);
    while (list.executeStep())
        names.insert(list.getColumn(0).getString());
    return names;
}

// Each of `tables` is in the file exactly as expected: its columns, whether
// ids are never reused, its indexes and its foreign keys.
inline void expectTables(SQLite::Database& c, const Tables& tables)
{
    const std::set<std::string> present = tableNames(c);
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        if (!present.contains(name)) {
            ADD_FAILURE() << "no such table";
            continue;
        }
        std::vector<Column> columns;
        SQLite::Statement info(c, "PRAGMA table_info(\"" + name + "\")");
        while (info.executeStep()) {
            columns.push_back({info.getColumn("name").getString(), info.getColumn("type").getString(),
                               info.getColumn("notnull").getInt() != 0,
                               info.getColumn("dflt_value").isNull() ? "" : info.getColumn("dflt_value").getString(),
                               info.getColumn("pk").getInt()});
        }
        EXPECT_EQ(columns, table.columns);

        const std::string sql = c.execAndGet("SELECT sql FROM sqlite_master WHERE name = '" + name + "'").getString();
        EXPECT_EQ(sql.find("AUTOINCREMENT") != std::string::npos, table.autoincrement) << sql;

        std::vector<Index> indexes;
        SQLite::Statement indexList(c, "PRAGMA index_list(\"" + name + "\")");
        while (indexList.executeStep()) {
            Index index{indexList.getColumn("name").getString(), indexList.getColumn("unique").getInt() != 0, {}};
            SQLite::Statement indexInfo(c, "PRAGMA index_info(\"" + index.name + "\")");
            while (indexInfo.executeStep())
                index.columns.push_back(indexInfo.getColumn("name").getString());
            indexes.push_back(index);
        }
        std::sort(indexes.begin(), indexes.end(), [](auto& a, auto& b) { return a.name < b.name; });
        EXPECT_EQ(indexes, table.indexes);

        std::vector<ForeignKey> keys;
        SQLite::Statement fks(c, "PRAGMA foreign_key_list(\"" + name + "\")");
        while (fks.executeStep()) {
            keys.push_back({fks.getColumn("from").getString(), fks.getColumn("table").getString(),
                            fks.getColumn("to").getString(), fks.getColumn("on_update").getString(),
                            fks.getColumn("on_delete").getString()});
        }
        EXPECT_EQ(keys, table.foreignKeys);
    }
}

// Each statement breaks a constraint and is refused.
inline void expectRefused(SQLite::Database& c, std::initializer_list<const char*> statements)
{
    for (const char* bad : statements)
        EXPECT_THROW(c.exec(bad), SQLite::Exception) << bad;
}

// A database the application migrated, to read its schema from.
class SchemaFixture : public DatabaseFixture {
protected:
    SQLite::Database& c() { return db->queue(); }
};

} // namespace vantrel::test::schema
