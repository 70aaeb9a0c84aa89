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

} // namespace vantrel
