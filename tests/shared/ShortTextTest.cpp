/*
 * Tests shortLine, which turns each line break character and tab into one space and cuts text
 * longer than the bound with an ellipsis, never inside a character.
 */
#include "shared/ShortText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortText, GivesOneShortLineCutOnACharacterBoundary)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString accent = QString::fromUtf8("e\xCC\x81");
    // With a bound of 5, a cut that would split the pair, or part the mark from its "e", drops
    // that whole character, leaving four letters and the ellipsis.
    struct Case {
        const char* name;
        QString in;
        qsizetype max;
        QString out;
    } cases[] = {
        {"short", "Reading", 200, "Reading"},
        {"exactly the bound", QString(200, u'a'), 200, QString(200, u'a')},
        {"two MB", QString(2'000'000, u'a'), 200, QString(200, u'a') + "…"},
        {"line breaks and tabs", "first\nsecond\r\n\tthird", 200, "first second   third"},
        {"a pair at the cut", "abcd" + emoji + "xyz", 5, "abcd…"},
        {"a mark at the cut", "abcd" + accent + "xyz", 5, "abcd…"},
        {"empty", "", 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vantrel::shortLine(c.in, c.max), c.out);
    }
}

} // namespace
