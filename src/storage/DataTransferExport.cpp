/*
 * Writes the database's tables out either as one streamed JSON document or as one CSV file per
 * table. Both paths go through exportSnapshot, which opens a transaction on the queue connection,
 * lists the tables, optionally counts every row for the progress total, and then runs a writer
 * lambda that returns a failure Result or nothing. The lambda bumps a Written counter once per
 * row, and that counter drives the progress callback. Files go through QSaveFile, so a target only
 * appears once its commit succeeds, and any exception is turned into a failed Result.
 */
#include "storage/DataTransfer.h"

#include "platform/system/SystemClock.h"
#include "shared/DateTimeText.h"
#include "storage/DataTransferSchema.h"
#include "storage/Database.h"
#include "storage/JsonStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSaveFile>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <optional>

namespace vantrel::DataTransfer {

namespace {

// Used both when opening fails and when commit fails, so the message carries whatever error text
// the device holds at that moment.
Result couldNotWrite(const QString& path, const QFileDevice& file)
{
    //: %1 is a quoted file name, %2 the system's reason.
    return {
        false,
        QCoreApplication::translate("DataTransfer", "Could not write %1: %2").arg(fileName(path), file.errorString())};
}

// Rows written so far, told to the progress every so many.
struct Written {
    // Rows written so far, across all tables.
    qint64 rows = 0;
    // Sum of count(*) over every table; it stays 0 when no progress callback is set.
    qint64 total = 0;
    // Held by reference, so a Written must not outlive the Progress handed to exportSnapshot.
    const Progress& progress;

    Written& operator++()
    {
        // The mask is zero on every 1024th row, so 2500 rows report at 1024 and 2048 only; the
        // final count is not reported here.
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
        // Every read below, including the table list and the row counts, runs inside this one
        // transaction.
        SQLite::Transaction snapshot(c);
        const std::vector<Table> tables = schemaTables(c);
        tableCount = tables.size();
        if (progress) {
            for (const Table& t : tables)
                written.total += c.execAndGet("SELECT count(*) FROM " + t.quoted.toStdString()).getInt64();
            progress(0, written.total);
        }
        // Returning early skips commit, and the SQLiteCpp Transaction destructor then rolls back;
        // an uncommitted QSaveFile is discarded.
        if (std::optional<Result> failed = write(c, tables, written))
            return *failed;
        // Nothing was written to the database, so committing only ends the read.
        snapshot.commit();
    } catch (const std::exception& error) {
        //: %1 is the reason.
        return {
            false,
            QCoreApplication::translate("DataTransfer", "Could not export: %1").arg(QString::fromUtf8(error.what()))};
    }
    //: %1 is a number of rows ("12 rows"), %Ln of tables, %2 a quoted file or folder name.
    return {true, QCoreApplication::translate("DataTransfer", "Exported %1 from %Ln table(s) to %2.", nullptr,
                                              int(tableCount))
                      .arg(rows(written.rows), fileName(target))};
}

// A spreadsheet runs a cell that starts with one of these as a formula
// (=HYPERLINK(…), =cmd|…, +…, @…): such text goes out behind an apostrophe,
// which the spreadsheet shows as the plain text. Numbers are written by
// their stored type, so a stored -5 stays a number.
bool formulaStart(QByteArrayView field)
{
    // For example, text "-5" goes out as "'-5" inside quotes, while an integer -5 takes the
    // SQLITE_INTEGER branch and never reaches this check.
    return !field.isEmpty() && QByteArrayView("=+-@\t\r").contains(field.front());
}

void csvField(QByteArray& line, const char* data, qsizetype size)
{
    const QByteArrayView field(data, size);
    const bool formula = formulaStart(field);
    // A plain field is copied as is; quoting is needed only for a formula start, a comma, a double
    // quote or a line break.
    if (!formula && !field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r')) {
        line.append(field);
        return;
    }
    line.append('"');
    if (formula)
        line.append('\'');
    for (const char c : field) {
        // An embedded quote is doubled, so a"b becomes "a""b".
        if (c == '"')
            line.append('"');
        line.append(c);
    }
    line.append('"');
}

} // namespace

Result exportJson(Database& db, const QString& path)
{
    // exportSnapshot runs synchronously, so this local clock outlives every use of it.
    SystemClock clock;
    return exportJson(db, path, clock);
}

Result exportJson(Database& db, const QString& path, const Clock& clock, const Progress& progress)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed export
    // leaves any earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return couldNotWrite(path, file);
    makePrivate(file);
    return exportSnapshot(db, path, progress, [&](SQLite::Database& c, const std::vector<Table>& tables,
                                                  Written& written) -> std::optional<Result> {
        JsonWriter json(file);
        json.beginObject();
        json.key("format");
        json.integer(format);
        json.key("application");
        json.string(QStringLiteral("Vantrel"));
        json.key("version");
        json.string(QCoreApplication::applicationVersion());
        json.key("exportedAt");
        // The instant comes from the injected clock, in UTC with milliseconds.
        json.string(clock.now().toUTC().toString(Qt::ISODateWithMs));
        json.key("migrations");
        json.beginArray();
        // These are read through the snapshot connection; the importer refuses a file that lists
        // an identifier its database has not applied.
        for (const QString& id : DatabaseMigrator::appliedIdentifiers(c))
            json.string(id);
        json.endArray();
        json.key("tables");
        json.beginObject();
        // The importer rejects a table that comes after a table referring to it, so the
        // schemaTables order is written unchanged.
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
            // Values are written by position; the importer pairs them with the "columns" list
            // above, so selectAll's column order must match t.columns.
            SQLite::Statement select(c, selectAll(t).toStdString());
            while (select.executeStep()) {
                json.lineBreak();
                json.beginArray();
                for (int i = 0; i < select.getColumnCount(); ++i) {
                    const SQLite::Column value = select.getColumn(i);
                    // The switch follows each value's storage class, not the declared type, so
                    // text stored in an INTEGER column stays a string.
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
        // If either flush or commit fails, the temporary file is dropped and nothing replaces
        // path.
        if (!json.flush() || !file.commit())
            return couldNotWrite(path, file);
        return std::nullopt;
    });
}

Result exportCsv(Database& db, const QString& folder, const Progress& progress)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        //: %1 is a quoted folder name.
        return {false,
                QCoreApplication::translate("DataTransfer", "Could not create the folder %1.").arg(fileName(folder))};
    return exportSnapshot(db, folder, progress, [&](SQLite::Database& c, const std::vector<Table>& tables,
                                                    Written& written) -> std::optional<Result> {
        for (const Table& t : tables) {
            // Each table gets its own QSaveFile. A failure on one table returns at once, after
            // earlier tables' files have been committed and before later ones are written.
            const QString path = QDir(folder).filePath(t.name + QStringLiteral(".csv"));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return couldNotWrite(path, file);
            makePrivate(file);
            QByteArray line;
            // The header row of column names uses the same quoting rules as the values.
            for (std::size_t i = 0; i < t.columns.size(); ++i) {
                if (i)
                    line.append(',');
                const QByteArray name = t.columns[i].name.toUtf8();
                csvField(line, name.constData(), name.size());
            }
            // Lines end in CRLF, as RFC 4180 CSV does.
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
                        // The shortest text that reads back to the same double, so 0.1 is written
                        // as 0.1.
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
                // Lines are buffered and written in chunks of at least 64 KiB to bound memory; a
                // failed write makes commit return false.
                if (line.size() >= 64 * 1024) {
                    file.write(line);
                    line.clear();
                }
            }
            // Writes whatever remains in the buffer, including the header of a table with no rows.
            file.write(line);
            if (!file.commit())
                return couldNotWrite(path, file);
        }
        return std::nullopt;
    });
}

} // namespace vantrel::DataTransfer
