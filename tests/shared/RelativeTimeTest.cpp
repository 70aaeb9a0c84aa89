/*
 * Tests relativeAge, which phrases the gap between an instant and a given now in the given locale.
 * Where the locale has no language data, it falls back to English with singular and plural forms.
 */
#include "shared/RelativeTime.h"

#include <gtest/gtest.h>

namespace {

// A fixed now keeps each case independent of the real clock.
const QDateTime now(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC);

TEST(RelativeTime, EnglishWithItsPluralsWhereTheLocaleHasNoLanguage)
{
    // A gap of 119 seconds rounds down to 1 minute and 400 days to 1 year, while a negative gap is
    // phrased as future.
    struct Case {
        qint64 secondsAgo;
        const char* text;
    } cases[] = {
        {0, "0 seconds ago"},   {1, "1 second ago"},   {59, "59 seconds ago"}, {60, "1 minute ago"},
        {119, "1 minute ago"},  {7200, "2 hours ago"}, {86400, "1 day ago"},   {-3 * 86400, "in 3 days"},
        {400 * 86400, "1 year ago"},
    };
    // C and POSIX have no language; ICU has no data for Corsican.
    for (const QLocale& locale : {QLocale::c(), QLocale(QStringLiteral("POSIX")), QLocale(QLocale::Corsican)}) {
        for (const auto& c : cases)
            EXPECT_EQ(vantrel::relativeAge(now.addSecs(-c.secondsAgo), now, locale), c.text)
                << locale.name().toStdString() << ' ' << c.secondsAgo;
    }
}

TEST(RelativeTime, TheUsersLanguageWhereICUKnowsIt)
{
    EXPECT_EQ(vantrel::relativeAge(now.addSecs(-1), now, QLocale(QLocale::German, QLocale::Germany)),
              "vor 1 Sekunde");
    EXPECT_EQ(vantrel::relativeAge(now.addSecs(-300), now, QLocale(QLocale::French, QLocale::Canada)),
              "il y a 5 minutes");
}

} // namespace
