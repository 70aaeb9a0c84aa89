/*
 * Turns values into SQLite parameters and reads named columns of the current row back into Qt
 * types. `SqlValue` keeps NULL, integer, real or text in a variant, and `bindTo` picks the
 * matching SQLiteCpp `bind` overload. `Row` looks columns up by name, and its accessors for
 * required values turn NULL into `DecodeError`. `insertRecord` and `updateRecord` build their
 * statements from quoted names and `?` placeholders, then bind the values in the same order as the
 * placeholders.
 */
#include "storage/SqlValue.h"

#include "shared/DateTimeText.h"

#include <SQLiteCpp/Database.h>

#include <cstring>

namespace vantrel {

// A date-time is held only as the text `DateTimeText::format` gives, so it binds like any other
// string.
SqlValue::SqlValue(const QDateTime& v) : v_(DateTimeText::format(v)) {}

void SqlValue::bindTo(SQLite::Statement& statement, int index) const
{
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The empty alternative binds SQL NULL. Booleans and ints were widened to `qint64` by
            // the constructors, so they arrive here as integers.
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.bind(index);
            else if constexpr (std::is_same_v<T, qint64>)
                statement.bind(index, static_cast<int64_t>(value));
            else if constexpr (std::is_same_v<T, double>)
                statement.bind(index, value);
            else
                statement.bind(index, value.toStdString());
        },
        v_);
}

void bindAll(SQLite::Statement& statement, std::initializer_list<SqlValue> values)
{
    // SQLite numbers its parameters from 1.
    int index = 1;
    for (const auto& value : values)
        value.bindTo(statement, index++);
}

bool Row::has(const char* column) const
{
    // The names are compared exactly, case included, with `strcmp` against every column the
    // statement selects.
    for (int i = 0; i < statement_.getColumnCount(); ++i)
        if (std::strcmp(statement_.getColumnName(i), column) == 0)
            return true;
    return false;
}

SQLite::Column Row::required(const char* column) const
{
    auto value = statement_.getColumn(column);
    // NULL in a column that must have a value raises `DecodeError` naming the column. The nullable
    // readers check `isNull` themselves instead.
    if (value.isNull())
        throw DecodeError(std::string("NULL in required column ") + column);
    return value;
}

qint64 Row::integer(const char* column) const
{
    return required(column).getInt64();
}

std::optional<qint64> Row::optionalInteger(const char* column) const
{
    auto value = statement_.getColumn(column);
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.getInt64());
}

double Row::real(const char* column) const
{
    return required(column).getDouble();
}

QString Row::text(const char* column) const
{
    auto value = statement_.getColumn(column);
    // A NULL column gives a null `QString`. The byte count is passed so the conversion uses
    // exactly the stored length.
    return value.isNull() ? QString() : QString::fromUtf8(value.getText(), value.getBytes());
}

QDateTime Row::dateTime(const char* column) const
{
    auto value = required(column);
    auto parsed = DateTimeText::parse(QString::fromUtf8(value.getText(), value.getBytes()));
    // Text that `DateTimeText` cannot parse raises `DecodeError` with both the column and the
    // stored text.
    if (!parsed)
        throw DecodeError(std::string("not a date-time in column ") + column + ": " + value.getString());
    return *parsed;
}

std::optional<QDateTime> Row::optionalDateTime(const char* column) const
{
    // NULL is caught here first, so the `required` check inside `dateTime` only ever sees a value.
    if (statement_.getColumn(column).isNull())
        return std::nullopt;
    return dateTime(column);
}

namespace {
std::string quoted(const char* name)
{
    return std::string("\"") + name + "\"";
}
} // namespace

qint64 insertRecord(SQLite::Database& db, const char* table, std::optional<qint64> id, const Columns& columns)
{
    // "id" always comes first, so it takes placeholder 1. With columns `name` and `size`, the
    // statement is `INSERT INTO "t" ("id", "name", "size") VALUES (?, ?, ?)`.
    std::string names = quoted("id"), marks = "?";
    for (const auto& c : columns) {
        names += ", " + quoted(c.name);
        marks += ", ?";
    }
    SQLite::Statement statement(db, "INSERT INTO " + quoted(table) + " (" + names + ") VALUES (" + marks + ")");
    // An empty `id` binds NULL, and the id the row ends with is what `getLastInsertRowid` returns
    // below.
    SqlValue(id).bindTo(statement, 1);
    int index = 2;
    for (const auto& c : columns)
        c.value.bindTo(statement, index++);
    statement.exec();
    return db.getLastInsertRowid();
}

int updateRecord(SQLite::Database& db, const char* table, qint64 id, const Columns& columns)
{
    std::string assignments;
    for (const auto& c : columns)
        assignments += (assignments.empty() ? "" : ", ") + quoted(c.name) + " = ?";
    SQLite::Statement statement(db, "UPDATE " + quoted(table) + " SET " + assignments + " WHERE \"id\" = ?");
    int index = 1;
    for (const auto& c : columns)
        c.value.bindTo(statement, index++);
    // The id is bound after every column, at index columns.size() + 1, to match the trailing
    // `WHERE "id" = ?`.
    statement.bind(index, static_cast<int64_t>(id));
    // `exec` returns the number of rows changed, which is 0 when no row has this id.
    return statement.exec();
}

} // namespace vantrel
