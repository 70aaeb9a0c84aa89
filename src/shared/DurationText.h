#pragma once

#include <QString>

namespace vantrel {

// "25 min", "1 h", "1 h 5 min".
QString minutesText(qint64 minutes);

// A total of time spent, as a person reads it at a glance: seconds under a
// minute ("39 s"), else whole minutes as minutesText gives them (never more
// than was spent); nothing at all is "0 min".
QString durationText(qint64 seconds);

} // namespace vantrel
