#include "shared/NumberText.h"

#include <cmath>

namespace vantrel::NumberText {

namespace {

QLocale strict(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::optional<double> parseDecimal(QStringView text, const QLocale& locale)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QLocale& l : {strict(locale), strict(QLocale::c())}) {
        bool ok = false;
        const double value = l.toDouble(trimmed, &ok);
        if (ok && std::isfinite(value))
            return value;
    }
    return std::nullopt;
}

std::optional<qint64> parseWhole(QStringView text, const QLocale& locale)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QLocale& l : {strict(locale), strict(QLocale::c())}) {
        bool ok = false;
        const qint64 value = l.toLongLong(trimmed, &ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

} // namespace vantrel::NumberText
