/*
 * Drives the timers tab of the notch panel through a real TimerEngine and checks what the user
 * sees and what a screen reader is told. Each test gets a fresh engine wired to the harness's
 * database, defaults and manual clock, plus its own fake notifier and sound. That engine is shown
 * in a panel opened on the timers tab. Time moves only through clock.advance, so states such as
 * finished or break are reached by advancing the clock and then waiting with the EVENTUALLY
 * asserts for the QML to catch up. Helpers read the control row, control positions, clock text and
 * accessible names. A subclass repeats some checks under a proportional desktop font to test that
 * digits keep their width.
 */
#include "FeatureOver.h"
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

#include "AccessibleTree.h"
#include "Eventually.h"
#include "Items.h"
#include "PanelHarness.h"
#include "panel/NotchTab.h"

#include <gtest/gtest.h>

#include <QAccessible>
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
    // The engine must exist before featureTab builds the tab around it. The panel must be shown
    // and opened until "controls" appears before any test looks items up by name.
    void SetUp() override
    {
        engine = std::make_unique<TimerEngine>(*db, defaults, clock, notifier, sound);
        tab = vantrel::test::featureTab<vantrel::TimersFeature>(engine.get());
        showPanel({tab.get()}, "timers");
        openAndWaitFor("controls");
    }

    // The texts of the visible buttons in the control row, left to right.
    QStringList controls()
    {
        // Buttons are told apart from other items in the row by having a role property. Hidden
        // ones are dropped so the list matches what is on screen.
        QList<QQuickItem*> buttons = vantrel::test::findItems(
            find("controls"), [](QQuickItem* i) { return i->isVisible() && i->property("role").isValid(); });
        // Sorting by each button's scene x makes the list read as a user sees it, e.g. {"+1",
        // "+5", "Finish", "Pause", "Reset"}.
        std::sort(buttons.begin(), buttons.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); });
        QStringList texts;
        for (QQuickItem* b : buttons)
            texts << b->property("text").toString();
        return texts;
    }
    // Where each control that is shown now sits in the window, once laid out.
    using Places = QMap<QString, QPointF>;
    Places places()
    {
        // One frame is rendered first so the positions come from the layout of the current state,
        // not the one before it.
        renderFrames(1);
        Places at;
        // Controls absent or hidden in this state are left out, so the map's keys also say which
        // controls were shown.
        for (const char* name : {"modePicker", "timerLabel", "timerDisplay", "presets", "primaryControl", "lapControl",
                                 "addOneControl", "addFiveControl", "finishControl", "resetControl"})
            if (QQuickItem* item = find(name); item && item->isVisible())
                at.insert(name, item->mapToScene({}));
        return at;
    }
    // A control shown in two of the states is in the same place in both.
    static void expectNothingMoved(const std::vector<std::pair<std::string, Places>>& states)
    {
        // Every ordered pair of states is compared, a state with itself included. If
        // primaryControl sat at (40,120) when idle and at (40,124) when running, the failure names
        // both states, once in each order.
        for (const auto& [first, a] : states)
            for (const auto& [second, b] : states)
                for (auto it = a.begin(); it != a.end(); ++it)
                    if (b.contains(it.key())) {
                        EXPECT_EQ(b[it.key()], it.value())
                            << it.key().toStdString() << " moved between " << first << " and " << second;
                    }
    }
    // Clicks at a remembered scene point rather than on an item, so a test can show that the same
    // spot still hits a control after the state changes.
    void clickAt(QPointF scene) { QTest::mouseClick(panel.get(), Qt::LeftButton, {}, scene.toPoint()); }
    QPointF centreOf(const QString& name)
    {
        QQuickItem* item = find(name);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    QString clockText() { return find("timerDisplay")->property("text").toString(); }
    // The clock as a screen reader says it.
    QString clockWords() { return vantrel::test::accessibleNamed(panel.get(), "timerClock").name; }
    void takeKeyboard()
    {
        // Key clicks go to the active window, so keyboard tests need the panel focused and active
        // first. A failed ASSERT here records the failure but only returns from this helper.
        panel->takeKeyboardFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // Fakes handed to the engine; notifier.posted keeps each notification so tests can read its
    // title and count them.
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeSound sound;
    // Declared before tab, so it is destroyed after the tab that holds its raw pointer.
    std::unique_ptr<TimerEngine> engine;
    std::unique_ptr<vantrel::NotchTab> tab;
};

TEST_F(TimersViewTest, TheControlRowFollowsTheState)
{
    // Before any mode is set, the row holds only Start.
    EXPECT_EQ(controls(), QStringList{"Start"});
    engine->start();
    // What acts on the running timer left of Pause, Reset right of it.
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"+1", "+5", "Finish", "Pause", "Reset"}));
    // The mode picker is disabled while a timer runs.
    EXPECT_FALSE(find("modePicker")->isEnabled());
    // 1500 s is the 25 minutes of focus. After it the run moves to a break, and Finish becomes
    // Skip break.
    clock.advance(1500s);
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"+1", "+5", "Skip break", "Pause", "Reset"}));
    engine->pause();
    // Index 3 is the primary button, which read Pause.
    ASSERT_EVENTUALLY_EQ(controls().value(3), QString("Resume"));

    engine->reset();
    engine->setMode(TimerEngine::Stopwatch);
    engine->start();
    ASSERT_EVENTUALLY_EQ(controls(), (QStringList{"Lap", "Pause", "Reset"}));
    // The lap list stays hidden until there is a lap, and reset hides it again.
    EXPECT_FALSE(find("laps")->isVisible());
    engine->lap();
    ASSERT_EVENTUALLY(find("laps")->isVisible());
    engine->reset();
    ASSERT_EVENTUALLY(!find("laps")->isVisible());
}

// Start, then Lap twice at the same spot: both land, and nothing the
// pointer may go back to moves in any mode or state.
TEST_F(TimersViewTest, ControlsKeepTheirPlacesAcrossStates)
{
    // Positions are labelled by state and cleared for each mode, because only states of one mode
    // are compared here. The end of the test compares the controls that must match across modes.
    std::vector<std::pair<std::string, Places>> seen;

    engine->setMode(TimerEngine::Stopwatch);
    seen.push_back({"stopwatch idle", places()});
    // Remembered once: later clicks at this point must hit whatever the primary control is now,
    // Start, Pause or Resume.
    const QPointF startAt = centreOf("primaryControl");
    clickAt(startAt);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
    seen.push_back({"stopwatch running", places()});
    // Lap's spot is taken before the lap list exists. It is reused after the list appears, showing
    // that the list does not push the button.
    const QPointF lapAt = centreOf("lapControl");
    clock.advance(5s);
    clickAt(lapAt);
    ASSERT_EVENTUALLY(find("laps")->isVisible());
    seen.push_back({"stopwatch after a lap", places()});
    clock.advance(5s);
    clickAt(lapAt);
    // The second click at the old point still hits Lap, giving two laps.
    EXPECT_EVENTUALLY_EQ(engine->laps().size(), 2u);
    clickAt(startAt);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Paused);
    seen.push_back({"stopwatch paused", places()});
    engine->finishEarly();
    seen.push_back({"stopwatch finished", places()});
    expectNothingMoved(seen);

    seen.clear();
    engine->reset();
    engine->setMode(TimerEngine::Countdown);
    // "1" is one minute, so the 60 s advance below runs it out.
    engine->setCountdown("1");
    seen.push_back({"countdown idle", places()});
    clickAt(startAt);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
    seen.push_back({"countdown running", places()});
    clickAt(startAt);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Paused);
    seen.push_back({"countdown paused", places()});
    // This resumes the paused countdown; then 60 s finishes it.
    clickAt(startAt);
    clock.advance(60s);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Finished);
    seen.push_back({"countdown finished", places()});
    expectNothingMoved(seen);

    seen.clear();
    engine->reset();
    engine->setMode(TimerEngine::Pomodoro);
    seen.push_back({"pomodoro idle", places()});
    clickAt(startAt);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
    seen.push_back({"focus", places()});
    // The focus block ends and the break begins; index 2 is the button just left of Pause.
    clock.advance(1500s);
    ASSERT_EVENTUALLY_EQ(controls().value(2), QString("Skip break"));
    seen.push_back({"break", places()});
    expectNothingMoved(seen);

    // The picker and the clock stay put whatever the mode.
    const Places pomodoro = places();
    engine->pause();
    engine->reset();
    engine->setMode(TimerEngine::Stopwatch);
    engine->start();
    engine->lap();
    const Places stopwatch = places();
    for (const char* name : {"modePicker", "timerLabel", "timerDisplay", "primaryControl"})
        EXPECT_EQ(stopwatch.value(name), pomodoro.value(name)) << name;
}

TEST_F(TimersViewTest, TypingACountdownLength)
{
    engine->setMode(TimerEngine::Countdown);
    ASSERT_EVENTUALLY(find("presets")->isVisible());
    // Clicking the clock opens the length field in its place, focused for typing.
    click(find("timerDisplay"));
    QQuickItem* field = find("timeInput");
    ASSERT_EVENTUALLY(field->isVisible());
    ASSERT_EVENTUALLY(field->hasActiveFocus());
    // The field's seeded text is cleared so the keys below make up the whole entry.
    field->setProperty("text", "");
    // Keys go to the panel window and reach the focused field; "1:30" reads as mm:ss, so the clock
    // shows 01:30.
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
    EXPECT_TRUE(router.route(escape));
    EXPECT_TRUE(coordinator->isOpen());
    ASSERT_EVENTUALLY(!field->isVisible());
    EXPECT_EQ(clockText(), "01:30");

    // Presets set whole minutes; the clock cannot be typed into while running.
    click(find("preset_25"));
    ASSERT_EVENTUALLY_EQ(clockText(), QString("25:00"));
    EXPECT_EQ(find("preset_25")->property("role").toString(), "primary");
    engine->start();
    // Presets hide while running, and a click on the clock no longer opens the field.
    ASSERT_EVENTUALLY(!find("presets")->isVisible());
    click(find("timerDisplay"));
    EXPECT_FALSE(field->isVisible());
}

// "abc" is not taken: the field stays as typed and says why under it.
TEST_F(TimersViewTest, ALengthThatIsNotOneSaysWhyWhereItWasTyped)
{
    engine->setMode(TimerEngine::Countdown);
    click(find("timerDisplay"));
    QQuickItem* field = find("timeInput");
    ASSERT_EVENTUALLY(field->hasActiveFocus());
    typeInto(field, "abc");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    QQuickItem* problem = find("timeProblem");
    ASSERT_EVENTUALLY(problem->isVisible());
    EXPECT_EQ(problem->property("text").toString(),
              "“abc” is not a length: type minutes (5), mm:ss (1:30) or h:mm:ss (1:00:00).");
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("text").toString(), "abc");
    // The engine keeps the length it had before, 10:00, when input is rejected.
    EXPECT_EQ(engine->display(), "10:00");
    // Below the field, clear of it and of the buttons.
    const QRectF fieldRect = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    const QRectF problemRect = problem->mapRectToScene(QRectF(0, 0, problem->width(), problem->height()));
    QQuickItem* presets = find("presets");
    // The message sits between the field's bottom edge and the top of the presets row.
    EXPECT_GE(problemRect.top(), fieldRect.bottom());
    EXPECT_LE(problemRect.bottom(), presets->mapToScene({}).y());

    // Typing again puts the message away; a good length is taken.
    QTest::keyClick(panel.get(), Qt::Key_Backspace);
    ASSERT_EVENTUALLY(!problem->isVisible());
    typeInto(field, "0:40");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY(!field->isVisible());
    EXPECT_EQ(clockText(), "00:40");
    EXPECT_FALSE(problem->isVisible());

    // 0:40 runs, finishes and starts again as 0:40.
    click(find("primaryControl"));
    clock.advance(40s);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Finished);
    click(find("primaryControl"));
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
    EXPECT_EQ(clockText(), "00:40");

    // Start takes a length typed without Return, or says why it cannot.
    engine->reset();
    // Each case types without pressing Return, then clicks Start. "2:15" is 2×60+15 = 135 s and
    // starts the timer; "abc" shows the problem and leaves the timer idle.
    for (const auto& [typed, starts] : {std::pair{"abc", false}, std::pair{"2:15", true}}) {
        click(find("timerDisplay"));
        ASSERT_EVENTUALLY(field->hasActiveFocus());
        typeInto(field, typed);
        click(find("primaryControl"));
        if (starts) {
            ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
            EXPECT_EQ(engine->targetSeconds(), 135);
        } else {
            ASSERT_EVENTUALLY(problem->isVisible());
            EXPECT_EQ(engine->state(), TimerEngine::Idle);
            // Escape closes the field so the next case starts again from the clock.
            vantrel::KeyRouter router(*coordinator);
            EXPECT_TRUE(router.route(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)));
            ASSERT_EVENTUALLY(!field->isVisible());
        }
    }
}

// A label typed and never used is gone when the tab is shown a while later;
// one used for a countdown does not name the next pomodoro.
TEST_F(TimersViewTest, ALabelStaysWithItsTimer)
{
    engine->setMode(TimerEngine::Countdown);
    typeInto(find("timerLabel"), "Tea steeping");
    ASSERT_EVENTUALLY_EQ(engine->label(), QString("Tea steeping"));
    // While the panel is closed, find returns null for the label field, so what shows after
    // reopening is rebuilt from the engine's label.
    auto reopen = [&] {
        coordinator->setOpen(false);
        ASSERT_EVENTUALLY(!find("timerLabel"));
        coordinator->setOpen(true);
        ASSERT_EVENTUALLY(find("timerLabel"));
    };
    // After 2 min the unused label is still there. After a further unusedLabelKept it is cleared.
    clock.advance(2min);
    reopen();
    EXPECT_EQ(find("timerLabel")->property("text").toString(), "Tea steeping");
    clock.advance(TimerEngine::unusedLabelKept);
    reopen();
    EXPECT_EQ(find("timerLabel")->property("text").toString(), "");

    typeInto(find("timerLabel"), "Tea steeping");
    // Once started, the label belongs to this countdown, and the finish notification is titled
    // with it.
    click(find("primaryControl"));
    // Ten minutes is the countdown's default length, so this runs it out.
    clock.advance(10min);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Finished);
    EXPECT_EQ(notifier.posted.last().title, "Tea steeping");
    clock.advance(20min);
    reopen();
    // Switching to pomodoro after the countdown gives an empty label field. Its notification falls
    // back to the default title.
    click(find("segment-Pomodoro"));
    ASSERT_EVENTUALLY_EQ(engine->mode(), TimerEngine::Pomodoro);
    EXPECT_EQ(find("timerLabel")->property("text").toString(), "");
    click(find("primaryControl"));
    clock.advance(1500s);
    // Two notifications: the countdown's finish and the end of the focus block.
    ASSERT_EVENTUALLY_EQ(notifier.posted.size(), 2);
    EXPECT_EQ(notifier.posted.last().title, "Timer finished");
}

TEST_F(TimersViewTest, AFinishedCountdownTurnsGreen)
{
    engine->setMode(TimerEngine::Countdown);
    engine->setCountdown("1");
    engine->start();
    clock.advance(60s);
    ASSERT_EVENTUALLY_EQ(find("timerDisplay")->property("color").value<QColor>(), QColor("#34C759"));
    // Once finished, the row keeps Start and Reset and drops the running-only controls.
    EXPECT_EQ(controls(), (QStringList{"Start", "Reset"}));
}

// Cantarell, a desktop's font like many, draws a 1 narrower than a 0.
class TimersViewInDesktopFontTest : public TimersViewTest {
protected:
    void SetUp() override
    {
        // Fails setup, so the test body is skipped, rather than letting the test run in the
        // default font.
        ASSERT_TRUE(QFontDatabase::families().contains("Cantarell")) << "fonts-cantarell is not installed";
        // Set before the base SetUp builds the panel, so the items are created with this font.
        QGuiApplication::setFont(QFont("Cantarell"));
        TimersViewTest::SetUp();
    }
    void TearDown() override
    {
        TimersViewTest::TearDown();
        QGuiApplication::setFont(before);
    }
    // The clock's box as drawn now.
    QImage clockFrame()
    {
        renderFrames(1);
        // The parent is the clock's box, so the grab covers its whole area, not only the text's
        // own width.
        QQuickItem* box = find("timerDisplay")->parentItem();
        const QRectF rect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        return panel->grabWindow().copy(rect.toRect());
    }
    static QImage rightHalf(const QImage& image)
    {
        // Width minus half covers odd widths: 101 px gives a 51 px half starting at x 50.
        return image.copy(image.width() / 2, 0, image.width() - image.width() / 2, image.height());
    }

    // Captured at construction, before SetUp changes the application font, so TearDown can restore
    // it.
    const QFont before = QGuiApplication::font();
};

TEST_F(TimersViewInDesktopFontTest, TheClocksDigitsStayInPlace)
{
    engine->setMode(TimerEngine::Countdown);
    engine->setCountdown("10:00");
    ASSERT_EVENTUALLY_EQ(clockText(), "10:00");
    const QImage ten = clockFrame();
    engine->setCountdown("11:00");
    ASSERT_EVENTUALLY_EQ(clockText(), "11:00");
    const QImage eleven = clockFrame();
    // The frames must differ, or the right-half check would pass without testing anything.
    ASSERT_NE(ten, eleven);
    // In a proportional font the narrower 1s in "11" would shift ":00" left. Equal right halves
    // show the digits keep a fixed width.
    EXPECT_TRUE(rightHalf(ten) == rightHalf(eleven)) << "\":00\" moved when a digit before it changed";
}

TEST_F(TimersViewInDesktopFontTest, LapTimesAreAsWideWhateverTheirDigits)
{
    engine->setMode(TimerEngine::Stopwatch);
    engine->start();
    // 11 s and then 9 s more give totals 00:11 and 00:20, listed newest first. The splits are
    // 00:11 and 00:09, so each pair mixes 1s with wider digits.
    clock.advance(11s);
    engine->lap();
    clock.advance(9s);
    engine->lap();
    QList<QQuickItem*> totals;
    ASSERT_EVENTUALLY_EQ((totals = findVisible("lapTotal")).size(), 2);
    EXPECT_EQ(totals[0]->property("text").toString(), "00:20");
    EXPECT_EQ(totals[1]->property("text").toString(), "00:11");
    EXPECT_EQ(totals[0]->width(), totals[1]->width());
    const QList<QQuickItem*> splits = findVisible("lapSplit");
    ASSERT_EQ(splits.size(), 2);
    EXPECT_EQ(splits[0]->width(), splits[1]->width());
}

TEST_F(TimersViewTest, EveryControlHasANameInEveryState)
{
    // unnamedControls lists controls without an accessible name. This first check runs on the tab
    // as opened, in pomodoro.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "pomodoro";
    engine->setMode(TimerEngine::Countdown);
    ASSERT_EVENTUALLY(find("presets")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "countdown";
    // Presets are named in words, not by their button text.
    EXPECT_EQ(vantrel::test::accessibleNamed(panel.get(), "preset_5").name, "5 minutes");
    engine->start();
    ASSERT_EVENTUALLY(find("addOneControl")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "countdown running";
    EXPECT_EQ(vantrel::test::accessibleNamed(panel.get(), "addFiveControl").name, "Add 5 minutes");
    engine->reset();
    engine->setMode(TimerEngine::Stopwatch);
    engine->start();
    engine->lap();
    ASSERT_EVENTUALLY(find("laps")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "stopwatch with a lap";
}

// The clock in words, whatever the mode and state.
TEST_F(TimersViewTest, TheClockSaysWhereTheTimerIs)
{
    const struct {
        TimerEngine::Mode mode;
        std::function<void(TimerEngine&, vantrel::test::ManualClock&)> act;
        QString words;
    } cases[] = {
        {TimerEngine::Pomodoro, [](auto&, auto&) {}, "25:00 left, not started"},
        {TimerEngine::Pomodoro,
         [](auto& e, auto& c) {
             e.start();
             // 1500 s ends the focus block. One more second into the 5-minute break leaves 4:59.
             c.advance(1500s);
             c.advance(1s);
         },
         "4:59 left of the break"},
        {TimerEngine::Countdown,
         [](auto& e, auto& c) {
             e.setCountdown("15");
             e.start();
             // 15 min is 900 s; 900 − 139 = 761 s, which is 12:41.
             c.advance(139s);
             e.pause();
         },
         "12:41 left, paused"},
        {TimerEngine::Countdown,
         [](auto& e, auto& c) {
             e.setCountdown("1");
             e.start();
             c.advance(60s);
         },
         "Finished"},
        {TimerEngine::Stopwatch,
         [](auto& e, auto& c) {
             e.start();
             // 185 s is 3:05. The next case, 3725 s, adds hours: 1:02:05.
             c.advance(185s);
         },
         "3:05 elapsed"},
        {TimerEngine::Stopwatch,
         [](auto& e, auto& c) {
             e.start();
             c.advance(3725s);
         },
         "1:02:05 elapsed"},
    };
    for (const auto& c : cases) {
        // Each case starts from reset so the previous case's state does not carry over.
        engine->reset();
        engine->setMode(c.mode);
        c.act(*engine, clock);
        EXPECT_EVENTUALLY_EQ(clockWords(), c.words);
    }
}

TEST_F(TimersViewTest, TheProgressLineSaysHowMuchIsDone)
{
    engine->setMode(TimerEngine::Countdown);
    engine->setCountdown("10");
    engine->start();
    // 150 s of a 600 s countdown is 25%.
    clock.advance(150s);
    const auto line = vantrel::test::accessibleNamed(panel.get(), "timerProgressLine");
    EXPECT_EQ(line.role, QAccessible::ProgressBar);
    EXPECT_EQ(line.name, "Timer progress");
    // Polled, since the description may update after the clock advances.
    EXPECT_EVENTUALLY_EQ(vantrel::test::accessibleNamed(panel.get(), "timerProgressLine").description,
                         QString("25% done"));
}

// Tab to Start, Space starts the pomodoro and pauses it; the button's name
// follows what it does.
TEST_F(TimersViewTest, TheKeyboardStartsAndPausesTheTimer)
{
    takeKeyboard();
    // Tabs until the focused control is named Start. On failure the name it stopped at is printed.
    ASSERT_TRUE(pressUntilFocused("Start")) << focusedName().toStdString();
    QTest::keyClick(panel.get(), Qt::Key_Space);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Running);
    // Focus stays on the same button, whose name follows its action.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Pause"));
    clock.advance(60s);
    QTest::keyClick(panel.get(), Qt::Key_Space);
    ASSERT_EVENTUALLY_EQ(engine->state(), TimerEngine::Paused);
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Resume"));
    // 60 s out of 25 minutes leaves 24:00.
    EXPECT_EQ(clockWords(), "24:00 left, paused");

    // Finish ends the block early; the minute it ran is kept.
    ASSERT_TRUE(pressUntilFocused("Finish"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    // Finishing writes one timerSession row holding the 60 s that ran, not the 25 minutes planned.
    EXPECT_EVENTUALLY_EQ(db->queue().execAndGet("SELECT COUNT(*) FROM timerSession").getInt(), 1);
    EXPECT_EQ(db->queue().execAndGet("SELECT seconds FROM timerSession").getInt(), 60);
}

// The countdown's length is typed at the clock: Enter opens it, Enter takes
// the length, and the keyboard comes back to the clock.
TEST_F(TimersViewTest, TheKeyboardTypesACountdownLength)
{
    engine->setMode(TimerEngine::Countdown);
    ASSERT_EVENTUALLY(find("presets")->isVisible());
    takeKeyboard();
    // The clock is reached by its spoken text and acts as a button.
    ASSERT_TRUE(pressUntilFocused("10:00 left, not started")) << focusedName().toStdString();
    EXPECT_EQ(vantrel::test::accessibleNamed(panel.get(), "timerClock").role, QAccessible::Button);
    QTest::keyClick(panel.get(), Qt::Key_Return);
    QQuickItem* field = find("timeInput");
    ASSERT_EVENTUALLY(field->hasActiveFocus());
    EXPECT_EQ(focusedName(), "Countdown length");
    for (char c : std::string("1:30"))
        QTest::keyClick(panel.get(), c);
    QTest::keyClick(panel.get(), Qt::Key_Return);
    ASSERT_EVENTUALLY_EQ(clockText(), QString("01:30"));
    // 1:30 is 90 s.
    EXPECT_EQ(engine->countdownSeconds(), 90);
    // Focus returns to the clock, whose name now speaks the new length.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("1:30 left, not started"));
}

} // namespace
