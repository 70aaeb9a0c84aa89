#include "platform/Defaults.h"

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
