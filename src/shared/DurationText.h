#pragma once

#include <QString>

namespace vantrel {

// "25 min", "1 h", "1 h 5 min".
QString minutesText(qint64 minutes);

// A total of time spent, as a person reads it at a glance: seconds under a
// minute ("39 s"), else whole minutes as minutesText gives them (never more
// than was spent); nothing at all is "0 min".
QString durationText(qint64 seconds);

// How the minutes past the hour are written in compactDurationText.
enum class MinuteDigits { AsIs, Two };

// A duration in a narrow column: "45s", "12m", "2h 5m" (or, with two
// minute digits, "2h 05m"); whole units, truncated.
QString compactDurationText(qint64 seconds, MinuteDigits minutes = MinuteDigits::AsIs);

// A running clock: "05:03" under an hour, else "1:02:03"; below zero is "00:00".
QString clockText(qint64 seconds);

// "2 min 6 s".
QString minutesAndSecondsText(qint64 seconds);

} // namespace vantrel
