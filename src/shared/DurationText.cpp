#include "shared/DurationText.h"

#include <algorithm>

namespace vantrel {

QString minutesText(qint64 minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return minutes % 60 ? QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60)
                        : QStringLiteral("%1 h").arg(minutes / 60);
}

QString durationText(qint64 seconds)
{
    if (seconds > 0 && seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    return minutesText(std::max<qint64>(seconds, 0) / 60);
}

QString compactDurationText(qint64 seconds, MinuteDigits minutes)
{
    if (seconds < 60)
        return QString::number(seconds) + u's';
    if (seconds < 3600)
        return QString::number(seconds / 60) + u'm';
    const qint64 past = seconds % 3600 / 60;
    return QStringLiteral("%1h %2m").arg(seconds / 3600).arg(past, minutes == MinuteDigits::Two ? 2 : 0, 10, QLatin1Char('0'));
}

QString clockText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    if (seconds < 3600)
        return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

QString minutesAndSecondsText(qint64 seconds)
{
    return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace vantrel
