/*
 * Reads numbers a person typed, first by the given locale and then by the C locale, with group
 * separators refused in both. Example: in a German locale "1,5" reads as 1.5, while "1.5" fails
 * there and is read by the C locale.
 */
#include "shared/NumberText.h"

#include <cmath>

namespace vantrel::NumberText {

namespace {

QLocale strict(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// The first of the user's locale and the C locale that reads the text.
template <class T, class Read>
std::optional<T> firstReading(QStringView text, const QLocale& locale, Read read)
{
    const QStringView trimmed = text.trimmed();
    // Text that is empty or only white space is no number.
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QLocale& l : {strict(locale), strict(QLocale::c())}) {
        bool ok = false;
        const T value = read(l, trimmed, &ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parseDecimal(QStringView text, const QLocale& locale)
{
    const auto value = firstReading<double>(text, locale, [](const QLocale& l, QStringView t, bool* ok) {
        return l.toDouble(t, ok);
    });
    // A non-finite result counts as no number.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<qint64> parseWhole(QStringView text, const QLocale& locale)
{
    return firstReading<qint64>(text, locale, [](const QLocale& l, QStringView t, bool* ok) {
        return l.toLongLong(t, ok);
    });
}

} // namespace vantrel::NumberText
