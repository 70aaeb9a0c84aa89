#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel::DateTimeText {

// Date-times are stored as UTC text "yyyy-MM-dd HH:mm:ss.SSS", so that text
// order is time order in SQL.
QString format(const QDateTime& instant);

// Reads the stored form, and SQLite's other date-time texts: "yyyy-MM-dd",
// "yyyy-MM-dd HH:mm", seconds with or without a fraction, "T" for the
// space, and a "Z" or "+HH:MM" suffix. Texts without a suffix are UTC.
std::optional<QDateTime> parse(QStringView text);

// The local clock time of an instant as a list shows it ("9:14 AM", "09:14"):
// the locale's short form without the seconds some locales keep in it.
QString clockTime(const QDateTime& instant);

} // namespace vantrel::DateTimeText
