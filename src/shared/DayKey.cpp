/*
 * Formats a day as zero-padded year-month-day text, first moving an instant to local time.
 */
#include "shared/DayKey.h"

namespace vantrel {

QString dayKey(const QDate& day)
{
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

QString dayKey(const QDateTime& instant)
{
    return dayKey(instant.toLocalTime().date());
}

} // namespace vantrel
