/*
 * Tests the text form of stored date-times. format() writes any QDateTime as UTC in a fixed
 * zero-padded layout with milliseconds, and a null QDateTime becomes empty text. parse() reads
 * that layout and also the shorter, T-separated and offset-bearing forms that SQLite may hold,
 * always returning UTC; malformed text gives an empty optional. The round-trip test checks that
 * text order matches time order, which is what lets stored columns be compared as strings.
 */
#include "shared/DateTimeText.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using vantrel::DateTimeText::format;
using vantrel::DateTimeText::parse;

namespace {

// Builds a UTC instant; the defaulted fields keep the date-only and minute-precision cases short.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

TEST(DateTimeText, FormatsInUtcWithMilliseconds)
{
    // New York is at UTC−4 in July, so 09:30 local is 13:30 UTC; the +05:30 offset gives 09:30 −
    // 5:30 = 04:00.
    struct Case {
        QDateTime in;
        const char* out;
    } cases[] = {
        {utc(2025, 3, 7, 14, 5, 9, 42), "2025-03-07 14:05:09.042"},
        {utc(1999, 12, 31, 23, 59, 59, 999), "1999-12-31 23:59:59.999"},
        {utc(1, 1, 1), "0001-01-01 00:00:00.000"},
        // A local time is written as the same instant in UTC.
        {QDateTime(QDate(2025, 7, 1), QTime(9, 30), QTimeZone("America/New_York")), "2025-07-01 13:30:00.000"},
        {QDateTime(QDate(2025, 7, 1), QTime(9, 30), Qt::OffsetFromUTC, 5 * 3600 + 1800), "2025-07-01 04:00:00.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.in), QString::fromLatin1(c.out)) << c.out;
    // An invalid QDateTime gives an empty string, not some placeholder date.
    EXPECT_EQ(format(QDateTime()), QString());
}

TEST(DateTimeText, ParsesStoredAndSqliteForms)
{
    // Fractions are scaled to milliseconds, so ".5" becomes 500 and ".123456" is cut to 123.
    // Offsets are subtracted, so 23:30 at −05:00 lands at 04:30 the next day.
    struct Case {
        const char* in;
        QDateTime out;
    } cases[] = {
        {"2025-03-07 14:05:09.042", utc(2025, 3, 7, 14, 5, 9, 42)},
        {"2025-03-07T14:05:09.042", utc(2025, 3, 7, 14, 5, 9, 42)},
        {"2025-03-07 14:05:09", utc(2025, 3, 7, 14, 5, 9)},
        {"2025-03-07 14:05", utc(2025, 3, 7, 14, 5)},
        {"2025-03-07", utc(2025, 3, 7)},
        {"2025-03-07 14:05:09.5", utc(2025, 3, 7, 14, 5, 9, 500)},
        {"2025-03-07 14:05:09.123456", utc(2025, 3, 7, 14, 5, 9, 123)},
        {"2025-03-07 14:05:09.042Z", utc(2025, 3, 7, 14, 5, 9, 42)},
        {"2025-03-07 14:05:09+02:00", utc(2025, 3, 7, 12, 5, 9)},
        {"2025-03-07 23:30:00-05:00", utc(2025, 3, 8, 4, 30)},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(QString::fromLatin1(c.in));
        ASSERT_TRUE(parsed) << c.in;
        EXPECT_EQ(*parsed, c.out) << c.in;
        // The spec check makes sure parsed values are UTC and not merely equal instants, since
        // equality alone holds across zones.
        EXPECT_EQ(parsed->timeSpec(), Qt::UTC) << c.in;
    }
}

TEST(DateTimeText, RejectsMalformedText)
{
    // Each string breaks one rule: an unpadded month, an impossible day, hour 24, second 60, an
    // hour with no minutes, a dangling dot, a wrong separator, a trailing space, or an offset
    // without its colon.
    for (const char* bad : {"", "2025", "2025-3-07", "2025-02-30", "2025-03-07 24:00:00", "2025-03-07 14:05:60",
                            "2025-03-07 14", "2025-03-07 14:05:09.", "2025-03-07x14:05", "2025-03-07 14:05:09 ",
                            "2025-03-07 14:05:09+0200", "yesterday"}) {
        EXPECT_FALSE(parse(QString::fromLatin1(bad))) << bad;
    }
}

TEST(DateTimeText, RoundTripKeepsTextOrderEqualToTimeOrder)
{
    // Starting 2 ms before the new year, the second step goes from 23:59:59.999 to 2025-01-01
    // 00:00:00.000, crossing the year, month and day fields at once.
    QDateTime t = utc(2024, 12, 31, 23, 59, 59, 998);
    QString previous = format(t);
    for (int i = 0; i < 5; ++i) {
        t = t.addMSecs(1);
        const QString text = format(t);
        EXPECT_EQ(parse(text), t);
        // Strict growth of the text follows from the fixed-width, zero-padded fields.
        EXPECT_LT(previous, text);
        previous = text;
    }
}

} // namespace
