/*
 * Checks where NotchGeometry::current places the panel's closed rectangle for a given
 * ScreenDescription, and what it reports about that rectangle. Most cases build the description by
 * hand and compare the resulting rect, isReal flag and screen name. One test takes its description
 * from the live primary screen instead. A real notch is the gap between the two side areas, and it
 * is used only when both areas exist and the inset is above zero. Otherwise the rect is 200 by 32
 * and centred, and it moves down under a bar when the available area starts lower than the screen.
 */
#include "panel/NotchGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using vantrel::NotchGeometry;
using vantrel::ScreenDescription;

namespace {

TEST(NotchGeometry, NotchedAndPlainScreens)
{
    // On this 1512-wide screen the notch gap runs from 662, where the left area ends, to 850,
    // where the right one begins. That gives a rect 188 wide and as tall as the 32 inset. Without
    // the inset or the second area, the rect falls back to (1512 - 200) / 2 = 656.
    const QRectF laptop(0, 0, 1512, 982);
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

TEST(NotchGeometry, HangsBelowABarAcrossTheTop)
{
    // The expected x is the centre of whichever span applies: (1920 - 200) / 2 = 860 across the
    // whole screen. With the available area starting at x 64 and 27 down, it is 64 + (1856 - 200)
    // / 2 = 892, with y 27. A left dock or a bottom bar alone leaves the top at 0, and then the
    // full screen width is used again.
    const QRectF screen(0, 0, 1920, 1080);
    const QRectF second(1920, 0, 2560, 1440);
    struct Case {
        const char* name;
        ScreenDescription screen;
        QRectF rect;
    } cases[] = {
        {"no bar", {"HDMI-1", screen, {}, {}, 0, screen}, QRectF(860, 0, 200, 32)},
        {"no area known", {"HDMI-1", screen, {}, {}, 0, {}}, QRectF(860, 0, 200, 32)},
        {"top bar", {"HDMI-1", screen, {}, {}, 0, QRectF(0, 27, 1920, 1053)}, QRectF(860, 27, 200, 32)},
        {"top bar and a dock on the left", {"HDMI-1", screen, {}, {}, 0, QRectF(64, 27, 1856, 1053)},
         QRectF(892, 27, 200, 32)},
        {"only a dock on the left", {"HDMI-1", screen, {}, {}, 0, QRectF(64, 0, 1856, 1080)},
         QRectF(860, 0, 200, 32)},
        {"only a bottom bar", {"HDMI-1", screen, {}, {}, 0, QRectF(0, 0, 1920, 1040)}, QRectF(860, 0, 200, 32)},
        {"bar on the second screen", {"DP-2", second, {}, {}, 0, QRectF(1920, 40, 2560, 1400)},
         QRectF(1920 + 1180, 40, 200, 32)},
        {"bar on the other screen only", {"DP-2", second, {}, {}, 0, second}, QRectF(1920 + 1180, 0, 200, 32)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotchGeometry::current(c.screen).rect, c.rect) << c.name;
}

TEST(NotchGeometry, GnomeOnWaylandKeepsClearOfItsBarWhereTheWorkAreaDoesNotShowIt)
{
    // The offscreen screen has no bar: its available area is the whole screen.
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect frame = screen.geometry();
    ASSERT_EQ(screen.availableGeometry(), frame);
    EXPECT_EQ(NotchGeometry::current(ScreenDescription::of(screen)).rect.top(), frame.top());
    // Only the Gnome session description adds gnomeTopBarHeight to the top, because here the
    // available area alone shows no bar to hang below.
    EXPECT_EQ(NotchGeometry::current(ScreenDescription::of(screen, vantrel::DesktopSession::Gnome)).rect.top(),
              frame.top() + ScreenDescription::gnomeTopBarHeight);
}

TEST(NotchGeometry, DescribesItselfForTheLog)
{
    // describe() gives the real flag and the rect in QRectF's debug form; this is the same
    // fallback rect as a plain 1920 by 1080 screen.
    EXPECT_EQ(NotchGeometry::current({"x", QRectF(0, 0, 1920, 1080), {}, {}, 0}).describe(),
              "real=false rect=QRectF(860,0 200x32)");
}

} // namespace
