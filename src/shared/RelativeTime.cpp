#include "shared/RelativeTime.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace vantrel {

namespace {

// The locale's language where ICU has it; otherwise (the C and POSIX
// locales, languages ICU lacks) English, so that plurals come out right
// instead of ICU's unit abbreviations for the root locale.
icu::Locale icuLocale(const QLocale& locale)
{
    if (locale.language() != QLocale::C) {
        const icu::Locale wanted(locale.name().toLatin1().constData());
        int32_t count = 0;
        const icu::Locale* available = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i)
            if (std::strcmp(available[i].getLanguage(), wanted.getLanguage()) == 0)
                return wanted;
    }
    return icu::Locale::getEnglish();
}

} // namespace

QString relativeAge(const QDateTime& instant, const QDateTime& now, const QLocale& locale)
{
    const double seconds = instant.msecsTo(now) / 1000.0; // positive: in the past
    const double magnitude = std::fabs(seconds);
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static constexpr Unit units[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH}, {7 * 86400.0, UDAT_REL_UNIT_WEEK},
        {86400.0, UDAT_REL_UNIT_DAY},         {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
    };
    double value = std::trunc(magnitude);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto& u : units) {
        if (magnitude >= u.seconds) {
            value = std::trunc(magnitude / u.seconds);
            unit = u.unit;
            break;
        }
    }
    // ICU reads the sign bit, so "now" (-0) is "0 seconds ago", not "in 0 seconds".
    const double offset = seconds >= 0 ? -value : value;

    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        formatter.formatNumeric(offset, unit, text, status);
    if (U_FAILURE(status))
        return QString();
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace vantrel
