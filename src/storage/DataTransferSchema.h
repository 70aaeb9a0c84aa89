#pragma once

// What an export and an import share: the schema as the database itself
// describes it, and the wording of their messages.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QFileDevice;

namespace SQLite {
class Column;
class Database;
} // namespace SQLite

namespace vantrel::DataTransfer {

enum class Affinity { Integer, Real, Text, Numeric, Blob };

struct Column {
    QString name;
    QByteArray quoted;
    Affinity affinity = Affinity::Blob;
    bool dateTime = false;
    std::optional<QString> defaultSql;
};

struct Reference {
    int column = 0; // index in the child's columns
    QString parent;
};

struct Table {
    QString name;
    QByteArray quoted;
    std::vector<Column> columns;
    int key = -1; // the INTEGER PRIMARY KEY column (the rowid), if any
    bool autoincrement = false;
    std::vector<Reference> references;

    int columnIndex(const QString& column) const
    {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == column)
                return int(i);
        return -1;
    }
    // A record kept at a fixed id rather than one of many.
    bool fixedIds() const { return key >= 0 && !autoincrement; }
};

// Names come from the schema, never from a file: a file's names are only
// matched against these.
QByteArray quote(const QString& identifier);
Affinity affinityOf(const QString& declared);
QString text(const SQLite::Column& column);
// Every table but SQLite's own and the migrator's, parents before children
// (then in the order they were created).
std::vector<Table> schemaTables(SQLite::Database& c);
QByteArray selectAll(const Table& t);
QString count(qint64 n);
QString rows(qint64 n);
QString fileName(const QString& path);
// The exported file holds everything the person has written down.
void makePrivate(QFileDevice& file);

} // namespace vantrel::DataTransfer
