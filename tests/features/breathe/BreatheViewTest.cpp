/*
 * Drives the breathe panel through its QML view, using a manual clock and recording audio. Each
 * test starts with the breathe tab shown beside a fake second tab and with the chooser's Start
 * button ready. Tests then work the view through clicks, invoked signals, routed keys and keyboard
 * focus. They check the engine's state, what the view shows, what it reports to accessibility, and
 * what it does to the panel's open state. The feature's holdsPanelOpenChanged signal is wired to
 * the coordinator's setHoldOpen as the application does, which lets a running session keep the
 * panel open.
 */
#include "FeatureOver.h"
#include "AccessibleTree.h"
#include "Eventually.h"
#include "FakeTab.h"
#include "PanelHarness.h"
#include "RecordingAudio.h"
#include "app/KeyRouter.h"
#include "features/breathe/BreatheEngine.h"
#include "features/breathe/BreatheFeature.h"
#include "panel/NotchCoordinator.h"
#include "panel/NotchTab.h"
#include "platform/DayClock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::BreatheEngine;
using State = vantrel::BreatheEngine::State;

namespace {

class BreatheViewTest : public vantrel::test::PanelHarness {
protected:
    void SetUp() override
    {
        // Unlike in the engine tests, this engine's string list holds the voice source directory.
        engine = std::make_unique<BreatheEngine>(*db, defaults, clock, day, audio,
                                                 QStringList{QStringLiteral(VOICE_SOURCE_DIR)});
        tab = vantrel::test::featureTab<vantrel::BreatheFeature>(engine.get());
        // The breathe tab is shown first, next to the fake tab used for switching away.
        showPanel({tab.get(), &other}, "breathe");
        // As the application does it.
        QObject::connect(tab->findChild<vantrel::Feature*>(), &vantrel::Feature::holdsPanelOpenChanged,
                         coordinator.get(), &vantrel::NotchCoordinator::setHoldOpen);
        // Waits until the chooser's Start button exists, so each test begins on the chooser.
        openAndWaitFor("startButton");
    }
    QString text(const QString& name) { return find(name)->property("text").toString(); }
    bool route(Qt::Key key)
    {
        // A fresh KeyRouter over the coordinator; the test gets back what route reports for a
        // plain key press with no modifiers.
        vantrel::KeyRouter router(*coordinator);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return router.route(event);
    }
    // The keyboard starts at the top of the panel.
    void takeKeyboard() { panel->contentItem()->forceActiveFocus(); }
    vantrel::test::AccessibleNode node(const QString& objectName)
    {
        return vantrel::test::accessibleNamed(panel.get(), objectName);
    }

    // Declared before engine, so it is destroyed after the engine that was built from it.
    vantrel::DayClock day{clock};
    vantrel::test::RecordingAudio audio{clock};
    std::unique_ptr<BreatheEngine> engine;
    std::unique_ptr<vantrel::NotchTab> tab;
    vantrel::test::FakeTab other{QStringLiteral("other")};
};

TEST_F(BreatheViewTest, TheVoiceRowShowsOnlyForVoiceAndPickingAVoiceSpeaks)
{
    EXPECT_FALSE(find("voiceRow")->isVisible());
    // Invokes the picker's activated signal with a mode; choosing voice alone plays nothing.
    QMetaObject::invokeMethod(find("audioPicker"), "activated", Q_ARG(QVariant, QStringLiteral("voice")));
    ASSERT_EVENTUALLY(find("voiceRow")->isVisible());
    EXPECT_TRUE(audio.clips.empty());

    // Picking a voice stores it and plays one preview clip, with nothing logged under Breathe.
    QMetaObject::invokeMethod(find("voicePicker"), "picked", Q_ARG(QVariant, QStringLiteral("amy")));
    EXPECT_EQ(engine->voiceName(), "amy");
    ASSERT_EQ(audio.clips.size(), 1u);
    EXPECT_EQ(log.lines().filter("Breathe").size(), 0);
    // The hear button plays one more clip.
    click(find("hearVoice"));
    EXPECT_EVENTUALLY_EQ(audio.clips.size(), 2u);
}

TEST_F(BreatheViewTest, ASessionTakesSpaceAndEscapeAndHoldsThePanelOpen)
{
    EXPECT_FALSE(route(Qt::Key_Space)); // nothing to pause on the chooser
    click(find("pattern_box"));
    EXPECT_EQ(engine->patternID(), "box");
    click(find("minutes_1"));
    EXPECT_EQ(engine->minutes(), 1);
    click(find("startButton"));
    ASSERT_EVENTUALLY(find("sessionCircle")->isVisible());
    EXPECT_TRUE(coordinator->holdOpen());
    // Box for one minute plans 4 breaths.
    EXPECT_EQ(text("breathCaption"), "Breath 1 of 4");

    // The pointer leaves during the session: the panel stays.
    coordinator->hoverChanged(true);
    coordinator->hoverChanged(false);
    // 5 s after the pointer leaves, the hold still keeps the panel open.
    clock.advanceSeconds(5);
    EXPECT_TRUE(coordinator->isOpen());

    EXPECT_TRUE(route(Qt::Key_Space));
    EXPECT_EQ(engine->state(), State::Paused);
    ASSERT_EVENTUALLY_EQ(find("sessionCircle")->property("label").toString(), QString("Paused"));
    // While paused, the circle's sub text, which otherwise shows the phase seconds, is empty.
    EXPECT_EQ(find("sessionCircle")->property("sub").toString(), "");

    EXPECT_TRUE(route(Qt::Key_Escape)); // ends the session, not the panel
    EXPECT_EQ(engine->state(), State::Finished);
    EXPECT_TRUE(coordinator->isOpen());
    // Finishing drops the hold but leaves the panel open for the summary.
    EXPECT_FALSE(coordinator->holdOpen());
    ASSERT_EVENTUALLY(find("summary")->isVisible());
    // Only the 5 s before the pause count.
    EXPECT_NEAR(engine->elapsed(), 5, 0.1);
    EXPECT_EQ(text("summaryLine"), engine->summary());

    // Once it is over, leaving closes the panel as usual.
    coordinator->hoverChanged(true);
    coordinator->hoverChanged(false);
    // With no hold, the panel is closed 1 s after the pointer leaves.
    clock.advanceSeconds(1);
    EXPECT_FALSE(coordinator->isOpen());
}

TEST_F(BreatheViewTest, TheCircleFollowsThePhasesAndLeavingTheSummaryResets)
{
    engine->start(QStringLiteral("box"), 1);
    QQuickItem* circle = find("sessionCircle");
    ASSERT_EVENTUALLY(circle->isVisible());
    EXPECT_EQ(circle->property("label").toString(), "Breathe in");
    EXPECT_EQ(circle->property("sub").toString(), "4");
    EXPECT_DOUBLE_EQ(circle->property("scale").toDouble(), 1.0);
    // The harness starts with reduced motion, so the circle changes size at once; without it, the
    // size change takes the phase's 4 s.
    EXPECT_DOUBLE_EQ(circle->property("scaleDuration").toDouble(), 0); // reduced motion
    coordinator->setReduceMotion(false);
    EXPECT_DOUBLE_EQ(circle->property("scaleDuration").toDouble(), 4);
    // 8.5 s is past the 4 s inhale and the 4 s hold, into breathing out.
    clock.advanceSeconds(8.5);
    EXPECT_EQ(circle->property("label").toString(), "Breathe out");
    EXPECT_DOUBLE_EQ(circle->property("scale").toDouble(), 0.55);

    clock.advanceSeconds(90); // finished at 64 s; the line is full
    EXPECT_EQ(engine->state(), State::Finished);
    ASSERT_EVENTUALLY(find("summary")->isVisible());
    EXPECT_EQ(text("summaryLine"), "1 min 4 s · 4 breaths");

    // Leaving the tab while the summary shows resets the engine to Idle.
    coordinator->setActiveTabID(QStringLiteral("other"));
    EXPECT_EVENTUALLY(engine->state() == State::Idle);
    coordinator->setActiveTabID(QStringLiteral("breathe"));
    ASSERT_EVENTUALLY(find("startButton") && find("startButton")->isVisible());
    // 64 s shows as 1 min on the chooser.
    EXPECT_EQ(text("statsCaption"), "today 1 min · this week 1 min");
}

// 39 seconds of breathing are 39 s today, after the session and on the
// chooser.
TEST_F(BreatheViewTest, AShortSessionCountsItsSeconds)
{
    click(find("startButton"));
    clock.advanceSeconds(39);
    click(find("endButton"));
    ASSERT_EVENTUALLY(find("summary")->isVisible());
    // The summary's totals show 39 s right after the first session.
    EXPECT_EQ(text("summaryStats"), "today 39 s · this week 39 s");
    click(find("againButton"));
    clock.advanceSeconds(12);
    click(find("endButton"));
    // 12 s more makes 51 s, still under a minute, so seconds are shown.
    ASSERT_EVENTUALLY_EQ(text("summaryStats"), QString("today 51 s · this week 51 s"));
    // Switching away and back returns to the chooser, whose caption shows the same totals.
    coordinator->setActiveTabID(QStringLiteral("other"));
    coordinator->setActiveTabID(QStringLiteral("breathe"));
    ASSERT_EVENTUALLY(find("startButton") && find("startButton")->isVisible());
    EXPECT_EQ(text("statsCaption"), "today 51 s · this week 51 s");
}

// With no sound device, a voice session says in the session itself that
// nothing will be heard; a silent one says nothing.
TEST_F(BreatheViewTest, ASessionThatCannotBeHeardSaysSo)
{
    audio.deviceAvailable = false;
    QMetaObject::invokeMethod(find("audioPicker"), "activated", Q_ARG(QVariant, QStringLiteral("voice")));
    ASSERT_EVENTUALLY(find("hearVoice")->isVisible());
    click(find("hearVoice")); // trying the voice first says it too
    ASSERT_EVENTUALLY(find("previewProblem")->isVisible());
    EXPECT_EQ(text("previewProblem"), "The voice can't be heard: no audio output device");
    click(find("startButton"));
    ASSERT_EVENTUALLY(find("sessionCircle") && find("sessionCircle")->isVisible());
    QQuickItem* problem = find("audioProblem");
    ASSERT_EVENTUALLY(problem->isVisible());
    EXPECT_EQ(problem->property("text").toString(), "The voice can't be heard: no audio output device");
    // Exactly one failure line is logged.
    EXPECT_EQ(log.lines().filter("Breathe audio failed").size(), 1);
    clock.advanceSeconds(10);
    EXPECT_TRUE(problem->isVisible()) << "for as long as it lasts";
    // Clear of the buttons beside it.
    QQuickItem* pause = find("pauseButton");
    EXPECT_LE(problem->mapToScene(QPointF(problem->width(), 0)).x(), pause->mapToScene({}).x());

    click(find("endButton"));
    ASSERT_EVENTUALLY(find("summary")->isVisible());
    // With the device back, a new session shows no problem.
    audio.deviceAvailable = true;
    click(find("againButton"));
    ASSERT_EVENTUALLY(find("sessionCircle")->isVisible());
    EXPECT_FALSE(find("audioProblem")->isVisible());
    click(find("endButton"));
    click(find("doneButton"));

    // With audio off no device is needed, so no problem shows even without one; the panel is
    // opened again because Done closed it.
    audio.deviceAvailable = false;
    engine->setAudioMode(vantrel::BreatheAudio::Mode::off);
    engine->start();
    coordinator->setOpen(true);
    ASSERT_EVENTUALLY(find("sessionCircle") && find("sessionCircle")->isVisible());
    EXPECT_FALSE(find("audioProblem")->isVisible());
}

TEST_F(BreatheViewTest, DoneEndsTheSummaryAndClosesThePanel)
{
    engine->start();
    clock.advanceSeconds(3);
    click(find("endButton"));
    ASSERT_EVENTUALLY(find("doneButton") && find("doneButton")->isVisible());
    click(find("doneButton"));
    // Done resets the engine to Idle and closes the panel, where Escape leaves it open.
    EXPECT_EQ(engine->state(), State::Idle);
    EXPECT_FALSE(coordinator->isOpen());
}

TEST_F(BreatheViewTest, EveryControlHasANameOnTheChooserInTheSessionAndAfter)
{
    QMetaObject::invokeMethod(find("audioPicker"), "activated", Q_ARG(QVariant, QStringLiteral("voice")));
    ASSERT_EVENTUALLY(find("voiceRow")->isVisible());
    // unnamedControls lists controls with no accessible name; it must be empty on the chooser, in
    // the session and on the summary.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the chooser";
    const auto box = node("pattern_box");
    EXPECT_EQ(box.role, QAccessible::RadioButton);
    EXPECT_EQ(box.name, "Box");
    // The description joins the rhythm and the pattern's blurb with the view's moodTitle property.
    EXPECT_EQ(box.description, "4-4-4-4 seconds. Steady focus before hard work. " +
                                   find("pattern_box")->property("moodTitle").toString());
    EXPECT_FALSE(box.state.checked);
    engine->setPatternID("box");
    EXPECT_TRUE(node("pattern_box").state.checked);
    // The minutes button for the engine's current minutes is the checked one.
    EXPECT_EQ(node("minutes_" + QString::number(engine->minutes())).state.checked, true);
    EXPECT_EQ(node("startButton").name, "Start");

    engine->start(QStringLiteral("box"), 1);
    ASSERT_EVENTUALLY(find("sessionCircle")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the session";
    EXPECT_EQ(node("sessionCircle").name, "Breathe in");
    EXPECT_EQ(node("breathCaption").name, "Breath 1 of 4");
    clock.advanceSeconds(16);
    // 16 s of the 60 s plan; the name rounds the progress to a whole percent.
    EXPECT_EQ(node("progressLine").name, QString("Session %1% done").arg(qRound(100 * engine->sessionProgress())));

    click(find("endButton"));
    ASSERT_EVENTUALLY(find("summary")->isVisible());
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList()) << "the summary";
    // The summary line's accessible name puts "Finished: " before the engine's summary.
    EXPECT_EQ(node("summaryLine").name, "Finished: " + engine->summary());
}

TEST_F(BreatheViewTest, APatternIsChosenAndASessionRunFromTheKeyboardAlone)
{
    engine->setPatternID("box");
    takeKeyboard();
    // The chosen pattern is the one stop of the list; the arrows choose.
    ASSERT_TRUE(pressUntilFocused("Box"));
    QTest::keyClick(panel.get(), Qt::Key_Down);
    EXPECT_EQ(engine->patternID(), "478");
    EXPECT_EQ(focusedName(), "4-7-8");
    QTest::keyClick(panel.get(), Qt::Key_Up);
    EXPECT_EQ(engine->patternID(), "box");
    ASSERT_TRUE(pressUntilFocused("Start"));
    // Space on the focused Start starts a session with the chosen pattern.
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(engine->state(), State::Running);
    EXPECT_EQ(engine->patternID(), "box");
    // The keyboard goes on to the session's buttons, not lost with Start.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Pause"));
    EXPECT_TRUE(route(Qt::Key_Space)) << "Space pauses, wherever the focus is";
    EXPECT_EQ(engine->state(), State::Paused);
    ASSERT_TRUE(pressUntilFocused("End session"));
    // With End focused, the router leaves Space alone, so End's own press ends the session.
    EXPECT_FALSE(route(Qt::Key_Space)) << "Space on End is End's own";
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(engine->state(), State::Finished);
    // Focus moves to Again on the summary, and Space there starts a new session.
    EXPECT_EVENTUALLY_EQ(focusedName(), QString("Again"));
    QTest::keyClick(panel.get(), Qt::Key_Space);
    EXPECT_EQ(engine->state(), State::Running);
}

} // namespace
