#include "app/CommandLine.h"

#include <gtest/gtest.h>

// What the command line prints of stored text.
namespace {

TEST(CommandLinePrintable, ControlCharactersBecomeVisibleEscapes)
{
    const struct {
        QString stored;
        QString printed;
    } cases[] = {
        // A copied text that retitles the terminal, clears it, or hides what follows.
        {QStringLiteral("\x1b]0;owned\x07rest"), QStringLiteral("\\x1b]0;owned\\x07rest")},
        {QStringLiteral("\x1b[2J\x1b[8mhidden"), QStringLiteral("\\x1b[2J\\x1b[8mhidden")},
        {QStringLiteral("a\nb\tc\rd"), QStringLiteral("a\\nb\\tc\\rd")},
        {QString(QChar(0)) + QStringLiteral("\x7f"), QStringLiteral("\\x00\\x7f")},
        // C1 controls (U+009B is a CSI of its own) and marks that reorder the line.
        {QStringLiteral("x\u009b2Jy"), QStringLiteral("x\\u009b2Jy")},
        {QStringLiteral("abc\u202Edef\u2066"), QStringLiteral("abc\\u202edef\\u2066")},
        {QStringLiteral("line\u2028next"), QStringLiteral("line\\u2028next")},
        // Everything else as it is.
        {QStringLiteral("Grüße 👋 C:\\path “quoted”"), QStringLiteral("Grüße 👋 C:\\path “quoted”")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vantrel::CommandLine::printable(c.stored), c.printed) << c.stored.toStdString();
}

} // namespace
