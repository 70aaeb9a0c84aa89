#pragma once

#include <QDateTime>
#include <QString>

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace vantrel {

// A value bound to or read from SQL. Booleans are stored as 0 and 1,
// date-times as the stored UTC text.
class SqlValue {
public:
    SqlValue() = default; // NULL
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : v_(qint64(v)) {}
    SqlValue(qint64 v) : v_(v) {}
    SqlValue(bool v) : v_(qint64(v ? 1 : 0)) {}
    SqlValue(double v) : v_(v) {}
    SqlValue(QString v) : v_(std::move(v)) {}
    SqlValue(const char* v) : v_(QString::fromUtf8(v)) {}
    SqlValue(const QDateTime& v);
    template <class T>
    SqlValue(const std::optional<T>& v)
    {
        if (v)
            *this = SqlValue(*v);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    void bindTo(SQLite::Statement& statement, int index) const;

private:
    std::variant<std::monostate, qint64, double, QString> v_;
};

// Binds values to ?1, ?2, ... in order.
void bindAll(SQLite::Statement& statement, std::initializer_list<SqlValue> values);

// A stored value that does not fit its record: an unknown enumeration text,
// an unreadable date-time, a NULL where a value is required.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The current row of a statement, read by column name.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}

    // Whether the statement selects this column.
    bool has(const char* column) const;
    qint64 integer(const char* column) const;
    std::optional<qint64> optionalInteger(const char* column) const;
    double real(const char* column) const;
    QString text(const char* column) const;
    bool boolean(const char* column) const { return integer(column) != 0; }
    QDateTime dateTime(const char* column) const;
    std::optional<QDateTime> optionalDateTime(const char* column) const;

private:
    SQLite::Column required(const char* column) const;
    SQLite::Statement& statement_;
};

// One column of a record as written to its row.
struct ColumnValue {
    const char* name;
    SqlValue value;
};

using Columns = std::vector<ColumnValue>;

// Writes a record keyed by its "id" column. Table and column names are the
// program's own constants, never outside text.
// INSERT with the given id, or a new one when there is none; returns the row id.
qint64 insertRecord(SQLite::Database& db, const char* table, std::optional<qint64> id, const Columns& columns);
// UPDATE ... WHERE "id" = id; returns the number of rows changed.
int updateRecord(SQLite::Database& db, const char* table, qint64 id, const Columns& columns);

} // namespace vantrel
