/*
 * Implements the typed readers on top of value(). Each one gives nullopt unless the stored JSON
 * value has the requested type. The ranged readers also turn numbers outside their bounds into
 * nullopt and log them.
 */
#include "platform/Defaults.h"

#include "platform/SystemLog.h"

#include <cmath>

namespace vantrel {

std::optional<bool> Defaults::boolValue(const QString& key) const
{
    const auto v = value(key);
    return v.isBool() ? std::optional(v.toBool()) : std::nullopt;
}

std::optional<qint64> Defaults::intValue(const QString& key) const
{
    const auto v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Exactly representable whole numbers only (|d| < 2^53).
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<double> Defaults::doubleValue(const QString& key) const
{
    const auto v = value(key);
    return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
}

namespace {

// An absent value passes through without a log line, so only a value that is present and out of
// range gets logged.
template <class T>
std::optional<T> inRange(const QString& key, std::optional<T> value, T low, T high)
{
    if (!value || (*value >= low && *value <= high))
        return value;
    SystemLog::write(QStringLiteral("Setting %1 = %2 is outside %3 to %4; using its default")
                         .arg(key, QString::number(*value), QString::number(low), QString::number(high)));
    return std::nullopt;
}

} // namespace

// A stored 2.5 with bounds 0 to 10 passes the double range check, then intValue gives nullopt with
// nothing logged. A stored 1e300 fails the range check, which logs it before nullopt comes back.
std::optional<qint64> Defaults::intValue(const QString& key, qint64 low, qint64 high) const
{
    // 2.5 or 1e300 where a whole number belongs is out of range as well.
    if (const auto number = doubleValue(key); number && !intValue(key))
        return inRange<double>(key, number, double(low), double(high)) ? intValue(key) : std::nullopt;
    return inRange(key, intValue(key), low, high);
}

std::optional<double> Defaults::doubleValue(const QString& key, double low, double high) const
{
    return inRange(key, doubleValue(key), low, high);
}

std::optional<QString> Defaults::stringValue(const QString& key) const
{
    const auto v = value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

std::optional<QJsonObject> Defaults::objectValue(const QString& key) const
{
    const auto v = value(key);
    return v.isObject() ? std::optional(v.toObject()) : std::nullopt;
}

} // namespace vantrel
