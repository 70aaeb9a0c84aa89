/*
 * Checks NotchCoordinator on its own, without a window: when the panel opens and closes, what
 * frame the window gets, which tab is active, and how preferences are read and written. Each test
 * builds one with make(), which records every frame requested along with whether the panel was
 * already open at that moment. A manual clock drives every delay, so timings are checked to the
 * millisecond. With default preferences, opening takes 150 ms of hover, closing comes 350 ms after
 * leaving, and the window shrinks 450 ms after closing. Preferences come from an in-memory store
 * that counts writes.
 */
#include "FakeTab.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace std::chrono_literals;
using vantrel::NotchCoordinator;
using vantrel::NotchGeometry;

namespace {

// The notch is 200 wide at x 860, so its centre is 960. The 840-wide expanded frame is centred on
// it: 960 − 420 = 540.
const NotchGeometry plainScreen{"screen", QRectF(860, 0, 200, 32), false};
const QRect notchFrame(860, 0, 200, 32);
const QRect expandedFrame(540, 0, 840, 385);

class NotchCoordinatorTest : public testing::Test {
protected:
    std::unique_ptr<NotchCoordinator> make()
    {
        // Scratchpad is listed first and is the tab a fresh coordinator starts on; flushAll visits
        // the tabs in this order.
        auto c = std::make_unique<NotchCoordinator>(plainScreen, QList<vantrel::NotchTab*>{&scratchpad, &timers},
                                                    defaults, clock);
        // The raw pointer is captured because c is moved out on return; it stays valid while the
        // test holds the returned unique_ptr.
        c->applyFrame = [this, raw = c.get()](const QRect& frame) {
            frames << frame;
            // Recording isOpen at framing time lets tests prove that the frame changed before the
            // content showed.
            openWhenFramed << raw->isOpen();
        };
        return c;
    }

    vantrel::test::ManualClock clock;
    vantrel::test::MemoryDefaults defaults;
    // Both fake tabs append their name here when flushed, so the list shows the flushing order.
    QStringList flushed;
    vantrel::test::FakeTab scratchpad{"scratchpad", &flushed};
    vantrel::test::FakeTab timers{"timers", &flushed};
    QList<QRect> frames;
    QList<bool> openWhenFramed;
};

TEST_F(NotchCoordinatorTest, StartsClosedOnTheScratchpadWithDefaultPreferences)
{
    // Values of the wrong type are replaced by defaults: a text delay gives 0.15, and 1 is not
    // taken as true for a flag. The well-typed closeDelay is kept.
    defaults.values = {{"openDelay", "fast"}, {"closeDelay", 0.5}, {"reduceMotion", 1}};
    auto c = make();
    EXPECT_FALSE(c->isOpen());
    EXPECT_FALSE(c->windowExpanded());
    EXPECT_EQ(c->panelFrame(), notchFrame);
    EXPECT_EQ(c->activeTabID(), "scratchpad");
    EXPECT_EQ(c->activeTab(), &scratchpad);
    EXPECT_TRUE(c->openOnHover());
    EXPECT_EQ(c->openDelay(), 0.15); // a text is the wrong type
    EXPECT_EQ(c->closeDelay(), 0.5);
    EXPECT_FALSE(c->reduceMotion()); // a number is not a flag
}

TEST_F(NotchCoordinatorTest, ADelayOutsideItsRangeFallsBackWithOneLogLine)
{
    // A hand-edited file: a panel that waits a day to open seems broken.
    defaults.values = {{"openDelay", 86400}, {"closeDelay", -1}};
    const vantrel::SystemLog::Capture log;
    auto c = make();
    EXPECT_EQ(c->openDelay(), 0.15);
    EXPECT_EQ(c->closeDelay(), 0.35);
    // Each of the two out-of-range delays logs exactly one fallback line.
    EXPECT_EQ(log.lines().filter("using its default").size(), 2) << log.lines().join('\n').toStdString();
}

TEST_F(NotchCoordinatorTest, RestingOnTheNotchOpensAfterTheDelayWithTheWindowGrownFirst)
{
    auto c = make();
    c->hoverChanged(true);
    // 149 ms is one short of the 0.15 s open delay, so the next millisecond opens it.
    clock.advance(149ms);
    EXPECT_FALSE(c->isOpen());
    clock.advance(1ms);
    EXPECT_TRUE(c->isOpen());
    EXPECT_TRUE(c->windowExpanded());
    EXPECT_EQ(frames, QList<QRect>{expandedFrame});
    EXPECT_EQ(openWhenFramed, QList<bool>{false}) << "the window must grow before the content shows";
}

TEST_F(NotchCoordinatorTest, CrossingTheNotchQuicklyDoesNotOpen)
{
    auto c = make();
    c->hoverChanged(true);
    clock.advance(100ms);
    // Leaving before the delay runs out cancels the pending open, and no frame is ever requested.
    c->hoverChanged(false);
    clock.advance(1s);
    EXPECT_FALSE(c->isOpen());
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(NotchCoordinatorTest, LeavingClosesThenShrinksTheWindowAfterTheAnimation)
{
    auto c = make();
    c->setOpen(true);
    c->hoverChanged(false);
    // Closing is due at 350 ms; the shrink follows 450 ms later, at 800 ms.
    clock.advance(349ms);
    EXPECT_TRUE(c->isOpen());
    clock.advance(1ms);
    EXPECT_FALSE(c->isOpen());
    EXPECT_TRUE(c->windowExpanded()) << "the closing animation needs the large window";
    clock.advance(449ms);
    EXPECT_TRUE(c->windowExpanded());
    clock.advance(1ms);
    EXPECT_FALSE(c->windowExpanded());
    EXPECT_EQ(frames, (QList<QRect>{expandedFrame, notchFrame}));
}

TEST_F(NotchCoordinatorTest, ComingBackWithinTheCloseDelayKeepsItOpen)
{
    auto c = make();
    c->setOpen(true);
    c->hoverChanged(false);
    clock.advance(300ms);
    c->hoverChanged(true);
    clock.advance(2s);
    EXPECT_TRUE(c->isOpen());
}

TEST_F(NotchCoordinatorTest, ReopeningWhileShrinkingKeepsTheWindowExpanded)
{
    auto c = make();
    c->setOpen(true);
    c->setOpen(false);
    clock.advance(200ms);
    // Reopening at 200 ms, before the shrink is due, cancels the shrink, so the notch frame is
    // never requested.
    c->setOpen(true);
    clock.advance(1s);
    EXPECT_TRUE(c->isOpen());
    EXPECT_TRUE(c->windowExpanded());
    EXPECT_FALSE(frames.contains(notchFrame));
}

TEST_F(NotchCoordinatorTest, ReducedMotionShrinksAtOnce)
{
    defaults.values = {{"reduceMotion", true}};
    auto c = make();
    c->setOpen(true);
    c->setOpen(false);
    // With no animation to wait for, the shrink is due at once, and a zero advance runs it.
    clock.advance(0ms);
    EXPECT_FALSE(c->windowExpanded());
    EXPECT_EQ(frames.last(), notchFrame);
}

TEST_F(NotchCoordinatorTest, TheDesktopsLessMotionCountsBesideThePersonsOwnChoiceWithoutBeingStored)
{
    auto c = make();
    QSignalSpy motion(c.get(), &NotchCoordinator::reduceMotionChanged);
    QSignalSpy contrast(c.get(), &NotchCoordinator::highContrastChanged);
    // Desktop preferences change the effective values and send their signals, but nothing is
    // written to defaults.
    c->setDesktopPreferences(true, true);
    EXPECT_TRUE(c->reduceMotion());
    EXPECT_TRUE(c->desktopReducesMotion());
    EXPECT_TRUE(c->highContrast());
    EXPECT_EQ(motion.count(), 1);
    EXPECT_EQ(contrast.count(), 1);
    EXPECT_EQ(defaults.writes, 0);

    // The person's own choice is kept apart: the desktop turning it off
    // leaves what they chose.
    c->setReduceMotion(true);
    c->setDesktopPreferences(false, false);
    EXPECT_TRUE(c->reduceMotion());
    EXPECT_FALSE(c->highContrast());
    c->setReduceMotion(false);
    EXPECT_FALSE(c->reduceMotion());

    // Less motion from the desktop shrinks at once too.
    c->setDesktopPreferences(true, false);
    c->setOpen(true);
    c->setOpen(false);
    clock.advance(0ms);
    EXPECT_FALSE(c->windowExpanded());
}

TEST_F(NotchCoordinatorTest, HoldOpenKeepsThePanelOpenWhenThePointerLeaves)
{
    auto c = make();
    c->setOpen(true);
    c->setHoldOpen(true);
    c->hoverChanged(false);
    clock.advance(5s);
    EXPECT_TRUE(c->isOpen());
    // Explicit closing still works.
    c->setOpen(false);
    EXPECT_FALSE(c->isOpen());

    // A close scheduled before the hold began still happens.
    c->setHoldOpen(false);
    c->setOpen(true);
    c->hoverChanged(false);
    // The hover close was scheduled before the hold began; holding afterwards does not cancel it,
    // so it fires at 350 ms.
    c->setHoldOpen(true);
    clock.advance(350ms);
    EXPECT_FALSE(c->isOpen());
}

TEST_F(NotchCoordinatorTest, WithoutHoverOpeningAClickOpensAndLeavingStillCloses)
{
    defaults.values = {{"openOnHover", false}};
    auto c = make();
    // With hover opening off, resting on the notch never opens the panel, but leaving still closes
    // one opened by a click.
    c->hoverChanged(true);
    clock.advance(2s);
    EXPECT_FALSE(c->isOpen());
    c->setOpen(true); // the click
    c->hoverChanged(false);
    clock.advance(350ms);
    EXPECT_FALSE(c->isOpen());
}

TEST_F(NotchCoordinatorTest, OpenedOnRequestItStaysUntilThePointerHasComeAndGone)
{
    auto c = make();
    c->openOnRequest(); // the tray icon
    EXPECT_TRUE(c->isOpen());
    EXPECT_EQ(frames, QList<QRect>{expandedFrame});
    // A panel opened on request ignores a leave until the pointer has entered it once.
    c->hoverChanged(false); // a leave without having been in
    clock.advance(5s);
    EXPECT_TRUE(c->isOpen());

    c->hoverChanged(true);
    c->hoverChanged(false);
    clock.advance(350ms);
    EXPECT_FALSE(c->isOpen()) << "in and out again closes it";

    // Asked for while the pointer already rests on it: leaving counts at once.
    c->hoverChanged(true);
    // The pointer is already in when it opens, so the next leave starts the close timer.
    c->openOnRequest();
    c->hoverChanged(false);
    clock.advance(350ms);
    EXPECT_FALSE(c->isOpen());

    // Escape and the close button close it at once.
    c->openOnRequest();
    c->setOpen(false);
    EXPECT_FALSE(c->isOpen());
    // And a panel opened by hover afterwards closes on leaving as before.
    c->hoverChanged(true);
    clock.advance(150ms);
    ASSERT_TRUE(c->isOpen());
    c->hoverChanged(false);
    clock.advance(350ms);
    EXPECT_FALSE(c->isOpen());
}

TEST_F(NotchCoordinatorTest, AnExplicitCloseCancelsAHoverCloseSoItCannotCloseAReopenedPanel)
{
    auto c = make();
    c->setOpen(true);
    c->hoverChanged(false); // close due at 0.35 s
    clock.advance(100ms);
    c->setOpen(false);      // Escape
    // Escape at 100 ms cancels the close due at 350 ms. The hover opens it again at 100 + 150 =
    // 250 ms, so a surviving close would shut it under the pointer at 350 ms.
    c->hoverChanged(true);  // back on the notch: opens at 0.25 s
    clock.advance(150ms);
    ASSERT_TRUE(c->isOpen());
    clock.advance(1s);
    EXPECT_TRUE(c->isOpen()) << "the earlier hover close must not fire under the pointer";
}

TEST_F(NotchCoordinatorTest, PreferencesAreWrittenOnEveryAssignmentButNotifyOnlyOnChange)
{
    auto c = make();
    QSignalSpy delay(c.get(), &NotchCoordinator::openDelayChanged);
    QSignalSpy hover(c.get(), &NotchCoordinator::openOnHoverChanged);

    // Assigning the current value still writes it to defaults, but sends no signal.
    c->setOpenDelay(0.15);
    EXPECT_EQ(defaults.writes, 1);
    EXPECT_EQ(defaults.doubleValue("openDelay"), 0.15);
    EXPECT_EQ(delay.count(), 0);

    c->setOpenDelay(0.4);
    c->setCloseDelay(1.5);
    c->setOpenOnHover(false);
    c->setReduceMotion(true);
    EXPECT_EQ(delay.count(), 1);
    EXPECT_EQ(hover.count(), 1);
    // Only the four assigned keys are stored, each holding its last value.
    EXPECT_EQ(defaults.values,
              (QJsonObject{{"openDelay", 0.4}, {"closeDelay", 1.5}, {"openOnHover", false}, {"reduceMotion", true}}));

    // The next hover uses the new delay.
    c->setOpenOnHover(true);
    c->hoverChanged(true);
    // The new 0.4 s delay: not open at 399 ms, open at 400 ms.
    clock.advance(399ms);
    EXPECT_FALSE(c->isOpen());
    clock.advance(1ms);
    EXPECT_TRUE(c->isOpen());
}

TEST_F(NotchCoordinatorTest, TabsAndFlush)
{
    auto c = make();
    QSignalSpy tab(c.get(), &NotchCoordinator::activeTabChanged);
    c->setActiveTabID("timers");
    EXPECT_EQ(c->activeTab(), &timers);
    // An unknown id leaves no active tab, and that switch is signalled too, giving two signals in
    // all.
    c->setActiveTabID("nothing");
    EXPECT_EQ(c->activeTab(), nullptr);
    EXPECT_EQ(tab.count(), 2);

    c->flushAll();
    EXPECT_EQ(flushed, (QStringList{"scratchpad", "timers"}));
}

TEST_F(NotchCoordinatorTest, ANewGeometryMovesTheFrame)
{
    auto c = make();
    QSignalSpy geometry(c.get(), &NotchCoordinator::geometryChanged);
    c->setGeometry(plainScreen);
    EXPECT_EQ(geometry.count(), 1) << "assigning the geometry always notifies";
    c->setOpen(true);
    c->setGeometry({"external", QRectF(2560 + 1180, 0, 200, 32), false});
    // The external notch is 200 wide at 3740, centred at 2560 + 1280 = 3840. The panel is open, so
    // the frame is the 840-wide expanded one centred there, starting at 3840 − 420.
    EXPECT_EQ(c->panelFrame(), QRect(2560 + 1280 - 420, 0, 840, 385));
}

} // namespace
