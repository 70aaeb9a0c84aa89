/*
 * Copies the whole database out to one JSON file or to one CSV file per table, and reads such a
 * JSON file back in. schemaTables reads tables, columns, keys and foreign keys from SQLite itself
 * and puts parents before children, and both directions work from that list. Exports read
 * everything in one transaction through exportSnapshot and write through QSaveFile, so a target
 * appears only when complete. Imports run Importer inside db.write: it checks the file's header,
 * then feeds each table's rows to a TableImport. TableImport skips rows already present and maps
 * the file's ids of referenced tables to the ids given here, so later tables' references follow.
 * Every failure ends as a Result with a message.
 */
#include "storage/DataTransfer.h"

#include "platform/system/RegularFile.h"
#include "platform/system/SystemClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"
#include "storage/JsonStream.h"
#include "storage/SqlValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace vantrel::DataTransfer {

namespace {

// ---- The schema, read from the database itself

enum class Affinity { Integer, Real, Text, Numeric, Blob };

// A column as the schema declares it. quoted is the name ready to paste into SQL. dateTime is set
// when the declared type mentions DATE or TIME. defaultSql is the default expression as SQLite
// reports it, used by an import's blank-record test.
struct Column {
    QString name;
    QByteArray quoted;
    Affinity affinity = Affinity::Blob;
    bool dateTime = false;
    std::optional<QString> defaultSql;
};

// One foreign key: which column of the child holds it and the name of the table it points to.
struct Reference {
    int column = 0; // index in the child's columns
    QString parent;
};

// A table as read from the schema, with columns in declaration order. key is set only when the
// primary key is a single column declared exactly INTEGER, the rowid's alias; a composite key or
// one declared INT leaves it at -1. autoincrement is a plain text search of the CREATE statement.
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
QByteArray quote(const QString& identifier)
{
    // Doubles every inner quote and wraps the result in quotes: a"b becomes "a""b".
    QByteArray q = identifier.toUtf8();
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// The order of the tests decides mixed names. Anything with INT is Integer, so BIGINT is Integer.
// VARCHAR(10) is Text, an empty type is Blob and DOUBLE is Real. DATETIME matches none of the
// tests and is Numeric.
Affinity affinityOf(const QString& declared)
{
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

// Every table but SQLite's own and the migrator's, parents before children
// (then in the order they were created).
std::vector<Table> schemaTables(SQLite::Database& c)
{
    // The rowid of sqlite_master gives creation order. In the LIKE, _ is a wildcard, so it is
    // escaped to leave out only names that really begin with sqlite_. The migrator's own table is
    // passed as a parameter.
    std::vector<Table> found;
    SQLite::Statement tables(c, "SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ?1 ORDER BY rowid");
    tables.bind(1, DatabaseMigrator::bookkeepingTable);
    while (tables.executeStep()) {
        Table t;
        t.name = text(tables.getColumn(0));
        t.quoted = quote(t.name);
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
            // keyIndex and integerKey follow the last key column seen; they only count when there
            // is exactly one key column.
            if (info.getColumn(3).getInt() > 0) {
                ++keyColumns;
                keyIndex = int(t.columns.size());
                integerKey = type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
            t.columns.push_back(std::move(column));
        }
        if (keyColumns == 1 && integerKey)
            t.key = keyIndex;
        // A key whose from column is not found among the columns is dropped.
        SQLite::Statement keys(c, R"(SELECT "table", "from" FROM pragma_foreign_key_list(?1))");
        keys.bind(1, t.name.toStdString());
        while (keys.executeStep()) {
            const int column = t.columnIndex(text(keys.getColumn(1)));
            if (column >= 0)
                t.references.push_back({column, text(keys.getColumn(0))});
        }
    }

    // Parents first; a table is placed once everything it refers to is.
    std::vector<Table> ordered;
    std::set<QString> placed;
    // Each pass places every table whose parents are placed, are the table itself, or are not
    // among the tables read. Example: A refers to B and was created first. The first pass skips A
    // and places B, and the second places A, giving B, A.
    while (ordered.size() < found.size()) {
        bool progress = false;
        for (Table& t : found) {
            if (placed.count(t.name))
                continue;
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
    // With an integer key, rows come out in id order; otherwise in whatever order SQLite returns
    // them.
    if (t.key >= 0)
        sql += " ORDER BY " + t.columns[std::size_t(t.key)].quoted;
    return sql;
}

QString count(qint64 n)
{
    // Grouped in the default locale: 1234 shows as 1,234 in English.
    return QLocale().toString(n);
}

QString rows(qint64 n)
{
    return n == 1 ? QStringLiteral("1 row") : count(n) + QStringLiteral(" rows");
}

QString fileName(const QString& path)
{
    return QStringLiteral("“") + QDir::toNativeSeparators(path) + QStringLiteral("”");
}

// The exported file holds everything the person has written down.
void makePrivate(QFileDevice& file)
{
    // Only the owner may read or write it. This is set right after opening, before any data is
    // written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// ---- Export

namespace {

Result couldNotWrite(const QString& path, const QFileDevice& file)
{
    return {false, QStringLiteral("Could not write ") + fileName(path) + QStringLiteral(": ") + file.errorString()};
}

// Rows written so far, told to the progress every so many.
struct Written {
    qint64 rows = 0;
    qint64 total = 0;
    const Progress& progress;

    Written& operator++()
    {
        // rows & 1023 is zero at each multiple of 1024, so the callback runs at 1024, 2048 and so
        // on rather than after every row. A final partial count is not reported here.
        if ((++rows & 1023) == 0 && progress)
            progress(rows, total);
        return *this;
    }
};

// Runs write(connection, tables, written) in one read transaction, so what
// is written is one moment's data. write counts the rows it wrote and
// returns a failure, or nothing when all went well.
template <class Write>
Result exportSnapshot(Database& db, const QString& target, const Progress& progress, Write&& write)
{
    Written written{0, 0, progress};
    std::size_t tableCount = 0;
    try {
        SQLite::Database& c = db.queue();
        // The transaction holds one snapshot for the counting and all the reading. An early return
        // or exception leaves it uncommitted, and SQLiteCpp's Transaction then rolls it back when
        // it goes out of scope.
        SQLite::Transaction snapshot(c);
        const std::vector<Table> tables = schemaTables(c);
        tableCount = tables.size();
        // Counting every table costs a full pass over it, so it is done only when a progress
        // callback is given. total is then the sum across tables.
        if (progress) {
            for (const Table& t : tables)
                written.total += c.execAndGet("SELECT count(*) FROM " + t.quoted.toStdString()).getInt64();
            progress(0, written.total);
        }
        if (std::optional<Result> failed = write(c, tables, written))
            return *failed;
        snapshot.commit();
    } catch (const std::exception& error) {
        return {false, QStringLiteral("Could not export: ") + QString::fromUtf8(error.what())};
    }
    // Example: 1234 rows from 5 tables gives "Exported 1,234 rows from 5 tables to “path”." in
    // English.
    return {true, QStringLiteral("Exported %1 from %2 tables to %3.")
                      .arg(rows(written.rows), count(qint64(tableCount)), fileName(target))};
}

// A spreadsheet runs a cell that starts with one of these as a formula
// (=HYPERLINK(…), =cmd|…, +…, @…): such text goes out behind an apostrophe,
// which the spreadsheet shows as the plain text. Numbers are written by
// their stored type, so a stored -5 stays a number.
bool formulaStart(QByteArrayView field)
{
    // Tab and carriage return are in the set too; an empty field never counts.
    return !field.isEmpty() && QByteArrayView("=+-@\t\r").contains(field.front());
}

void csvField(QByteArray& line, const char* data, qsizetype size)
{
    const QByteArrayView field(data, size);
    const bool formula = formulaStart(field);
    // A field needs quotes when it is a formula or holds a comma, quote or line break; otherwise
    // it goes out as it is. Example: =1+1 becomes "'=1+1", and a"b becomes "a""b".
    if (!formula && !field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r')) {
        line.append(field);
        return;
    }
    line.append('"');
    if (formula)
        line.append('\'');
    for (const char c : field) {
        if (c == '"')
            line.append('"');
        line.append(c);
    }
    line.append('"');
}

} // namespace

Result exportJson(Database& db, const QString& path)
{
    // The same export with the system clock and no progress.
    SystemClock clock;
    return exportJson(db, path, clock);
}

Result exportJson(Database& db, const QString& path, const Clock& clock, const Progress& progress)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed or
    // abandoned export therefore leaves any earlier file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return couldNotWrite(path, file);
    makePrivate(file);
    return exportSnapshot(db, path, progress, [&](SQLite::Database& c, const std::vector<Table>& tables,
                                                  Written& written) -> std::optional<Result> {
        JsonWriter json(file);
        // format and application are written before tables, because Importer::run refuses a file
        // whose tables come before both.
        json.beginObject();
        json.key("format");
        json.integer(format);
        json.key("application");
        json.string(QStringLiteral("Vantrel"));
        json.key("version");
        json.string(QCoreApplication::applicationVersion());
        json.key("exportedAt");
        // exportedAt is UTC with milliseconds, taken from the given clock rather than the system
        // time.
        json.string(clock.now().toUTC().toString(Qt::ISODateWithMs));
        json.key("migrations");
        json.beginArray();
        for (const QString& id : DatabaseMigrator::appliedIdentifiers(c))
            json.string(id);
        json.endArray();
        json.key("tables");
        json.beginObject();
        for (const Table& t : tables) {
            json.lineBreak();
            json.key(t.name.toUtf8().constData());
            json.beginObject();
            json.key("columns");
            json.beginArray();
            for (const Column& column : t.columns)
                json.string(column.name);
            json.endArray();
            json.key("rows");
            json.beginArray();
            // There is one statement per table, read inside the same snapshot. Each row becomes a
            // JSON array in the order of the columns list above.
            SQLite::Statement select(c, selectAll(t).toStdString());
            while (select.executeStep()) {
                json.lineBreak();
                json.beginArray();
                for (int i = 0; i < select.getColumnCount(); ++i) {
                    const SQLite::Column value = select.getColumn(i);
                    // Each value is written by its stored type, not the column's declared type.
                    // Blobs become {"base64": …}, the only object readValue accepts.
                    switch (value.getType()) {
                    case SQLITE_INTEGER: json.integer(value.getInt64()); break;
                    case SQLITE_FLOAT: json.real(value.getDouble()); break;
                    case SQLITE_TEXT: json.string(value.getText(), std::size_t(value.getBytes())); break;
                    case SQLITE_BLOB: {
                        const QByteArray encoded =
                            QByteArray(static_cast<const char*>(value.getBlob()), value.getBytes()).toBase64();
                        json.beginObject();
                        json.key("base64");
                        json.string(encoded.constData(), std::size_t(encoded.size()));
                        json.endObject();
                        break;
                    }
                    default: json.null();
                    }
                }
                json.endArray();
                ++written;
            }
            json.endArray();
            json.endObject();
        }
        json.lineBreak();
        json.endObject();
        json.endObject();
        json.lineBreak();
        // A write error shows at flush or at commit; commit is what moves the file into place.
        if (!json.flush() || !file.commit())
            return couldNotWrite(path, file);
        return std::nullopt;
    });
}

Result exportCsv(Database& db, const QString& folder, const Progress& progress)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("Could not create the folder ") + fileName(folder) + QStringLiteral(".")};
    return exportSnapshot(db, folder, progress, [&](SQLite::Database& c, const std::vector<Table>& tables,
                                                    Written& written) -> std::optional<Result> {
        for (const Table& t : tables) {
            // There is one file per table, named after it: a table t becomes t.csv in the folder.
            // Files of tables before a failing one are already committed.
            const QString path = QDir(folder).filePath(t.name + QStringLiteral(".csv"));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return couldNotWrite(path, file);
            makePrivate(file);
            QByteArray line;
            for (std::size_t i = 0; i < t.columns.size(); ++i) {
                if (i)
                    line.append(',');
                const QByteArray name = t.columns[i].name.toUtf8();
                csvField(line, name.constData(), name.size());
            }
            // CRLF line ends are used throughout, and the first line holds the column names.
            line.append("\r\n");
            SQLite::Statement select(c, selectAll(t).toStdString());
            while (select.executeStep()) {
                for (int i = 0; i < select.getColumnCount(); ++i) {
                    if (i)
                        line.append(',');
                    const SQLite::Column value = select.getColumn(i);
                    switch (value.getType()) {
                    case SQLITE_INTEGER: line.append(QByteArray::number(value.getInt64())); break;
                    case SQLITE_FLOAT:
                        // Writes the shortest text that reads back as the same double.
                        line.append(QByteArray::number(value.getDouble(), 'g', QLocale::FloatingPointShortest));
                        break;
                    case SQLITE_TEXT: csvField(line, value.getText(), value.getBytes()); break;
                    case SQLITE_BLOB: {
                        const QByteArray encoded =
                            QByteArray(static_cast<const char*>(value.getBlob()), value.getBytes()).toBase64();
                        csvField(line, encoded.constData(), encoded.size()); // base64 may start with "+"
                        break;
                    }
                    default: break; // NULL: an empty field
                    }
                }
                line.append("\r\n");
                ++written;
                // The buffer is handed to the file every 64 KiB rather than held whole. A write
                // that fails is remembered by QSaveFile and makes commit fail.
                if (line.size() >= 64 * 1024) {
                    file.write(line);
                    line.clear();
                }
            }
            file.write(line);
            if (!file.commit())
                return couldNotWrite(path, file);
        }
        return std::nullopt;
    });
}

// ---- Import

namespace {

// Wrong for this build, not damaged: said as it stands.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row the tools would never have written (an amount out of bounds, a
// date that is not one): the whole file is refused, naming the row.
class RowRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value read from the file. integer and real are both filled from a number, but kind says
// which one binds. bytes holds text as UTF-8, or a blob already decoded from base64.
struct Value {
    enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;

    void bindTo(SQLite::Statement& s, int index) const
    {
        // Text binds as text and a blob as a blob, so the stored type matches what the export
        // wrote.
        switch (kind) {
        case Null: s.bind(index); break;
        case Integer: s.bind(index, static_cast<int64_t>(integer)); break;
        case Real: s.bind(index, real); break;
        case Text: s.bind(index, std::string(bytes.constData(), std::size_t(bytes.size()))); break;
        case Blob: s.bind(index, bytes.constData(), int(bytes.size())); break;
        }
    }
};

[[noreturn]] void damaged(const QString& what)
{
    // importJson reports JsonError as a damaged file, so a structural fault in the data reads the
    // same to the person as a parse error.
    throw JsonError(what.toStdString());
}

// One table of the file going into its table of the database.
class TableImport {
public:
    TableImport(SQLite::Database& c, const Table& table, std::vector<int> fileColumns,
                const std::map<QString, std::unordered_map<qint64, qint64>>& remapped, bool keepIds,
                const std::vector<DatabaseMigrator::RowCheck>* checks)
        : c_(c), t_(table), columns_(std::move(fileColumns)), remapped_(remapped), keepIds_(keepIds), checks_(checks)
    {
        // stored_ re-reads a written row for the row checks. Without checks it stays empty and
        // check returns at once.
        if (checks_ && !checks_->empty())
            stored_.emplace(c_, "SELECT * FROM " + t_.quoted.toStdString() + " WHERE rowid = ?1");
        // keyAt_ is the position in the file's columns of the table's key, or -1 when the file
        // lacks it or the table has none.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i] == t_.key)
                keyAt_ = int(i);
        {
            // before_ is the highest rowid present before any row of the file goes in, and 0 for
            // an empty table.
            SQLite::Statement last(c_, "SELECT coalesce(max(rowid), 0) FROM " + t_.quoted.toStdString());
            last.executeStep();
            before_ = last.getColumn(0).getInt64();
        }
        taken_.emplace(c_, "SELECT 1 FROM " + t_.quoted.toStdString() + " WHERE rowid = ?1");

        insertWithKey_.emplace(c_, insertSql(false).toStdString());
        // insertWithoutKey_ leaves the key out so SQLite picks a new rowid. It exists only when
        // the file carries the key.
        if (keyAt_ >= 0)
            insertWithoutKey_.emplace(c_, insertSql(true).toStdString());
        if (before_ == 0)
            return; // nothing can be present yet

        // For fixed-id records, present_ finds the record by id and fill_ overwrites it from the
        // file. blank_ finds it only while every table column but the key and the date-time
        // columns holds its default, or NULL where there is none. Example: columns id (the key)
        // and goal with default 2000 give … WHERE "id" = ?1 AND "goal" IS (2000).
        if (t_.fixedIds() && keyAt_ >= 0) {
            const QByteArray key = t_.columns[std::size_t(t_.key)].quoted;
            present_.emplace(c_, ("SELECT rowid FROM " + t_.quoted + " WHERE " + key + " = ?1").toStdString());
            QByteArray blank = "SELECT 1 FROM " + t_.quoted + " WHERE " + key + " = ?1";
            for (std::size_t i = 0; i < t_.columns.size(); ++i) {
                const Column& column = t_.columns[i];
                if (int(i) == t_.key || column.dateTime)
                    continue;
                blank += " AND " + column.quoted + " IS "
                         + (column.defaultSql ? '(' + column.defaultSql->toUtf8() + ')' : QByteArray("NULL"));
            }
            blank_.emplace(c_, blank.toStdString());
            // The UPDATE numbers its slots by file column, key included, so the same bind serves
            // it. Example: file columns id, goal give UPDATE … SET "id" = ?1, "goal" = ?2 WHERE
            // "id" = ?1.
            QByteArray update = "UPDATE " + t_.quoted + " SET ";
            int n = 0;
            for (std::size_t i = 0; i < columns_.size(); ++i)
                update += (n++ ? ", " : "") + t_.columns[std::size_t(columns_[i])].quoted + " = ?"
                          + QByteArray::number(i + 1);
            update += " WHERE " + key + " = ?" + QByteArray::number(keyAt_ + 1);
            fill_.emplace(c_, update.toStdString());
            return;
        }

        // Equal values in every column but the id, among the rows there
        // before: an index over them keeps each look-up short. It lives
        // only inside the import's transaction.
        QByteArray where, indexed;
        // IS treats NULL and NULL as equal, which = would not. Example: file columns id, name,
        // amount with id as the key give WHERE "name" IS ?2 AND "amount" IS ?3 AND rowid <= ?4
        // LIMIT 1. The rowid bound limits matching to the rows there before, so two equal rows
        // within the file both go in.
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (int(i) == keyAt_)
                continue;
            const QByteArray name = t_.columns[std::size_t(columns_[i])].quoted;
            where += name + " IS ?" + QByteArray::number(i + 1) + " AND ";
            indexed += (indexed.isEmpty() ? "" : ", ") + name;
        }
        // A file carrying only the key column leaves nothing to compare. present_ then stays empty
        // and every row is inserted.
        if (indexed.isEmpty())
            return;
        c_.exec(("CREATE INDEX " + indexName() + " ON " + t_.quoted + " (" + indexed + ")").toStdString());
        indexed_ = true;
        present_.emplace(c_, ("SELECT rowid FROM " + t_.quoted + " WHERE " + where + "rowid <= ?"
                              + QByteArray::number(columns_.size() + 1) + " LIMIT 1")
                                 .toStdString());
    }

    // A failed drop is logged rather than thrown, since this also runs while an exception unwinds
    // readRows.
    ~TableImport()
    {
        // The statements go before the index they may use.
        for (auto* s : {&insertWithKey_, &insertWithoutKey_, &present_, &blank_, &fill_, &taken_, &stored_})
            s->reset();
        if (indexed_) {
            try {
                c_.exec(("DROP INDEX IF EXISTS " + indexName()).toStdString());
            } catch (const SQLite::Exception& error) {
                // Rolled back with the transaction all the same.
                SystemLog::write(QStringLiteral("Import: the temporary index could not be dropped: ")
                                 + QString::fromUtf8(error.what()));
            }
        }
    }

    // The file's values for one row, in file column order.
    void add(std::vector<Value>& values, std::unordered_map<qint64, qint64>* ids)
    {
        // References are handled first. An integer in a reference column is rewritten when its
        // parent's file id was given another id here. Example: the parent row with file id 7 went
        // in as 42, so a 7 here becomes 42. Ids the map lacks stay as they are.
        for (const Reference& r : t_.references) {
            const auto at = std::find(columns_.begin(), columns_.end(), r.column);
            if (at == columns_.end())
                continue;
            Value& v = values[std::size_t(at - columns_.begin())];
            const auto parent = remapped_.find(r.parent);
            if (v.kind != Value::Integer || parent == remapped_.end())
                continue;
            const auto id = parent->second.find(v.integer);
            if (id != parent->second.end())
                v.integer = id->second;
        }
        // A key that is NULL or absent counts as none: the row gets a new id and is not recorded
        // for its children.
        const bool hasKey = keyAt_ >= 0 && values[std::size_t(keyAt_)].kind == Value::Integer;
        const qint64 fileId = hasKey ? values[std::size_t(keyAt_)].integer : 0;

        // A fixed-id record that is already there ends here, mapped to itself, and
        // fixedRecordPresent counts it as added or skipped. A record that is not there is inserted
        // below.
        if (t_.fixedIds() && keyAt_ >= 0) {
            if (present_ && hasKey && fixedRecordPresent(values, fileId)) {
                if (ids)
                    (*ids)[fileId] = fileId;
                return;
            }
        } else if (present_) {
            present_->reset();
            bind(*present_, values, false);
            present_->bind(int(columns_.size()) + 1, static_cast<int64_t>(before_));
            // A matching row from before is skipped, and its rowid becomes what the children's
            // references are mapped to.
            if (present_->executeStep()) {
                if (ids && hasKey)
                    (*ids)[fileId] = present_->getColumn(0).getInt64();
                ++skipped;
                return;
            }
        }

        // Keep the file's id where it is free, so a fresh database reads
        // the same; otherwise a new one, which references follow.
        bool keepKey = hasKey && keepIds_;
        // keepIds_ was decided while the table was empty, so there the id is kept without looking.
        // A second row with that id in the file then fails the primary key and counts as skipped.
        if (hasKey && !keepIds_) {
            taken_->reset();
            taken_->bind(1, static_cast<int64_t>(fileId));
            keepKey = !taken_->executeStep();
        }
        // Without a key column in the file there is nothing to leave out, so insertWithKey_
        // serves.
        SQLite::Statement& insert = keepKey || keyAt_ < 0 ? *insertWithKey_ : *insertWithoutKey_;
        insert.reset();
        bind(insert, values, keepKey || keyAt_ < 0);
        try {
            insert.exec();
        } catch (const SQLite::Exception& error) {
            const int code = error.getExtendedErrorCode();
            // Any other failure goes up to readRows, which reports the row as not fitting.
            if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
                ++skipped; // the same record by one of its unique keys
                return;
            }
            throw;
        }
        const qint64 rowid = c_.getLastInsertRowid();
        // The check reads the row back as stored, so it sees the defaults of columns the file
        // lacked.
        check(rowid);
        if (ids && hasKey)
            (*ids)[fileId] = rowid;
        ++added;
    }

    qint64 added = 0;
    qint64 skipped = 0;

private:
    // The record at this fixed id is there: kept, or filled from the file
    // while it holds nothing but its defaults.
    bool fixedRecordPresent(const std::vector<Value>& values, qint64 id)
    {
        // Returns true whenever the record exists, whether filled or kept, so add never inserts a
        // second one.
        present_->reset();
        present_->bind(1, static_cast<int64_t>(id));
        if (!present_->executeStep())
            return false;
        blank_->reset();
        blank_->bind(1, static_cast<int64_t>(id));
        // Only a record still at its defaults is filled; one that differs from them wins over the
        // file.
        if (blank_->executeStep()) {
            fill_->reset();
            bind(*fill_, values, true);
            fill_->exec();
            check(id);
            ++added;
        } else {
            ++skipped;
        }
        return true;
    }

    // The row as written, against the rules of the tool that owns the table.
    void check(qint64 rowid)
    {
        if (!stored_)
            return;
        // stored_ is reset and stepped to the row anew for each rule, so no rule sees the cursor
        // another left behind. The first problem throws RowRefused, which readRows turns into a
        // refusal of the whole file.
        for (const DatabaseMigrator::RowCheck& rule : *checks_) {
            stored_->reset();
            stored_->bind(1, static_cast<int64_t>(rowid));
            // A row that cannot be read back is not checked further.
            if (!stored_->executeStep())
                return;
            std::optional<QString> problem;
            try {
                problem = rule(c_, *stored_);
            } catch (const DecodeError& error) {
                problem = QString::fromUtf8(error.what()); // a value its record cannot read
            }
            if (problem)
                throw RowRefused(problem->toStdString());
        }
    }

    QByteArray indexName() const { return quote(QStringLiteral("vantrel_import_") + t_.name); }

    // Slots keep the file's column numbering even when the key is left out. Example: file columns
    // id, name, amount without the key give ("name", "amount") VALUES (?2, ?3), which bind fills
    // by skipping keyAt_. With only the key in the file and no key wanted, the row takes every
    // default.
    QByteArray insertSql(bool withoutKey) const
    {
        QByteArray names, slots;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (withoutKey && int(i) == keyAt_)
                continue;
            names += (names.isEmpty() ? "" : ", ") + t_.columns[std::size_t(columns_[i])].quoted;
            slots += (slots.isEmpty() ? "?" : ", ?") + QByteArray::number(i + 1);
        }
        if (names.isEmpty())
            return "INSERT INTO " + t_.quoted + " DEFAULT VALUES";
        return "INSERT INTO " + t_.quoted + " (" + names + ") VALUES (" + slots + ")";
    }

    // Values go to ?1.. in file column order; the key only where used.
    void bind(SQLite::Statement& s, const std::vector<Value>& values, bool withKey) const
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (withKey || int(i) != keyAt_)
                values[i].bindTo(s, int(i) + 1);
    }

    SQLite::Database& c_;
    const Table& t_;
    std::vector<int> columns_; // table column index of each file column
    const std::map<QString, std::unordered_map<qint64, qint64>>& remapped_;
    bool keepIds_; // the table was empty: every id in the file is free
    const std::vector<DatabaseMigrator::RowCheck>* checks_;
    int keyAt_ = -1;
    qint64 before_ = 0;
    bool indexed_ = false;
    std::optional<SQLite::Statement> insertWithKey_, insertWithoutKey_, present_, blank_, fill_, taken_, stored_;
};

Value readValue(JsonReader& json, const Table& t, const Column& column, qint64 row)
{
    // Raises damaged, naming the row, the table and the column. row counts from 1 within the
    // table.
    auto wrong = [&](const char* found) {
        damaged(QStringLiteral("row %1 of “%2” has %3 in “%4”").arg(count(row), t.name, QLatin1String(found), column.name));
    };
    Value v;
    switch (json.peek()) {
    case JsonReader::Kind::Null: json.readNull(); break;
    case JsonReader::Kind::Number: {
        const JsonReader::Number n = json.readNumber();
        // A number for a TEXT column is damage; NUMERIC and BLOB columns accept it.
        if (column.affinity == Affinity::Text)
            wrong("a number");
        // Example for an INTEGER column: 3.0 passes, while 3.5 or 1e19 is refused as a row that
        // cannot be kept. The bound of 9.2e18 keeps the value inside the 64-bit range.
        v.kind = n.isInteger ? Value::Integer : Value::Real;
        v.integer = n.integer;
        v.real = n.real;
        // SQLite keeps a whole real in an INTEGER column as an integer; any
        // other stays a real that readers of the column would misread.
        if (v.kind == Value::Real && column.affinity == Affinity::Integer
            && !(std::trunc(v.real) == v.real && std::fabs(v.real) < 9.2e18))
            throw RowRefused(QStringLiteral("“%1” is %2, not a whole number")
                                 .arg(column.name, QString::number(v.real))
                                 .toStdString());
        // Date-times are text only, and a number there is refused as a row rather than reported as
        // damage.
        if (column.dateTime)
            throw RowRefused(QStringLiteral("“%1” is a number, not a date-time").arg(column.name).toStdString());
        break;
    }
    case JsonReader::Kind::String:
        v.bytes = json.readString();
        // Text is damage only for INTEGER and REAL columns; NUMERIC and BLOB columns take it.
        if (column.affinity == Affinity::Integer || column.affinity == Affinity::Real)
            wrong("text");
        v.kind = Value::Text;
        if (column.dateTime && !DateTimeText::parse(QString::fromUtf8(v.bytes)))
            throw RowRefused(QStringLiteral("“%1” is not a date-time: “%2”")
                                 .arg(column.name, QString::fromUtf8(v.bytes.left(40)))
                                 .toStdString());
        break;
    case JsonReader::Kind::Object: {
        json.beginObject();
        QString name;
        bool found = false;
        // Every key must be base64 with a text value. A repeated base64 key leaves the last one's
        // bytes.
        while (json.nextKey(name)) {
            if (name != QLatin1String("base64") || json.peek() != JsonReader::Kind::String)
                wrong("an object that is not {\"base64\": …}");
            v.bytes = QByteArray::fromBase64(json.readString());
            found = true;
        }
        if (!found)
            wrong("an empty object");
        v.kind = Value::Blob;
        break;
    }
    case JsonReader::Kind::Bool: wrong("true or false"); break;
    case JsonReader::Kind::Array: wrong("a list"); break;
    }
    return v;
}

struct Counts {
    qint64 added = 0;
    qint64 skipped = 0;
};

class Importer {
public:
    Importer(SQLite::Database& c, JsonReader& json, const DatabaseMigrator::RowChecks& checks,
             std::function<void()> tick)
        : c_(c), json_(json), tick_(std::move(tick)), tables_(schemaTables(c)), checks_(checks)
    {
        // Only tables some table refers to get an id map in readRows, because the ids of the other
        // tables are never needed.
        for (const Table& t : tables_)
            for (const Reference& r : t.references)
                referenced_.insert(r.parent);
    }

    Counts run()
    {
        if (json_.peek() != JsonReader::Kind::Object)
            throw Refused("This is not a Vantrel export file.");
        json_.beginObject();
        QString name;
        bool sawFormat = false, sawApplication = false, sawTables = false;
        // Keys may come in any order, but tables must follow format and application, so both are
        // checked before any row is written. Migrations are checked wherever they appear.
        while (json_.nextKey(name)) {
            if (name == QLatin1String("format")) {
                if (json_.peek() != JsonReader::Kind::Number)
                    damaged(QStringLiteral("the format is not a number"));
                const JsonReader::Number n = json_.readNumber();
                // format must be a whole number of at least 1. A number higher than this build's
                // format is a refusal asking for an update, not damage.
                if (!n.isInteger || n.integer < 1)
                    damaged(QStringLiteral("the format is not a version number"));
                if (n.integer > format)
                    throw Refused(QStringLiteral("This file was written by a newer Vantrel (format %1); update Vantrel "
                                                 "to import it.")
                                      .arg(n.integer)
                                      .toStdString());
                sawFormat = true;
            } else if (name == QLatin1String("application")) {
                if (json_.peek() != JsonReader::Kind::String || json_.readString() != "Vantrel")
                    throw Refused("This is not a Vantrel export file.");
                sawApplication = true;
            } else if (name == QLatin1String("migrations")) {
                readMigrations();
            } else if (name == QLatin1String("tables")) {
                if (!sawFormat || !sawApplication)
                    throw Refused("This is not a Vantrel export file.");
                readTables();
                sawTables = true;
            } else {
                json_.skipValue(); // "version", "exportedAt" and anything added within this format
            }
        }
        json_.finish();
        // A header alone, with no tables key, is damage rather than an empty import.
        if (!sawTables)
            damaged(QStringLiteral("the file holds no tables"));
        return counts_;
    }

private:
    void readMigrations()
    {
        // Each migration the file names must have been applied here; an unknown one means a newer
        // schema and is refused as such. Migrations applied here but absent from the file are
        // accepted.
        const std::set<QString> known = DatabaseMigrator::appliedIdentifiers(c_);
        json_.beginArray();
        while (json_.nextItem()) {
            if (json_.peek() != JsonReader::Kind::String)
                damaged(QStringLiteral("a migration is not text"));
            const QString id = QString::fromUtf8(json_.readString());
            if (!known.count(id))
                throw Refused(QStringLiteral("This file was written by a newer Vantrel (it has %1); update Vantrel "
                                             "to import it.")
                                  .arg(id)
                                  .toStdString());
        }
    }

    const Table* table(const QString& name) const
    {
        for (const Table& t : tables_)
            if (t.name == name)
                return &t;
        return nullptr;
    }

    void readTables()
    {
        json_.beginObject();
        QString name;
        while (json_.nextKey(name)) {
            const Table* t = table(name);
            if (!t)
                damaged(QStringLiteral("it has a table “%1” that this Vantrel does not know").arg(name));
            if (!done_.insert(name).second)
                damaged(QStringLiteral("the table “%1” appears twice").arg(name));
            // A table that an earlier table referred to must not arrive after it, since the
            // child's ids would have gone in unmapped. Example: in a file with child before
            // parent, reading the child stores parent → child, and the parent is then refused.
            if (const auto child = neededBy_.find(name); child != neededBy_.end())
                damaged(QStringLiteral("the table “%1” comes after “%2”, which refers to it").arg(name, child->second));
            // A table's reference to itself does not count, because its name is already in done_.
            for (const Reference& r : t->references)
                if (!done_.count(r.parent))
                    neededBy_.emplace(r.parent, name);
            readTable(*t);
        }
    }

    void readTable(const Table& t)
    {
        std::vector<int> columns;
        bool sawRows = false;
        json_.beginObject();
        QString key;
        while (json_.nextKey(key)) {
            // Column names must be text, known here, and appear only once. The table's other
            // columns get their defaults on insert.
            if (key == QLatin1String("columns")) {
                json_.beginArray();
                while (json_.nextItem()) {
                    if (json_.peek() != JsonReader::Kind::String)
                        damaged(QStringLiteral("a column name of “%1” is not text").arg(t.name));
                    const QString column = QString::fromUtf8(json_.readString());
                    const int index = t.columnIndex(column);
                    if (index < 0)
                        damaged(QStringLiteral("the table “%1” has a column “%2” that this Vantrel does not know")
                                    .arg(t.name, column));
                    if (std::find(columns.begin(), columns.end(), index) != columns.end())
                        damaged(QStringLiteral("the column “%1” of “%2” appears twice").arg(column, t.name));
                    columns.push_back(index);
                }
            } else if (key == QLatin1String("rows")) {
                // An empty or missing columns list also stops the rows.
                if (columns.empty())
                    damaged(QStringLiteral("the rows of “%1” come before its columns").arg(t.name));
                readRows(t, columns);
                sawRows = true;
            } else {
                json_.skipValue();
            }
        }
        if (!sawRows)
            damaged(QStringLiteral("the table “%1” has no rows list").arg(t.name));
    }

    void readRows(const Table& t, const std::vector<int>& columns)
    {
        // keepIds is decided once, before the first row: an empty table keeps the file's ids as
        // they are.
        bool keepIds = false;
        {
            SQLite::Statement empty(c_, "SELECT NOT EXISTS (SELECT 1 FROM " + t.quoted.toStdString() + ")");
            empty.executeStep();
            keepIds = empty.getColumn(0).getInt() != 0;
        }
        // remapped_[t.name] creates the map for a referenced table, so its children find it even
        // when it stays empty.
        std::unordered_map<qint64, qint64>* ids = referenced_.count(t.name) ? &remapped_[t.name] : nullptr;

        const auto checks = checks_.find(t.name);
        TableImport into(c_, t, columns, remapped_, keepIds, checks == checks_.end() ? nullptr : &checks->second);
        std::vector<Value> values;
        qint64 row = 0;
        json_.beginArray();
        while (json_.nextItem()) {
            // tick runs every 1024 rows of a table and reports the reader's byte offset.
            if ((++row & 1023) == 0 && tick_)
                tick_();
            values.clear();
            if (json_.peek() != JsonReader::Kind::Array)
                damaged(QStringLiteral("row %1 of “%2” is not a list").arg(count(row), t.name));
            json_.beginArray();
            try {
                // A row must hold exactly as many values as the columns list. Each value is
                // checked against the column at its position.
                while (json_.nextItem()) {
                    if (values.size() == columns.size())
                        damaged(QStringLiteral("row %1 of “%2” has too many values").arg(count(row), t.name));
                    values.push_back(readValue(json_, t, t.columns[std::size_t(columns[values.size()])], row));
                }
                if (values.size() != columns.size())
                    damaged(QStringLiteral("row %1 of “%2” has too few values").arg(count(row), t.name));
                into.add(values, ids);
            } catch (const SQLite::Exception& error) {
                damaged(QStringLiteral("row %1 of “%2” does not fit: %3").arg(count(row), t.name, QString::fromUtf8(error.what())));
            } catch (const RowRefused& refused) {
                QString problem = QString::fromUtf8(refused.what());
                // Example: "Amount is out of range" becomes "amount is out of range", while "ID
                // missing" keeps its capital because its second letter is upper case.
                if (problem.size() > 1 && problem[1].isLower())
                    problem[0] = problem[0].toLower(); // a sentence of the tool's, now inside this one
                throw Refused(QStringLiteral("Nothing was imported: row %1 of “%2” cannot be kept: %3.")
                                  .arg(count(row), t.name, problem)
                                  .toStdString());
            }
        }
        counts_.added += into.added;
        counts_.skipped += into.skipped;
    }

    SQLite::Database& c_;
    JsonReader& json_;
    std::function<void()> tick_;
    std::vector<Table> tables_;
    const DatabaseMigrator::RowChecks& checks_;
    std::set<QString> referenced_;
    std::set<QString> done_;
    std::map<QString, QString> neededBy_; // a table not yet read -> one that refers to it
    std::map<QString, std::unordered_map<qint64, qint64>> remapped_; // file id -> id here
    Counts counts_;
};

} // namespace

Result importJson(Database& db, const QString& path, const Progress& progress)
{
    QFile file(path);
    // openForReading returns an empty string on success and a reason otherwise.
    if (const QString why = RegularFile::openForReading(file); !why.isEmpty())
        return {false, QStringLiteral("Could not read ") + fileName(path) + QStringLiteral(": ") + why + u'.'};
    const qint64 size = file.size();
    // Files larger than maxImportBytes are refused before any parsing.
    if (size > maxImportBytes)
        return {false, QStringLiteral("Nothing was imported: %1 is %2, larger than any Vantrel export can be.")
                           .arg(fileName(QFileInfo(path).fileName()), QLocale().formattedDataSize(size))};
    JsonReader json(file);
    Counts counts;
    std::function<void()> tick;
    // Progress is measured in bytes of the file read so far, against its size.
    if (progress)
        tick = [&] { progress(json.offset(), size); };
    try {
        // The whole Importer runs inside one db.write call. Any exception it throws leaves the
        // call and becomes one of the messages below.
        counts = db.write([&](SQLite::Database& c) { return Importer(c, json, db.rowChecks(), tick).run(); });
    } catch (const Refused& refused) {
        return {false, QString::fromUtf8(refused.what())};
    } catch (const JsonError& error) {
        return {false, QStringLiteral("Nothing was imported: ") + fileName(QFileInfo(path).fileName())
                           + QStringLiteral(" is damaged (") + QString::fromUtf8(error.what()) + QStringLiteral(").")};
    } catch (const std::exception& error) {
        return {false, QStringLiteral("Nothing was imported: ") + QString::fromUtf8(error.what())};
    }
    // Example: 0 added and 5 skipped gives "Nothing new to import: all 5 rows are already here."
    // 12 added and 3 skipped gives "Imported 12 rows; 3 rows already here."
    if (counts.added == 0)
        return {true, counts.skipped ? QStringLiteral("Nothing new to import: all %1 are already here.").arg(rows(counts.skipped))
                                     : QStringLiteral("The file holds no rows.")};
    return {true, QStringLiteral("Imported %1%2.")
                      .arg(rows(counts.added),
                           counts.skipped ? QStringLiteral("; %1 already here").arg(rows(counts.skipped)) : QString())};
}

} // namespace vantrel::DataTransfer
