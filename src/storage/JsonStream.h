#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace vantrel {

// JSON written and read a value at a time, so a document of any size passes
// through a small buffer.

// Writes compact JSON; commas are placed by the writer. Strings are UTF-8.
class JsonWriter {
public:
    explicit JsonWriter(QIODevice& out);
    ~JsonWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the open object.
    void key(const char* name);
    void string(const char* utf8, std::size_t size);
    void string(const QString& text);
    void integer(qint64 value);
    // Infinities are written as 1e999 and -1e999, which read back as such.
    void real(double value);
    void null();
    // A line break before the next value, for people reading the file.
    void lineBreak();

    // Writes what is buffered; false when the device refused it.
    bool flush();

private:
    void beforeValue();
    void put(const char* data, std::size_t size);
    void put(char c);

    QIODevice& out_;
    QByteArray buffer_;
    std::vector<bool> first_; // per open container: nothing written in it yet
    bool afterKey_ = false;
    bool failed_ = false;
};

// What a reader found wrong, with where in the file.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads JSON from a device one value at a time. Every method throws
// JsonError when the text is not what was asked for or ends early, or goes
// past one of its limits: nothing a file holds makes it recurse, or hold
// more than one string of at most `stringBytes` in memory.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null };

    struct Limits {
        // Containers open at once. An export nests six deep.
        int depth = 64;
        // One string, escapes resolved. The longest value Vantrel keeps is
        // a clipboard text, 4 MiB unless set higher.
        qsizetype stringBytes = qsizetype(64) << 20;
        // One number's text. A double's shortest form has at most 24.
        qsizetype numberChars = 64;
    };

    struct Number {
        bool isInteger = false;
        qint64 integer = 0;
        double real = 0;
    };

    explicit JsonReader(QIODevice& in);
    JsonReader(QIODevice& in, Limits limits);

    // The kind of the next value.
    Kind peek();

    void beginObject();
    // Moves to the next member of the open object and gives its name;
    // false (and the object closed) after the last.
    bool nextKey(QString& name);
    void beginArray();
    // Moves to the next item of the open array; false (and the array closed)
    // after the last.
    bool nextItem();

    // Raw UTF-8 with escapes resolved.
    QByteArray readString();
    Number readNumber();
    bool readBool();
    void readNull();
    // Skips the next value, however deep (within the depth limit), without
    // recursing.
    void skipValue();
    // Nothing but white space may follow the document.
    void finish();

    // Bytes read so far, for messages.
    qint64 offset() const { return consumed_ + pos_; }

private:
    bool fill();
    int peekChar();
    int nextChar();
    void skipSpace();
    void expect(char c);
    // Past the comma before the next member of the open object or array;
    // false (and the container closed) at `close`.
    bool next(char close);
    void literal(const char* word);
    void open(char close);
    [[noreturn]] void fail(const QString& what) const;

    QIODevice& in_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 consumed_ = 0;
    Limits limits_;
    struct Open {
        char close;
        bool first; // nothing read in it yet
    };
    std::vector<Open> open_;
};

} // namespace vantrel
