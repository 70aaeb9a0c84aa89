#include "storage/DataTransferSchema.h"

#include "storage/DatabaseMigrator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QLocale>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <climits>
#include <set>

namespace vantrel::DataTransfer {

QByteArray quote(const QString& identifier)
{
    QByteArray q = identifier.toUtf8();
    // Doubling each embedded quote keeps any name a single identifier, so a"b becomes "a""b".
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

Affinity affinityOf(const QString& declared)
{
    // The tests run in SQLite's affinity order, so "BIGINT" is Integer, an empty type is Blob, and
    // "DECIMAL" falls through to Numeric.
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Affinity::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

QString text(const SQLite::Column& column)
{
    return QString::fromUtf8(column.getText());
}

std::vector<Table> schemaTables(SQLite::Database& c)
{
    std::vector<Table> found;
    // The ESCAPE makes the underscore literal, so only names beginning "sqlite_" are skipped, and
    // ordering by rowid keeps creation order.
    SQLite::Statement tables(c, "SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ?1 ORDER BY rowid");
    tables.bind(1, DatabaseMigrator::bookkeepingTable);
    while (tables.executeStep()) {
        Table t;
        t.name = text(tables.getColumn(0));
        t.quoted = quote(t.name);
        // Any occurrence of the word anywhere in the CREATE text counts.
        t.autoincrement = text(tables.getColumn(1)).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        found.push_back(std::move(t));
    }
    for (Table& t : found) {
        SQLite::Statement info(c, "SELECT name, type, dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid");
        info.bind(1, t.name.toStdString());
        int keyColumns = 0;
        int keyIndex = -1;
        bool integerKey = false;
        while (info.executeStep()) {
            Column column;
            column.name = text(info.getColumn(0));
            column.quoted = quote(column.name);
            const QString type = text(info.getColumn(1));
            column.affinity = affinityOf(type);
            column.dateTime = type.contains(QLatin1String("DATE"), Qt::CaseInsensitive)
                              || type.contains(QLatin1String("TIME"), Qt::CaseInsensitive);
            if (!info.getColumn(2).isNull())
                column.defaultSql = text(info.getColumn(2));
            // pk is the column's position in the primary key, and 0 means it is not part of it.
            if (info.getColumn(3).getInt() > 0) {
                ++keyColumns;
                keyIndex = int(t.columns.size());
                integerKey = type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
            t.columns.push_back(std::move(column));
        }
        // Only a single-column key declared exactly INTEGER aliases the rowid, so "INT" or a
        // two-column key leaves key at -1.
        if (keyColumns == 1 && integerKey)
            t.key = keyIndex;
        SQLite::Statement keys(c, R"(SELECT "table", "from" FROM pragma_foreign_key_list(?1))");
        keys.bind(1, t.name.toStdString());
        while (keys.executeStep()) {
            const int column = t.columnIndex(text(keys.getColumn(1)));
            // A foreign key whose column is not found by name is dropped.
            if (column >= 0)
                t.references.push_back({column, text(keys.getColumn(0))});
        }
    }

    // Parents first; a table is placed once everything it refers to is.
    std::vector<Table> ordered;
    std::set<QString> placed;
    while (ordered.size() < found.size()) {
        bool progress = false;
        for (Table& t : found) {
            if (placed.count(t.name))
                continue;
            // Self-references and parents that are not in the list never hold a table back. With
            // found = [B, A] and B referring to A, the first pass places A and the second places
            // B.
            bool ready = true;
            for (const Reference& r : t.references)
                if (r.parent != t.name && !placed.count(r.parent)
                    && std::any_of(found.begin(), found.end(), [&](const Table& o) { return o.name == r.parent; }))
                    ready = false;
            if (ready) {
                placed.insert(t.name);
                ordered.push_back(t);
                progress = true;
            }
        }
        // When a pass places nothing, the rest go in creation order, which ends the loop.
        if (!progress) // a cycle: keep the creation order for the rest
            for (Table& t : found)
                if (placed.insert(t.name).second)
                    ordered.push_back(t);
    }
    return ordered;
}

QByteArray selectAll(const Table& t)
{
    QByteArray sql = "SELECT ";
    for (std::size_t i = 0; i < t.columns.size(); ++i)
        sql += (i ? ", " : "") + t.columns[i].quoted;
    sql += " FROM " + t.quoted;
    // Only a rowid key gives a stable order; other tables come back in whatever order SQLite reads
    // them.
    if (t.key >= 0)
        sql += " ORDER BY " + t.columns[std::size_t(t.key)].quoted;
    return sql;
}

QString count(qint64 n)
{
    return QLocale().toString(n);
}

QString rows(qint64 n)
{
    // translate takes an int, so counts above INT_MAX are shown as INT_MAX.
    const int shown = static_cast<int>(std::min<qint64>(n, INT_MAX));
    //: A number of table rows, as part of a sentence such as "Imported 12 rows."
    return QCoreApplication::translate("DataTransfer", "%Ln row(s)", nullptr, shown);
}

QString fileName(const QString& path)
{
    return QStringLiteral("“") + QDir::toNativeSeparators(path) + QStringLiteral("”");
}

void makePrivate(QFileDevice& file)
{
    // Read and write for the owner only; every other permission bit is cleared.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace vantrel::DataTransfer
