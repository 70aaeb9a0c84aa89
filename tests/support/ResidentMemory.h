#pragma once

#include <QFile>

namespace vantrel::test {

namespace detail {
// A size line of /proc/self/status ("VmRSS:", "VmHWM:") in bytes, 0 where
// /proc has none.
inline qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
} // namespace detail

// This process's resident memory in bytes (VmRSS), 0 where /proc has none.
inline qint64 residentBytes()
{
    return detail::statusBytes("VmRSS:");
}

// The most resident memory since the process started or since the last
// resetPeakResident() (VmHWM).
inline qint64 peakResidentBytes()
{
    return detail::statusBytes("VmHWM:");
}

// Starts the peak afresh at the present resident size; false where the
// kernel does not allow it.
inline bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace vantrel::test
