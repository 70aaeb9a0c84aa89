/*
 * Reads an exported JSON document back into the database while it streams, inside one db.write
 * call. importJson checks that the file is regular and within maxImportBytes, then hands an
 * Importer to db.write. The Importer checks the header keys before any table, reads the tables in
 * the order that references demand, and builds one TableImport per table to decide row by row
 * whether to skip, fill or insert. For tables other tables refer to, it records file id to new id
 * in remapped_, and later tables rewrite their references through that map. Problems travel as
 * three exceptions: JsonError for a damaged file, Refused for a file wrong for this build, and
 * RowRefused for a row a tool's rule rejects.
 */
#include "storage/DataTransfer.h"

#include "platform/system/RegularFile.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/DataTransferSchema.h"
#include "storage/Database.h"
#include "storage/JsonStream.h"
#include "storage/SqlValue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <SQLiteCpp/Statement.h>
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

// One cell from the file. kind selects the field that holds it, and bytes serves both text and
// blob.
struct Value {
    enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;

    void bindTo(SQLite::Statement& s, int index) const
    {
        switch (kind) {
        case Null: s.bind(index); break;
        case Integer: s.bind(index, static_cast<int64_t>(integer)); break;
        case Real: s.bind(index, real); break;
        // Text is bound as a string and a blob as bytes, so SQLite stores the same storage class
        // the file had.
        case Text: s.bind(index, std::string(bytes.constData(), std::size_t(bytes.size()))); break;
        case Blob: s.bind(index, bytes.constData(), int(bytes.size())); break;
        }
    }
};

// A structural problem is thrown as JsonError, so it reaches the same "is damaged" message as a
// parse error.
[[noreturn]] void damaged(const QString& what)
{
    throw JsonError(what.toStdString());
}

// One table of the file going into its table of the database.
class TableImport {
public:
    // Prepares each statement once per table. It then takes one of two strategies: lookup by key
    // for fixed-id tables, or a match on all non-key values through a temporary index.
    TableImport(SQLite::Database& c, const Table& table, std::vector<int> fileColumns,
                const std::map<QString, std::unordered_map<qint64, qint64>>& remapped, bool keepIds,
                const std::vector<DatabaseMigrator::RowCheck>* checks)
        : c_(c), t_(table), columns_(std::move(fileColumns)), remapped_(remapped), keepIds_(keepIds), checks_(checks)
    {
        // stored_ exists only when the owning tool has rules for this table; otherwise check()
        // returns at once.
        if (checks_ && !checks_->empty())
            stored_.emplace(c_, "SELECT * FROM " + t_.quoted.toStdString() + " WHERE rowid = ?1");
        // keyAt_ is the file position of the table's key column, and stays -1 when no file column
        // is that key.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i] == t_.key)
                keyAt_ = int(i);
        {
            // The largest rowid before this table's rows arrive, or 0 for an empty table because
            // of coalesce; for example, rows 1..40 give 40.
            SQLite::Statement last(c_, "SELECT coalesce(max(rowid), 0) FROM " + t_.quoted.toStdString());
            last.executeStep();
            before_ = last.getColumn(0).getInt64();
        }
        taken_.emplace(c_, "SELECT 1 FROM " + t_.quoted.toStdString() + " WHERE rowid = ?1");

        insertWithKey_.emplace(c_, insertSql(false).toStdString());
        if (keyAt_ >= 0)
            insertWithoutKey_.emplace(c_, insertSql(true).toStdString());
        // With an empty table, present_, blank_ and fill_ are never prepared, so add() always goes
        // straight to insertion.
        if (before_ == 0)
            return; // nothing can be present yet

        // blank_ matches only when every column other than the key and the date-time columns IS
        // its default expression, or NULL when it has none. Date-time columns are left out of that
        // comparison.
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
            QByteArray update = "UPDATE " + t_.quoted + " SET ";
            int n = 0;
            // fill_ sets every file column by file position, key included. For file columns (id,
            // text) with the key first this gives "UPDATE t SET id = ?1, text = ?2 WHERE id = ?1".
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
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (int(i) == keyAt_)
                continue;
            const QByteArray name = t_.columns[std::size_t(columns_[i])].quoted;
            where += name + " IS ?" + QByteArray::number(i + 1) + " AND ";
            indexed += (indexed.isEmpty() ? "" : ", ") + name;
        }
        // When the file has only the key column there is nothing to compare, so present_ stays
        // empty and rows are inserted or skipped on a constraint.
        if (indexed.isEmpty())
            return;
        // Created inside the import's transaction; the destructor drops it.
        c_.exec(("CREATE INDEX " + indexName() + " ON " + t_.quoted + " (" + indexed + ")").toStdString());
        indexed_ = true;
        // The last parameter holds before_, so only rows that were there before match. With 3 file
        // columns it is ?4, and two equal rows inside the file are both inserted.
        present_.emplace(c_, ("SELECT rowid FROM " + t_.quoted + " WHERE " + where + "rowid <= ?"
                              + QByteArray::number(columns_.size() + 1) + " LIMIT 1")
                                 .toStdString());
    }

    ~TableImport()
    {
        // The statements go before the index they may use.
        for (auto* s : {&insertWithKey_, &insertWithoutKey_, &present_, &blank_, &fill_, &taken_, &stored_})
            s->reset();
        // A failed drop is logged rather than thrown, since this destructor may run while an
        // exception unwinds.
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
        // References are rewritten before the duplicate check and the insert, so both see ids of
        // this database. If the parent's file id 7 became 52, the child's 7 becomes 52; an id with
        // no entry stays as it is.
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
        // A NULL key counts as no key, so that row takes insertWithoutKey_ and SQLite assigns the
        // id.
        const bool hasKey = keyAt_ >= 0 && values[std::size_t(keyAt_)].kind == Value::Integer;
        const qint64 fileId = hasKey ? values[std::size_t(keyAt_)].integer : 0;

        // An existing fixed-id record is kept or filled, and its id maps to itself. An absent one
        // falls through to the insert.
        if (t_.fixedIds() && keyAt_ >= 0) {
            if (present_ && hasKey && fixedRecordPresent(values, fileId)) {
                if (ids)
                    (*ids)[fileId] = fileId;
                return;
            }
        } else if (present_) {
            // A match is an equal row that was there before; its rowid becomes the target of the
            // file's id, and the row is not inserted.
            present_->reset();
            bind(*present_, values, false);
            present_->bind(int(columns_.size()) + 1, static_cast<int64_t>(before_));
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
        // The file id is kept when it is free. If file id 5 meets a table already holding rowid 5,
        // insertWithoutKey_ runs and the map records 5 to the new rowid.
        if (hasKey && !keepIds_) {
            taken_->reset();
            taken_->bind(1, static_cast<int64_t>(fileId));
            keepKey = !taken_->executeStep();
        }
        // With no key column in the file, insertWithKey_ already names every file column, so it is
        // the only statement needed.
        SQLite::Statement& insert = keepKey || keyAt_ < 0 ? *insertWithKey_ : *insertWithoutKey_;
        insert.reset();
        bind(insert, values, keepKey || keyAt_ < 0);
        try {
            insert.exec();
        } catch (const SQLite::Exception& error) {
            const int code = error.getExtendedErrorCode();
            // A UNIQUE or primary-key collision counts as the row already being present; no id is
            // recorded for it.
            if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
                ++skipped; // the same record by one of its unique keys
                return;
            }
            // Other failures, such as NOT NULL or CHECK, propagate; readRows reports them as a row
            // that does not fit.
            throw;
        }
        // The inserted row is checked against the tool's rules before it is counted and mapped, so
        // a refused row throws first.
        const qint64 rowid = c_.getLastInsertRowid();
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
        // Here present_ looks the record up by its key value, not by all its columns.
        present_->reset();
        present_->bind(1, static_cast<int64_t>(id));
        if (!present_->executeStep())
            return false;
        blank_->reset();
        blank_->bind(1, static_cast<int64_t>(id));
        // A record holding only defaults takes the file's values; any other record wins and the
        // file's row is skipped.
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
        for (const DatabaseMigrator::RowCheck& rule : *checks_) {
            stored_->reset();
            stored_->bind(1, static_cast<int64_t>(rowid));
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

    // The table name in the index name keeps each table's temporary index distinct.
    QByteArray indexName() const { return quote(QStringLiteral("vantrel_import_") + t_.name); }

    QByteArray insertSql(bool withoutKey) const
    {
        // Parameters keep their file positions even when the key is left out. File (id, a, b) with
        // the key first gives "(a, b) VALUES (?2, ?3)", so one bind() fits either statement.
        QByteArray names, slots;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (withoutKey && int(i) == keyAt_)
                continue;
            names += (names.isEmpty() ? "" : ", ") + t_.columns[std::size_t(columns_[i])].quoted;
            slots += (slots.isEmpty() ? "?" : ", ?") + QByteArray::number(i + 1);
        }
        // Reached when the key is the only file column and the statement without it is being
        // built.
        if (names.isEmpty())
            return "INSERT INTO " + t_.quoted + " DEFAULT VALUES";
        return "INSERT INTO " + t_.quoted + " (" + names + ") VALUES (" + slots + ")";
    }

    // Values go to ?1.. in file column order; the key only where used.
    void bind(SQLite::Statement& s, const std::vector<Value>& values, bool withKey) const
    {
        // When the key is skipped, its parameter slot stays unbound in a statement that never
        // names it.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (withKey || int(i) != keyAt_)
                values[i].bindTo(s, int(i) + 1);
    }

    SQLite::Database& c_;
    const Table& t_;
    std::vector<int> columns_; // table column index of each file column
    const std::map<QString, std::unordered_map<qint64, qint64>>& remapped_;
    // Decided per table in readRows, before any of that table's rows are added.
    bool keepIds_; // the table was empty: every id in the file is free
    const std::vector<DatabaseMigrator::RowCheck>* checks_;
    int keyAt_ = -1;
    // Bounds the duplicate lookup to rows that existed before this table's import began.
    qint64 before_ = 0;
    bool indexed_ = false;
    std::optional<SQLite::Statement> insertWithKey_, insertWithoutKey_, present_, blank_, fill_, taken_, stored_;
};

// Checks the JSON kind against the column's affinity: a number in a Text column is refused, and so
// is text in an Integer or Real column. Objects must be {"base64": …} blobs, and booleans and
// lists are refused outright.
Value readValue(JsonReader& json, const Table& t, const Column& column, qint64 row)
{
    auto wrong = [&](const char* found) {
        damaged(QStringLiteral("row %1 of “%2” has %3 in “%4”").arg(count(row), t.name, QLatin1String(found), column.name));
    };
    Value v;
    switch (json.peek()) {
    case JsonReader::Kind::Null: json.readNull(); break;
    case JsonReader::Kind::Number: {
        const JsonReader::Number n = json.readNumber();
        if (column.affinity == Affinity::Text)
            wrong("a number");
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
        // Date-time columns accept only text, which must parse.
        if (column.dateTime)
            throw RowRefused(QStringLiteral("“%1” is a number, not a date-time").arg(column.name).toStdString());
        break;
    }
    case JsonReader::Kind::String:
        v.bytes = json.readString();
        if (column.affinity == Affinity::Integer || column.affinity == Affinity::Real)
            wrong("text");
        v.kind = Value::Text;
        // The message shows at most the first 40 bytes of the bad value.
        if (column.dateTime && !DateTimeText::parse(QString::fromUtf8(v.bytes)))
            throw RowRefused(QStringLiteral("“%1” is not a date-time: “%2”")
                                 .arg(column.name, QString::fromUtf8(v.bytes.left(40)))
                                 .toStdString());
        break;
    case JsonReader::Kind::Object: {
        json.beginObject();
        QString name;
        bool found = false;
        // Every key must be "base64" with a string value; if it repeats, the last one wins.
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

// Holds the state of one import: the tables in the schema, the tables already read, the pending
// order constraints and the id maps shared across tables.
class Importer {
public:
    Importer(SQLite::Database& c, JsonReader& json, const DatabaseMigrator::RowChecks& checks,
             std::function<void()> tick)
        : c_(c), json_(json), tick_(std::move(tick)), tables_(schemaTables(c)), checks_(checks)
    {
        // Only tables that some reference points to get a file-id map.
        for (const Table& t : tables_)
            for (const Reference& r : t.references)
                referenced_.insert(r.parent);
    }

    Counts run()
    {
        if (json_.peek() != JsonReader::Kind::Object)
            throw Refused(
                QCoreApplication::translate("DataTransfer", "This is not a Vantrel export file.").toStdString());
        json_.beginObject();
        QString name;
        bool sawFormat = false, sawApplication = false, sawTables = false;
        while (json_.nextKey(name)) {
            if (name == QLatin1String("format")) {
                if (json_.peek() != JsonReader::Kind::Number)
                    damaged(QStringLiteral("the format is not a number"));
                const JsonReader::Number n = json_.readNumber();
                if (!n.isInteger || n.integer < 1)
                    damaged(QStringLiteral("the format is not a version number"));
                // Formats from 1 up to this build's format are read; a newer one is refused with
                // its number.
                if (n.integer > format)
                    //: %1 is the file's format number.
                    throw Refused(QCoreApplication::translate("DataTransfer",
                                                              "This file was written by a newer Vantrel (format %1); "
                                                              "update Vantrel to import it.")
                                      .arg(n.integer)
                                      .toStdString());
                sawFormat = true;
            } else if (name == QLatin1String("application")) {
                if (json_.peek() != JsonReader::Kind::String || json_.readString() != "Vantrel")
                    throw Refused(QCoreApplication::translate("DataTransfer", "This is not a Vantrel export file.")
                                      .toStdString());
                sawApplication = true;
            } else if (name == QLatin1String("migrations")) {
                readMigrations();
            } else if (name == QLatin1String("tables")) {
                // Rows are inserted as they are read, so "format" and "application" must come
                // before "tables".
                if (!sawFormat || !sawApplication)
                    throw Refused(QCoreApplication::translate("DataTransfer", "This is not a Vantrel export file.")
                                      .toStdString());
                readTables();
                sawTables = true;
            } else {
                json_.skipValue(); // "version", "exportedAt" and anything added within this format
            }
        }
        json_.finish();
        if (!sawTables)
            damaged(QStringLiteral("the file holds no tables"));
        return counts_;
    }

private:
    void readMigrations()
    {
        // Every migration in the file must be one this database has applied; extra local
        // migrations do not matter.
        const std::set<QString> known = DatabaseMigrator::appliedIdentifiers(c_);
        json_.beginArray();
        while (json_.nextItem()) {
            if (json_.peek() != JsonReader::Kind::String)
                damaged(QStringLiteral("a migration is not text"));
            const QString id = QString::fromUtf8(json_.readString());
            if (!known.count(id))
                //: %1 is the name of a change to the data's layout that this version does not know.
                throw Refused(QCoreApplication::translate("DataTransfer",
                                                          "This file was written by a newer Vantrel (it has %1); "
                                                          "update Vantrel to import it.")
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

    // Suppose notes refer to folders. Reading notes first records folders as needed by notes, so a
    // folders table appearing later is refused. A parent that never appears is allowed.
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
            if (const auto child = neededBy_.find(name); child != neededBy_.end())
                damaged(QStringLiteral("the table “%1” comes after “%2”, which refers to it").arg(name, child->second));
            for (const Reference& r : t->references)
                if (!done_.count(r.parent))
                    neededBy_.emplace(r.parent, name);
            readTable(*t);
        }
    }

    void readTable(const Table& t)
    {
        // Maps each file position to the table's column index.
        std::vector<int> columns;
        bool sawRows = false;
        json_.beginObject();
        QString key;
        while (json_.nextKey(key)) {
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
                // Rows are inserted as soon as they are read, so the columns list must come first.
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
        // Empty before this table's rows arrive, so every id in the file is free.
        bool keepIds = false;
        {
            SQLite::Statement empty(c_, "SELECT NOT EXISTS (SELECT 1 FROM " + t.quoted.toStdString() + ")");
            empty.executeStep();
            keepIds = empty.getColumn(0).getInt() != 0;
        }
        // operator[] creates the map, so a referenced table gets an entry even when it has no
        // rows.
        std::unordered_map<qint64, qint64>* ids = referenced_.count(t.name) ? &remapped_[t.name] : nullptr;

        const auto checks = checks_.find(t.name);
        TableImport into(c_, t, columns, remapped_, keepIds, checks == checks_.end() ? nullptr : &checks->second);
        std::vector<Value> values;
        qint64 row = 0;
        json_.beginArray();
        while (json_.nextItem()) {
            // Every 1024th row reports progress, counted in bytes of the file read.
            if ((++row & 1023) == 0 && tick_)
                tick_();
            values.clear();
            if (json_.peek() != JsonReader::Kind::Array)
                damaged(QStringLiteral("row %1 of “%2” is not a list").arg(count(row), t.name));
            json_.beginArray();
            try {
                while (json_.nextItem()) {
                    // Checking before push_back keeps columns[values.size()] in range.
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
                // "Amount is too large" becomes "amount is too large", while a leading acronym
                // such as "URL" keeps its case.
                if (problem.size() > 1 && problem[1].isLower())
                    problem[0] = problem[0].toLower(); // a sentence of the tool's, now inside this one
                //: %1 is a row number, %2 a table's name, %3 the reason.
                throw Refused(QCoreApplication::translate("DataTransfer",
                                                          "Nothing was imported: row %1 of “%2” cannot be kept: %3.")
                                  .arg(count(row), t.name, problem)
                                  .toStdString());
            }
        }
        // Counts are added only after every row of the table was read without an exception.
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
    // An empty reason means the file was opened; anything else is shown to the person.
    if (const QString why = RegularFile::openForReading(file); !why.isEmpty())
        //: %1 is a quoted file name, %2 the system's reason.
        return {false, QCoreApplication::translate("DataTransfer", "Could not read %1: %2.").arg(fileName(path), why)};
    const qint64 size = file.size();
    // The size is checked before any parsing, using the size of the opened file.
    if (size > maxImportBytes)
        //: %1 is a quoted file name, %2 its size, such as "3.2 GB".
        return {false, QCoreApplication::translate(
                           "DataTransfer", "Nothing was imported: %1 is %2, larger than any Vantrel export can be.")
                           .arg(fileName(QFileInfo(path).fileName()), QLocale().formattedDataSize(size))};
    JsonReader json(file);
    Counts counts;
    std::function<void()> tick;
    // The lambda captures json and size by reference; both outlive db.write, which is where the
    // lambda runs.
    if (progress)
        tick = [&] { progress(json.offset(), size); };
    try {
        counts = db.write([&](SQLite::Database& c) { return Importer(c, json, db.rowChecks(), tick).run(); });
    } catch (const Refused& refused) {
        return {false, QString::fromUtf8(refused.what())};
    } catch (const JsonError& error) {
        //: %1 is a quoted file name, %2 what is wrong with it (in English).
        return {false, QCoreApplication::translate("DataTransfer", "Nothing was imported: %1 is damaged (%2).")
                           .arg(fileName(QFileInfo(path).fileName()), QString::fromUtf8(error.what()))};
    } catch (const std::exception& error) {
        //: %1 is the reason.
        return {false, QCoreApplication::translate("DataTransfer", "Nothing was imported: %1")
                           .arg(QString::fromUtf8(error.what()))};
    }
    // Zero added with some skipped means every row was already here; zero of both means the file
    // had no rows.
    if (counts.added == 0)
        return {true,
                counts.skipped
                    //: %1 is a number of rows ("12 rows").
                    ? QCoreApplication::translate("DataTransfer", "Nothing new to import: all %1 are already here.")
                          .arg(rows(counts.skipped))
                    : QCoreApplication::translate("DataTransfer", "The file holds no rows.")};
    if (counts.skipped)
        //: %1 and %2 are numbers of rows ("12 rows").
        return {true, QCoreApplication::translate("DataTransfer", "Imported %1; %2 already here.")
                          .arg(rows(counts.added), rows(counts.skipped))};
    //: %1 is a number of rows ("12 rows").
    return {true, QCoreApplication::translate("DataTransfer", "Imported %1.").arg(rows(counts.added))};
}

} // namespace vantrel::DataTransfer
