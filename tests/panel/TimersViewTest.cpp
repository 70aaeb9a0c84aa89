/*
 * Drives the timers tab's QML view through a real TimerEngine on a ManualClock, with fake notifier
 * and sound, in the harness's panel window. Each test changes the engine directly, then waits with
 * the EVENTUALLY macros for the view's control row, clock text, colour and lap list to follow.
 * Typing goes through key clicks on the panel, and Escape through a KeyRouter on the coordinator.
 * A subclass switches the application font to Cantarell and compares pixels and widths to check
 * that digits keep their places.
 */
#include "FakeNotifier.h"
#include "ManualClock.h"
#include "MemoryDefaults.h"
#include "app/KeyRouter.h"
#include "app/NotchPanel.h"
#include "features/timers/TimerEngine.h"
#include "features/timers/TimersFeature.h"
#include "panel/NotchCoordinator.h"
#include "platform/SystemLog.h"
#include "storage/Database.h"

#include "Eventually.h"
#include "PanelHarness.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::TimerEngine;

namespace {

class TimersViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // The engine shares the harness's database, defaults and clock, so clock.advance drives
        // both the engine and the view.
        engine = std::make_unique<TimerEngine>(*db, defaults, clock, notifier, sound);
        // makeTab hands back a raw pointer, held here so the tab outlives the panel that shows it.
        tab = std::unique_ptr<vantrel::NotchTab>(vantrel::makeTab(vantrel::timersFeature(), engine.get()));
        // The panel shows only this tab, opened on "timers", and waits until the control row
        // exists.
        showPanel({tab.get()}, "timers");
        openAndWaitFor("controls");
    }

    // The texts of the visible buttons in the control row, left to right.
    QStringList controls()
    {
        QStringList texts;
        // Only visible children with a text property count, so hidden buttons and children without
        // text are skipped.
        for (QQuickItem* b : find("controls")->childItems())
            if (b->isVisible() && b->property("text").isValid())
                texts << b->property("text").toString();
        return texts;
    }
    QString clockText() { return find("timerDisplay")->property("text").toString(); }

    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    std::unique_ptr<TimerEngine> engine;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(TimersViewTest, TheControlRowFollowsTheState)
{
    EXPECT_EQ(controls(), QStringList{"Start"});
    // While running, the row gains Pause, the +1 and +5 buttons, Finish and Reset, and the mode
    // picker is locked.
    engine->start();
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"Pause", "+1", "+5", "Finish", "Reset"}));
    EXPECT_FALSE(find("modePicker")->isEnabled());
    clock.advance(1500s);
    // After 1500 s the default mode's first stretch has ended, and Finish becomes Skip break.
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"Pause", "+1", "+5", "Skip break", "Reset"}));
    engine->pause();
    ASSERT_EVENTUALLY_EQ(controls().value(0), QString("Resume"));

    // Reset comes first so the mode can be changed.
    engine->reset();
    engine->setMode(TimerEngine::Stopwatch);
    engine->start();
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"Pause", "Lap", "Reset"}));
    // The lap list stays hidden until the first lap and hides again on reset.
    EXPECT_FALSE(find("laps")->isVisible());
    engine->lap();
    ASSERT_EVENTUALLY(find("laps")->isVisible());
    engine->reset();
    ASSERT_EVENTUALLY(!find("laps")->isVisible());
}

TEST_F(TimersViewTest, TypingACountdownLength)
{
    engine->setMode(TimerEngine::Countdown);
    ASSERT_EVENTUALLY(find("presets")->isVisible());
    // Clicking the clock opens the time field with focus, so keys sent to the panel window reach
    // it.
    click(find("timerDisplay"));
    QQuickItem* field = find("timeInput");
    ASSERT_EVENTUALLY(field->isVisible());
    ASSERT_EVENTUALLY(field->hasActiveFocus());
    // Emptied first so the typed keys replace the length rather than add to it.
    field->setProperty("text", "");
    for (char c : std::string("1:30"))
        QTest::keyClick(panel.get(), c);
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY_EQ(clockText(), QString("01:30"));
    EXPECT_FALSE(field->isVisible());

    // Escape leaves typing without a change, and without closing the panel.
    vantrel::KeyRouter router(*coordinator);
    click(find("timerDisplay"));
    ASSERT_EVENTUALLY(field->isVisible());
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // route returns true because the open field takes Escape, and the panel stays open.
    EXPECT_TRUE(router.route(escape));
    EXPECT_TRUE(coordinator->isOpen());
    ASSERT_EVENTUALLY(!field->isVisible());
    EXPECT_EQ(clockText(), "01:30");

    // Presets set whole minutes; the clock cannot be typed into while running.
    engine->setCountdown("25");
    engine->start();
    // While running, the presets hide and a click on the clock opens no field.
    ASSERT_EVENTUALLY(!find("presets")->isVisible());
    click(find("timerDisplay"));
    EXPECT_FALSE(field->isVisible());
}

TEST_F(TimersViewTest, AFinishedCountdownTurnsGreen)
{
    engine->setMode(TimerEngine::Countdown);
    // A length of "1" finishes after 60 s, which this clock advance covers exactly.
    engine->setCountdown("1");
    engine->start();
    clock.advance(60s);
    // The finished clock is drawn in #34C759, and only Start and Reset remain.
    ASSERT_EVENTUALLY_EQ(find("timerDisplay")->property("color").value<QColor>(), QColor("#34C759"));
    EXPECT_EQ(controls(), (QStringList{"Start", "Reset"}));
}

// Cantarell, a desktop's font like many, draws a 1 narrower than a 0.
class TimersViewInDesktopFontTest : public TimersViewTest {
protected:
    void SetUp() override
    {
        // Fails at once when the font is missing, instead of checking layout in a fallback font.
        ASSERT_TRUE(QFontDatabase::families().contains("Cantarell")) << "fonts-cantarell is not installed";
        // Set before the base SetUp so the panel is built with this font.
        QGuiApplication::setFont(QFont("Cantarell"));
        TimersViewTest::SetUp();
    }
    void TearDown() override
    {
        TimersViewTest::TearDown();
        // Restored after the base TearDown, from the value captured at construction.
        QGuiApplication::setFont(before);
    }
    // The clock's box as drawn now.
    QImage clockFrame()
    {
        // Rendering a frame first makes the grab show the latest text.
        renderFrames(1);
        // The clock's parent box is grabbed, so both frames cover the same rectangle whatever the
        // text's width.
        QQuickItem* box = find("timerDisplay")->parentItem();
        const QRectF rect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        return panel->grabWindow().copy(rect.toRect());
    }
    static QImage rightHalf(const QImage& image)
    {
        // Starts at width / 2 and takes width - width / 2 columns, so an odd width loses no
        // column.
        return image.copy(image.width() / 2, 0, image.width() - image.width() / 2, image.height());
    }

    const QFont before = QGuiApplication::font();
};

// 10:00 and 11:00 differ only in the second digit, in the left half. With digits of one width, the
// right half with ":00" must stay pixel for pixel the same.
TEST_F(TimersViewInDesktopFontTest, TheClocksDigitsStayInPlace)
{
    engine->setMode(TimerEngine::Countdown);
    engine->setCountdown("10:00");
    ASSERT_EVENTUALLY_EQ(clockText(), "10:00");
    const QImage ten = clockFrame();
    engine->setCountdown("11:00");
    ASSERT_EVENTUALLY_EQ(clockText(), "11:00");
    const QImage eleven = clockFrame();
    // Ensures the frame did change, so the equal right halves mean something.
    ASSERT_NE(ten, eleven);
    EXPECT_TRUE(rightHalf(ten) == rightHalf(eleven)) << "\":00\" moved when a digit before it changed";
}

TEST_F(TimersViewInDesktopFontTest, LapTimesAreAsWideWhateverTheirDigits)
{
    engine->setMode(TimerEngine::Stopwatch);
    // Laps at 11 s and 20 s give totals 00:11 and 00:20 and splits of 11 s and 9 s, newest first:
    // different digits whose widths must match.
    engine->start();
    clock.advance(11s);
    engine->lap();
    clock.advance(9s);
    engine->lap();
    QList<QQuickItem*> totals;
    // The assignment inside the macro re-reads the visible items on each poll.
    ASSERT_EVENTUALLY_EQ((totals = findVisible("lapTotal")).size(), 2);
    EXPECT_EQ(totals[0]->property("text").toString(), "00:20");
    EXPECT_EQ(totals[1]->property("text").toString(), "00:11");
    EXPECT_EQ(totals[0]->width(), totals[1]->width());
    const QList<QQuickItem*> splits = findVisible("lapSplit");
    ASSERT_EQ(splits.size(), 2);
    EXPECT_EQ(splits[0]->width(), splits[1]->width());
}

} // namespace
