#include "shared/DurationText.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantrel {

QString minutesText(qint64 minutes)
{
    if (minutes < 60)
        //: A number of minutes, abbreviated ("25 min").
        return QCoreApplication::translate("DurationText", "%n min", nullptr, int(minutes));
    if (minutes % 60)
        //: Hours and minutes, abbreviated ("1 h 5 min").
        return QCoreApplication::translate("DurationText", "%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    const int hours = static_cast<int>(minutes / 60);
    //: A number of whole hours, abbreviated ("2 h").
    return QCoreApplication::translate("DurationText", "%n h", nullptr, hours);
}

QString durationText(qint64 seconds)
{
    if (seconds > 0 && seconds < 60)
        //: A number of seconds, abbreviated ("39 s").
        return QCoreApplication::translate("DurationText", "%n s", nullptr, int(seconds));
    return minutesText(std::max<qint64>(seconds, 0) / 60);
}

QString compactDurationText(qint64 seconds, MinuteDigits minutes)
{
    if (seconds < 60)
        //: Seconds in a narrow column ("45s"): keep it as short as the English.
        return QCoreApplication::translate("DurationText", "%1s").arg(seconds);
    if (seconds < 3600)
        //: Minutes in a narrow column ("12m"): keep it as short as the English.
        return QCoreApplication::translate("DurationText", "%1m").arg(seconds / 60);
    const qint64 past = seconds % 3600 / 60;
    //: Hours and minutes in a narrow column ("2h 5m", "2h 05m"): keep it as short as the English.
    return QCoreApplication::translate("DurationText", "%1h %2m")
        .arg(seconds / 3600)
        .arg(past, minutes == MinuteDigits::Two ? 2 : 0, 10, QLatin1Char('0'));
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
    //: Minutes and seconds, abbreviated ("2 min 6 s").
    return QCoreApplication::translate("DurationText", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace vantrel
