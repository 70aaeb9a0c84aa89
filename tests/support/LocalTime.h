#pragma once

#include <QDateTime>

namespace vantrel::test {

// A moment on the wall clock of the tests' time zone (TZ), where days
// begin and end and the clocks change.
inline QDateTime local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

} // namespace vantrel::test
