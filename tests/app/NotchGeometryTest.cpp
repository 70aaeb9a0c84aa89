/*
 * Tests NotchGeometry::current, which turns a ScreenDescription into the panel's rect. Only with
 * two top areas and a nonzero inset is the gap between them taken as a real notch. Any other
 * screen gets a 200×32 rect centred at the top of the screen.
 */
#include "panel/NotchGeometry.h"

#include <gtest/gtest.h>

using vantrel::NotchGeometry;
using vantrel::ScreenDescription;

namespace {

TEST(NotchGeometry, NotchedAndPlainScreens)
{
    const QRectF laptop(0, 0, 1512, 982);
    // Notch: the left area ends at 662 and the right one starts at 850, giving width 188. Laptop
    // without a notch: (1512 − 200) / 2 = 656. Second screen: 1920 + (2560 − 200) / 2 = 3100, at
    // that screen's y of 200.
    struct Case {
        const char* name;
        ScreenDescription screen;
        QRectF rect;
        bool isReal;
    } cases[] = {
        {"notch", {"built-in", laptop, QRectF(0, 0, 662, 32), QRectF(850, 0, 662, 32), 32}, QRectF(662, 0, 188, 32),
         true},
        {"no inset", {"built-in", laptop, QRectF(0, 0, 662, 32), QRectF(850, 0, 662, 32), 0},
         QRectF(656, 0, 200, 32), false},
        {"one area", {"built-in", laptop, QRectF(0, 0, 662, 32), std::nullopt, 32}, QRectF(656, 0, 200, 32), false},
        {"plain", {"HDMI-1", QRectF(0, 0, 1920, 1080), {}, {}, 0}, QRectF(860, 0, 200, 32), false},
        {"second screen", {"DP-2", QRectF(1920, 200, 2560, 1440), {}, {}, 0}, QRectF(1920 + 1180, 200, 200, 32), false},
    };
    for (const auto& c : cases) {
        const auto g = NotchGeometry::current(c.screen);
        EXPECT_EQ(g.rect, c.rect) << c.name;
        EXPECT_EQ(g.isReal, c.isReal) << c.name;
        EXPECT_EQ(g.screen, c.screen.name) << c.name;
    }
}

TEST(NotchGeometry, DescribesItselfForTheLog)
{
    EXPECT_EQ(NotchGeometry::current({"x", QRectF(0, 0, 1920, 1080), {}, {}, 0}).describe(),
              "real=false rect=QRectF(860,0 200x32)");
}

} // namespace
