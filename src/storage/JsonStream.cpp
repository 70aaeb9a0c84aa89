/*
 * Streams JSON out to and in from a QIODevice in 64 KiB pieces, so neither side needs the whole
 * document in memory. JsonWriter appends text to a buffer that it writes out once the buffer
 * reaches the chunk size, and keeps a stack of first-member flags to decide where commas go; its
 * destructor writes nothing, so the caller must flush() at the end and balance its own begin and
 * end calls. JsonReader pulls one value at a time: peek() tells what comes next,
 * beginObject/nextKey and beginArray/nextItem walk containers on a stack of open brackets, and the
 * read functions consume scalars. Every reading error throws JsonError with the byte offset, and
 * the configured limits bound depth, text and number length.
 */
#include "storage/JsonStream.h"

#include <QIODevice>
#include <QLocale>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace vantrel {

namespace {

// Both the writer's flush threshold and the size of each read by the reader.
constexpr qsizetype chunk = 64 * 1024;

// Encodes one code point as 1 to 4 UTF-8 bytes; for example U+00E9 is below 0x800 and gives 0xc3
// 0xa9. readString() passes at most 0x10FFFF and never a lone surrogate.
void appendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xc0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
        out.append(char(0xe0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    } else {
        out.append(char(0xf0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3f)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    }
}

} // namespace

// ---- JsonWriter

JsonWriter::JsonWriter(QIODevice& out) : out_(out)
{
    // put() flushes only after appending, so the buffer can pass chunk; the extra room lets short
    // appends past the threshold fit without regrowing.
    buffer_.reserve(chunk + 1024);
}

JsonWriter::~JsonWriter() = default;

void JsonWriter::put(const char* data, std::size_t size)
{
    buffer_.append(data, qsizetype(size));
    if (buffer_.size() >= chunk)
        flush();
}

void JsonWriter::put(char c)
{
    buffer_.append(c);
    if (buffer_.size() >= chunk)
        flush();
}

bool JsonWriter::flush()
{
    // After the first short write, failed_ stays set and every later buffer is dropped instead of
    // written, so the output never resumes after a gap; the result tells whether everything so far
    // reached the device.
    if (!buffer_.isEmpty() && !failed_)
        failed_ = out_.write(buffer_) != buffer_.size();
    buffer_.clear();
    return !failed_;
}

void JsonWriter::beforeValue()
{
    // A value after a key takes no comma, because the key already took one; otherwise every value
    // but the first in its container gets one. With an empty stack (top level) nothing is added.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            put(',');
        first_.back() = false;
    }
}

void JsonWriter::beginObject()
{
    beforeValue();
    put('{');
    first_.push_back(true);
}

void JsonWriter::endObject()
{
    // The closed container's flag is dropped, so the enclosing container's flag decides the next
    // comma.
    first_.pop_back();
    put('}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    put('[');
    first_.push_back(true);
}

void JsonWriter::endArray()
{
    first_.pop_back();
    put(']');
}

void JsonWriter::key(const char* name)
{
    // The name goes through string(), so it is escaped and takes its member's comma; afterKey_
    // then keeps the value from taking a second one.
    string(name, std::strlen(name));
    put(':');
    afterKey_ = true;
}

void JsonWriter::string(const char* utf8, std::size_t size)
{
    beforeValue();
    static const char hex[] = "0123456789abcdef";
    put('"');
    // Bytes from 0x20 up, other than quote and backslash, are copied in unchanged runs, every byte
    // of a multi-byte UTF-8 sequence included; only the others are escaped.
    std::size_t plain = 0; // start of the run not yet written
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        put(utf8 + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': put("\\\"", 2); break;
        case '\\': put("\\\\", 2); break;
        case '\n': put("\\n", 2); break;
        case '\r': put("\\r", 2); break;
        case '\t': put("\\t", 2); break;
        case '\b': put("\\b", 2); break;
        case '\f': put("\\f", 2); break;
        default: {
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]};
            put(escaped, sizeof escaped);
        }
        }
    }
    put(utf8 + plain, size - plain);
    put('"');
}

void JsonWriter::string(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    string(utf8.constData(), std::size_t(utf8.size()));
}

void JsonWriter::integer(qint64 value)
{
    beforeValue();
    char digits[24];
    // 24 bytes hold the longest long long, 20 characters with its sign, plus the terminator.
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    put(digits, std::size_t(n));
}

void JsonWriter::real(double value)
{
    beforeValue();
    if (std::isinf(value)) {
        // JSON has no infinity; 1e999 overflows to infinity when readNumber() reads it back.
        value > 0 ? put("1e999", 5) : put("-1e999", 6);
        return;
    }
    // The shortest text that reads back as the same double; always with a
    // point or exponent so it reads back as a real, not an integer.
    QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    // Negative zero keeps its sign: "0" becomes "-0", and then "-0.0" below.
    if (value == 0 && std::signbit(value) && !text.startsWith('-'))
        text.prepend('-');
    // For example 3.0 prints as "3" and becomes "3.0"; 1e+20 already has an exponent.
    if (!text.contains('.') && !text.contains('e'))
        text.append(".0");
    put(text.constData(), std::size_t(text.size()));
}

void JsonWriter::null()
{
    beforeValue();
    put("null", 4);
}

void JsonWriter::lineBreak()
{
    // It bypasses beforeValue(), so it changes no comma state.
    put('\n');
}

// ---- JsonReader

JsonReader::JsonReader(QIODevice& in) : in_(in) {}

JsonReader::JsonReader(QIODevice& in, Limits limits) : in_(in), limits_(limits) {}

bool JsonReader::fill()
{
    // consumed_ counts the bytes of every buffer already replaced, so the error offset stays
    // measured from the start of the stream.
    consumed_ += pos_;
    buffer_ = in_.read(chunk);
    pos_ = 0;
    // An empty read is taken as the end of the input.
    return !buffer_.isEmpty();
}

int JsonReader::peekChar()
{
    if (pos_ >= buffer_.size() && !fill())
        return -1;
    // Bytes come back as 0 to 255, so -1 can only mean the end.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int JsonReader::nextChar()
{
    const int c = peekChar();
    if (c < 0)
        fail(QStringLiteral("the file ends early"));
    ++pos_;
    return c;
}

void JsonReader::skipSpace()
{
    // Only the four JSON whitespace characters are skipped.
    for (int c = peekChar(); c == ' ' || c == '\n' || c == '\r' || c == '\t'; c = peekChar())
        ++pos_;
}

void JsonReader::fail(const QString& what) const
{
    throw JsonError((what + QStringLiteral(" at byte %1").arg(offset())).toStdString());
}

void JsonReader::expect(char c)
{
    skipSpace();
    const int got = nextChar();
    if (got != c)
        fail(QStringLiteral("expected “%1”").arg(QChar(c)));
}

JsonReader::Kind JsonReader::peek()
{
    skipSpace();
    const int c = peekChar();
    switch (c) {
    // fail() throws, so no case falls through into the next.
    case -1: fail(QStringLiteral("the file ends early"));
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Bool;
    case 'n': return Kind::Null;
    default:
        if (c == '-' || (c >= '0' && c <= '9'))
            return Kind::Number;
        fail(QStringLiteral("unexpected “%1”").arg(QChar(c)));
    }
}

void JsonReader::open(char close)
{
    // The limit is checked before the bracket is read: with a depth of 3, opening a fourth nested
    // container throws.
    if (open_.size() >= std::size_t(limits_.depth))
        fail(QStringLiteral("values nested deeper than %1 levels").arg(limits_.depth));
    expect(close == '}' ? '{' : '[');
    open_.push_back({close, true});
}

void JsonReader::beginObject()
{
    open('}');
}

// Says whether the container closed by `close` has another member. Before the first member there
// is no comma, and an empty container closes at once; after that a comma must come, or the closer
// ends the container and pops it. The guard rejects nextItem() inside an object and nextKey()
// inside an array. A trailing comma, as in "[1,]", returns true here and fails when the caller's
// peek() meets the "]".
bool JsonReader::next(char close)
{
    if (open_.empty() || open_.back().close != close)
        fail(QStringLiteral("“%1” read outside its container").arg(QChar(close)));
    skipSpace();
    Open& top = open_.back();
    if (top.first && peekChar() == close) {
        ++pos_;
        open_.pop_back();
        return false;
    }
    if (!top.first) {
        const int c = nextChar();
        if (c == close) {
            open_.pop_back();
            return false;
        }
        if (c != ',')
            fail(QStringLiteral("expected “,” or “%1”").arg(QChar(close)));
    }
    top.first = false;
    return true;
}

bool JsonReader::nextKey(QString& name)
{
    if (!next('}'))
        return false;
    if (peek() != Kind::String)
        fail(QStringLiteral("expected a member name"));
    name = QString::fromUtf8(readString());
    // The colon is consumed here, so the caller reads the member's value next.
    expect(':');
    return true;
}

void JsonReader::beginArray()
{
    open(']');
}

bool JsonReader::nextItem()
{
    return next(']');
}

QByteArray JsonReader::readString()
{
    expect('"');
    QByteArray out;
    for (;;) {
        // Copy the run up to the next quote or escape in one go.
        const qsizetype start = pos_;
        // The scan stays within the current buffer and does not refill; the loop below handles the
        // buffer running out.
        while (pos_ < buffer_.size()) {
            const char c = buffer_[pos_];
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                break;
            ++pos_;
        }
        out.append(buffer_.constData() + start, pos_ - start);
        // The check follows every run, so each byte appended before the closing quote, escapes
        // included, counts toward the limit.
        if (out.size() > limits_.stringBytes)
            fail(QStringLiteral("a text longer than %1 bytes").arg(limits_.stringBytes));
        const int c = nextChar();
        if (c == '"')
            return out;
        if (c < 0x20)
            fail(QStringLiteral("a control character inside a string"));
        // The run stopped at the buffer's end: nextChar() refilled it and returned an ordinary
        // byte, which is kept before scanning on.
        if (c != '\\') { // the buffer ran out mid-run
            out.append(char(c));
            continue;
        }
        const int e = nextChar();
        switch (e) {
        case '"': out.append('"'); break;
        case '\\': out.append('\\'); break;
        case '/': out.append('/'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'u': {
            // Four hex digits of either case: "00e9" gives 0xe9.
            auto hex4 = [this] {
                char32_t v = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = nextChar();
                    v <<= 4;
                    if (h >= '0' && h <= '9')
                        v |= char32_t(h - '0');
                    else if (h >= 'a' && h <= 'f')
                        v |= char32_t(h - 'a' + 10);
                    else if (h >= 'A' && h <= 'F')
                        v |= char32_t(h - 'A' + 10);
                    else
                        fail(QStringLiteral("a bad \\u escape"));
                }
                return v;
            };
            char32_t code = hex4();
            if (code >= 0xd800 && code < 0xdc00) {
                if (nextChar() != '\\' || nextChar() != 'u')
                    fail(QStringLiteral("half of a surrogate pair"));
                const char32_t low = hex4();
                if (low < 0xdc00 || low >= 0xe000)
                    fail(QStringLiteral("half of a surrogate pair"));
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
            } else if (code >= 0xdc00 && code < 0xe000) {
                // A low surrogate with no high one before it is refused.
                fail(QStringLiteral("half of a surrogate pair"));
            }
            appendUtf8(out, code);
            break;
        }
        default: fail(QStringLiteral("a bad escape in a string"));
        }
    }
}

JsonReader::Number JsonReader::readNumber()
{
    skipSpace();
    QByteArray text;
    bool integral = true;
    // Characters are collected up to the first byte that cannot be part of a number, so in "12]"
    // the "]" is left for the caller; "1-2" is collected whole and then refused by the grammar.
    for (int c = peekChar(); c >= 0; c = peekChar()) {
        if (c == '.' || c == 'e' || c == 'E')
            integral = false;
        else if (!(c == '-' || c == '+' || (c >= '0' && c <= '9')))
            break;
        // Checked before appending: with a limit of 3, the fourth character throws.
        if (text.size() == limits_.numberChars)
            fail(QStringLiteral("a number longer than %1 characters").arg(limits_.numberChars));
        text.append(char(c));
        ++pos_;
    }
    // Strict JSON grammar: -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?
    const char* p = text.constData();
    const char* end = p + text.size();
    auto digits = [&] {
        const char* from = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        return p - from;
    };
    bool valid = true;
    if (p < end && *p == '-')
        ++p;
    // A leading 0 takes no more digits, so "012" stops after the 0 and fails the p != end test.
    if (p < end && *p == '0')
        ++p;
    else
        valid = digits() > 0;
    if (valid && p < end && *p == '.') {
        ++p;
        valid = digits() > 0;
    }
    if (valid && p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        valid = digits() > 0;
    }
    if (!valid || p != end)
        fail(QStringLiteral("a malformed number “%1”").arg(QString::fromLatin1(text)));

    Number n;
    if (integral) {
        // errno is cleared first because strtoll sets it only on overflow.
        errno = 0;
        n.integer = std::strtoll(text.constData(), nullptr, 10);
        if (errno == ERANGE)
            fail(QStringLiteral("a whole number too large"));
        n.isInteger = true;
        // real is filled too, so a caller wanting a double can read it for either kind.
        n.real = double(n.integer);
    } else {
        // The range is not checked here, so "1e999" comes back as infinity, matching what
        // JsonWriter::real() writes for it.
        n.real = std::strtod(text.constData(), nullptr);
    }
    return n;
}

void JsonReader::literal(const char* word)
{
    for (const char* w = word; *w; ++w)
        if (nextChar() != *w)
            fail(QStringLiteral("unexpected text"));
}

bool JsonReader::readBool()
{
    if (peek() != Kind::Bool)
        fail(QStringLiteral("expected true or false"));
    // peek() has already skipped whitespace, so this is the first letter of the literal.
    const bool value = peekChar() == 't';
    literal(value ? "true" : "false");
    return value;
}

void JsonReader::readNull()
{
    if (peek() != Kind::Null)
        fail(QStringLiteral("expected null"));
    literal("null");
}

void JsonReader::skipValue()
{
    // A loop over the containers left open, so the depth of the text never
    // becomes the depth of the stack.
    const std::size_t outside = open_.size();
    QString name;
    // Each pass reads one value; if it opened a container, the inner loop then moves on to its
    // first member, or closes it at once when it is empty.
    do {
        switch (peek()) {
        case Kind::Object: beginObject(); break;
        case Kind::Array: beginArray(); break;
        case Kind::String: readString(); break;
        case Kind::Number: readNumber(); break;
        case Kind::Bool: readBool(); break;
        case Kind::Null: readNull(); break;
        }
        // Up to the next value still to skip, closing what has ended.
        while (open_.size() > outside) {
            // When a container ends, the loop asks its parent for the next member, until one has
            // more or the depth is back where skipping began.
            const bool more = open_.back().close == '}' ? nextKey(name) : nextItem();
            if (more)
                break;
        }
    } while (open_.size() > outside);
}

void JsonReader::finish()
{
    skipSpace();
    // Only whitespace may follow the document.
    if (peekChar() >= 0)
        fail(QStringLiteral("text after the end of the document"));
}

} // namespace vantrel
