/*
 * Converts instants to and from fixed-width UTC text. format writes every field with putDigits
 * into a 23-character buffer. parse walks the text with digits and expect, each of which advances
 * pos only on success, and fails on the first mismatch or on any leftover character. clockTime
 * formats local time for display.
 */
#include "shared/DateTimeText.h"

#include <QLocale>

#include <array>

namespace vantrel::DateTimeText {

namespace {

void putDigits(QChar*& out, int value, int width)
{
    // Fills the field from the right, so small values get leading zeros: 7 at width 4 becomes
    // 0007.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
    out += width;
}

// Reads exactly n digits at pos.
bool digits(QStringView s, qsizetype& pos, int n, int& value)
{
    if (pos + n > s.size())
        return false;
    value = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s[pos + i];
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    pos += n;
    return true;
}

bool expect(QStringView s, qsizetype& pos, char16_t c)
{
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

QString format(const QDateTime& instant)
{
    if (!instant.isValid())
        return {};
    const QDateTime utc = instant.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    // Only years that fit in four digits can be written.
    if (d.year() < 0 || d.year() > 9999)
        return {};
    QString text(23, Qt::Uninitialized);
    QChar* out = text.data();
    putDigits(out, d.year(), 4);
    *out++ = u'-';
    putDigits(out, d.month(), 2);
    *out++ = u'-';
    putDigits(out, d.day(), 2);
    *out++ = u' ';
    putDigits(out, t.hour(), 2);
    *out++ = u':';
    putDigits(out, t.minute(), 2);
    *out++ = u':';
    putDigits(out, t.second(), 2);
    *out++ = u'.';
    putDigits(out, t.msec(), 3);
    return text;
}

std::optional<QDateTime> parse(QStringView s)
{
    qsizetype pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!digits(s, pos, 4, year) || !expect(s, pos, u'-') || !digits(s, pos, 2, month)
        || !expect(s, pos, u'-') || !digits(s, pos, 2, day))
        return std::nullopt;

    // A date alone is a whole text; anything more must start with a space or T, then hours and
    // minutes.
    if (pos < s.size()) {
        if (!expect(s, pos, u' ') && !expect(s, pos, u'T'))
            return std::nullopt;
        if (!digits(s, pos, 2, hour) || !expect(s, pos, u':') || !digits(s, pos, 2, minute))
            return std::nullopt;
        if (expect(s, pos, u':')) {
            if (!digits(s, pos, 2, second))
                return std::nullopt;
            if (expect(s, pos, u'.')) {
                // Milliseconds from the first three fraction digits; the rest is dropped.
                int scale = 100, count = 0;
                // ".5" gives 500 ms and ".12345" gives 123; a dot with no digit after it is
                // refused.
                while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
                    if (count < 3)
                        msec += (s[pos].unicode() - u'0') * scale;
                    scale /= 10;
                    ++count;
                    ++pos;
                }
                if (count == 0)
                    return std::nullopt;
            }
        }
    }

    int offsetSeconds = 0;
    if (pos < s.size()) {
        if (expect(s, pos, u'Z')) {
        } else if (s[pos] == u'+' || s[pos] == u'-') {
            const int sign = s[pos] == u'-' ? -1 : 1;
            ++pos;
            int oh = 0, om = 0;
            if (!digits(s, pos, 2, oh) || !expect(s, pos, u':') || !digits(s, pos, 2, om) || oh > 23 || om > 59)
                return std::nullopt;
            // "+02:00" gives 7200, which is subtracted below to reach UTC; "Z" and no suffix leave
            // it at zero.
            offsetSeconds = sign * (oh * 3600 + om * 60);
        } else {
            return std::nullopt;
        }
    }
    if (pos != s.size())
        return std::nullopt;

    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    // QDate and QTime reject values the digit reader let through, such as month 13 or hour 24.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QString clockTime(const QDateTime& instant)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Removes the seconds from formats such as "HH:mm:ss"; formats without them are unchanged.
    format.remove(QStringLiteral(":ss"));
    return locale.toString(instant.toLocalTime().time(), format);
}

} // namespace vantrel::DateTimeText
