/*
 * Drives the projects tab end to end through its rendered panel: each test fills a ProjectsStore
 * directly or through clicks and keys, then checks both the store's figures and what the QML items
 * show or tell a screen reader. The fixture pins the clock at 15:00 on Wed 12 Mar 2025, so the
 * seven-day range runs Thu 6 to Wed 12 and index 6 of days() is today. Tests must build any data
 * they need before show(), because show() creates the tab over the current store. The one test
 * that inserts rows behind the store's back builds a fresh store first so those rows are read.
 */
#include "AccessibleTree.h"
#include "FeatureOver.h"
#include "Eventually.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "LocalTime.h"
#include "PanelHarness.h"
#include "feature/IdleService.h"
#include "features/projects/ProjectsFeature.h"
#include "features/projects/ProjectsStore.h"
#include "app/BusInterface.h"
#include "app/KeyRouter.h"
#include "feature/DailyValues.h"
#include "panel/NotchTab.h"
#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "shared/DateTimeText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <SQLiteCpp/Statement.h>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;
using vantrel::ProjectsStore;

namespace {

// Fixture owning the store, its fakes and the tab under test; helpers look items up by object name
// in the shown panel.
class ProjectsViewTest : public vantrel::test::PanelHarness {
protected:
    // Fixes "now" before the DayClock and store are built, so every day bucket and range boundary
    // is computed from the same fixed moment.
    void SetUp() override
    {
        clock.setNow(vantrel::test::local(2025, 3, 12, 15));
        day = std::make_unique<vantrel::DayClock>(clock);
        store = std::make_unique<ProjectsStore>(*db, clock, *day, defaults, notifier, idleService, session);
    }
    // Builds the tab over the store, shows only it and waits until the category list is there, so
    // lookups that follow do not race the first load.
    void show()
    {
        tab = vantrel::test::featureTab<vantrel::ProjectsFeature>(store.get());
        showPanel({tab.get()}, "projects");
        openAndWaitFor("categoryList");
    }
    // Reads the item's text property; find is assumed to succeed, so a missing name dereferences
    // null rather than failing politely.
    QString text(const QString& name, QQuickItem* from = nullptr)
    {
        return find(name, from)->property("text").toString();
    }
    bool shown(const QString& name) { return find(name)->isVisible(); }
    void type(const QString& field, const QString& text) { typeInto(find(field), text); }
    // Only visible slices count, so hidden or faded-out delegates left in the scene are not
    // counted.
    QList<QQuickItem*> slices() { return findVisible("donutSlice"); }
    // Sends keys to the panel window, so they go to whichever item holds focus there.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(panel.get(), key, modifiers); }
    // An entry of the open category menu.
    QQuickItem* menuEntry(const QString& text)
    {
        // Context menu entries are matched by type, visibility and label, since they carry no
        // object name of their own.
        return findIf([&](QQuickItem* item) {
            return item->inherits("QQuickMenuItem") && item->isVisible() && item->property("text") == text;
        });
    }
    // The screen reader's words for the item of this object name.
    QString spoken(const QString& name) { return vantrel::test::accessibleNamed(panel.get(), name).name; }
    // Companion to spoken: the accessible description, used for the long per-slice and per-day
    // readouts.
    QString described(const QString& name) { return vantrel::test::accessibleNamed(panel.get(), name).description; }
    // Heap-held so it is built only after SetUp sets the clock.
    std::unique_ptr<vantrel::DayClock> day;
    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    // Built from clock and idle at construction; idle is declared first so it exists by then.
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    // Members are destroyed in reverse order, so tab, which holds store.get() as a raw pointer,
    // goes before the store.
    std::unique_ptr<ProjectsStore> store;
    std::unique_ptr<vantrel::NotchTab> tab;
};

// Walks from an empty store through adding a category and logging 90 minutes to yesterday, then
// checks the month chart.
TEST_F(ProjectsViewTest, FromNoCategoriesToAManualEntryForYesterday)
{
    show();
    EXPECT_TRUE(shown("emptyCategories"));
    EXPECT_EQ(text("emptyCategories"), "No categories yet. Add one to start logging.");
    EXPECT_FALSE(find("manualAdd")->isEnabled());
    EXPECT_TRUE(shown("donutEmpty"));
    EXPECT_EQ(text("donutEmpty"), "no time\nyet");

    click(find("addCategory"));
    ASSERT_EVENTUALLY(shown("newCategoryName"));
    EXPECT_FALSE(find("commitCategory")->isEnabled());
    // Whitespace alone must keep the commit button disabled, so names are trimmed before being
    // judged.
    type("newCategoryName", "  ");
    EXPECT_FALSE(find("commitCategory")->isEnabled()) << "only spaces";
    type("newCategoryName", "Client work");
    click(find("commitCategory"));
    ASSERT_EQ(store->projects().size(), 1);
    EXPECT_EQ(store->projects()[0].name, "Client work");
    EXPECT_EVENTUALLY(!shown("newCategoryName"));
    EXPECT_FALSE(shown("emptyCategories"));
    EXPECT_EQ(find("manualPicker")->property("displayText").toString(), "Client work")
        << "the first category is picked for manual entries";

    // Invalid minutes disable Add at once; the message is read from whichever item exposes
    // manualProblem.
    type("manualMinutes", "abc");
    EXPECT_FALSE(find("manualAdd")->isEnabled());
    type("manualMinutes", "-30");
    EXPECT_FALSE(find("manualAdd")->isEnabled()) << "refused where it was typed, not dropped after Add";
    EXPECT_EQ(findIf([](QQuickItem* item) { return item->property("manualProblem").isValid(); })
                  ->property("manualProblem")
                  .toString(),
              "Type at least 1 minute");
    type("manualMinutes", "90");
    EXPECT_TRUE(find("manualAdd")->isEnabled());
    click(find("manualYesterday"));
    click(find("manualAdd"));
    EXPECT_EQ(text("manualMinutes"), "");
    // In the seven-day range index 6 is today, so index 5 holds yesterday's 5400 seconds.
    EXPECT_EQ(store->days().at(5).seconds, 90 * 60) << "yesterday's bucket";
    EXPECT_EQ(store->totals().at(0).seconds, 90 * 60);
    EXPECT_EVENTUALLY(!shown("donutEmpty"));
    // 90 minutes render as hours plus two-digit minutes: 1h 30m.
    EXPECT_EQ(text("rangeTotal"), "1h 30m");
    EXPECT_TRUE(find("manualYesterday")->property("checked").toBool()) << "kept for the next entry";

    // A bar for each of the 30 days, the 9th and the 10th of both months
    // among them; every fifth day is labelled.
    click(findIf([](QQuickItem* item) { return item->property("text").toString() == "Month"; }, find("rangePicker")));
    ASSERT_EQ(store->range(), ProjectsStore::Month);
    // Thirty days labelled every fifth day give 6 visible labels.
    EXPECT_EVENTUALLY(findVisible("dayLabel").size() == 6);
    QObject* bars = nullptr;
    // barSet is a QML-side method returning the series named "minutes"; its values are in minutes,
    // not seconds.
    QMetaObject::invokeMethod(find("dayChart"), "barSet", Q_RETURN_ARG(QObject*, bars), Q_ARG(QString, "minutes"));
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->property("count").toInt(), 30);
    qreal yesterday = 0;
    // Thirty bars end on today at index 29, so yesterday is index 28, holding 90.
    ASSERT_TRUE(QMetaObject::invokeMethod(bars, "at", Q_RETURN_ARG(qreal, yesterday), Q_ARG(int, 28)));
    EXPECT_EQ(yesterday, 90.0);
}

// Eight categories exceed the donut's five named slices, so the rest fold into an "Other" slice.
TEST_F(ProjectsViewTest, EightCategoriesMakeFiveSlicesAndOtherAndSelectionFadesTheRest)
{
    for (int i = 0; i < 8; ++i) {
        store->addProject(QStringLiteral("P%1").arg(i));
        // Advances the clock between additions so each project has its own creation time.
        clock.advance(1ms);
    }
    for (int i = 0; i < 8; ++i)
        store->addManual(store->projects()[i], 10 * (8 - i), clock.now(), {});
    show();

    // Five largest slices plus Other make 6, and the totals list shows one row per slice.
    ASSERT_EVENTUALLY(slices().size() == 6);
    EXPECT_EQ(slices().last()->property("sliceName").toString(), "Other");
    EXPECT_EQ(findVisible("totalRow").size(), 6);
    for (QQuickItem* slice : slices())
        EXPECT_EQ(slice->opacity(), 1.0);

    // Clicking a category selects it: the others fade and the days follow.
    QQuickItem* second = findVisible("categoryRow").at(1);
    click(second);
    ASSERT_EQ(store->selectedProject(), store->projects()[1].id);
    // Selecting fades every other slice to 0.3 while the selected one stays at full opacity.
    EXPECT_EVENTUALLY(slices().at(0)->opacity() == 0.3);
    EXPECT_EQ(slices().at(1)->opacity(), 1.0);
    EXPECT_EQ(slices().at(5)->opacity(), 0.3);
    // With P1 selected, today's bucket shows only its 70 minutes, while rangeTotal still covers
    // all categories.
    EXPECT_EQ(store->days().at(6).seconds, 70 * 60);
    EXPECT_EQ(text("rangeTotal"), "6h 00m") << "the total stays";
    // A second click on the same row clears the selection and restores every slice.
    click(second);
    EXPECT_FALSE(store->selectedProject());
    EXPECT_EVENTUALLY(slices().at(0)->opacity() == 1.0);
}

// Starts an entry, locks the session for 15 minutes, and drops the away time when asked.
TEST_F(ProjectsViewTest, PlayStopAndTheAwayQuestionInTheTab)
{
    store->addProject("Client work");
    show();
    EXPECT_FALSE(shown("awayQuestion"));
    click(find("playButton"));
    ASSERT_TRUE(store->running());
    clock.advance(20min);
    // The running entry's duration ticks in the view as the fake clock moves; no real time passes.
    EXPECT_EVENTUALLY_EQ(text("categoryDuration"), "20m");

    // The lock span is what becomes "away"; the question only appears after unlock.
    session.setLocked(true);
    clock.advance(15min);
    session.setLocked(false);
    ASSERT_EVENTUALLY(shown("awayQuestion"));
    EXPECT_EQ(text("awayText"), "You were away 15 min while «Client work» ran");
    // Two frames are rendered so the newly shown question has a layout before it is clicked.
    renderFrames(2); // laid out where it now shows
    click(find("dropAway"));
    EXPECT_EVENTUALLY(!shown("awayQuestion"));
    ASSERT_TRUE(store->running());
    // Dropping the away time keeps the entry running but restarts its count, leaving only the 20
    // minutes before the lock in the totals.
    EXPECT_EQ(store->runningSeconds(), 0);
    EXPECT_EQ(store->totals().at(0).seconds, 20 * 60) << "the away time is gone";

    click(find("playButton"));
    EXPECT_FALSE(store->running());
}

// Eight minutes into a running entry the tab said "0s" and "no time yet",
// the bars and `vantrel today` had nothing, and a restart showed "1s".
TEST_F(ProjectsViewTest, RunningTimeShowsEverywhereAndARestartKeepsTheRangeTotal)
{
    // A running entry must count in the range total, row, donut, today's bar and daily values
    // before it is stopped.
    store->addProject("Client work");
    show();
    click(find("playButton"));
    ASSERT_TRUE(store->running());
    clock.advance(8min);
    EXPECT_EVENTUALLY_EQ(text("rangeTotal"), "8m");
    EXPECT_EQ(text("categoryDuration"), "8m");
    EXPECT_FALSE(shown("donutEmpty"));
    EXPECT_EQ(slices().size(), 1);
    EXPECT_EQ(findVisible("totalRow").size(), 1);
    QObject* bars = nullptr;
    QMetaObject::invokeMethod(find("dayChart"), "barSet", Q_RETURN_ARG(QObject*, bars), Q_ARG(QString, "minutes"));
    ASSERT_TRUE(bars);
    qreal today = 0;
    // Index 6 is today in the seven-day range.
    ASSERT_TRUE(QMetaObject::invokeMethod(bars, "at", Q_RETURN_ARG(qreal, today), Q_ARG(int, 6)));
    EXPECT_EQ(today, 8.0);
    const auto values = vantrel::test::dailyValuesOf<vantrel::ProjectsFeature>(store.get());
    // todayLines reads daily values collected for the tab; projectMinutes must include the 8
    // running minutes.
    const auto lines = vantrel::ProjectsFeature().todayLines(values, QDate(2025, 3, 12));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].figures.value("projectMinutes"), 8);

    // Stopped and started again: the row keeps the range's time.
    click(find("playButton"));
    ASSERT_FALSE(store->running());
    click(find("playButton"));
    ASSERT_TRUE(store->running());
    // One second into the new run still rounds down to 8m; one more minute makes 9m.
    clock.advance(1s);
    EXPECT_EVENTUALLY_EQ(text("categoryDuration"), "8m");
    EXPECT_EQ(text("rangeTotal"), "8m");
    clock.advance(1min);
    EXPECT_EVENTUALLY_EQ(text("categoryDuration"), "9m");
}

// "-30" is refused where it is typed, and says why there.
TEST_F(ProjectsViewTest, RefusedMinutesSayWhyAtTheField)
{
    // Each bad entry must disable Add, show its own reason, and survive Return without being
    // cleared or saved.
    store->addProject("Client work");
    show();
    EXPECT_FALSE(shown("manualProblemText"));
    const std::pair<const char*, const char*> cases[] = {
        {"-30", "Type at least 1 minute"},
        {"abc", "Type whole minutes, like 45"},
        {"2000", "A day has only 1440 minutes"},
    };
    for (const auto& [typed, problem] : cases) {
        type("manualMinutes", typed);
        EXPECT_FALSE(find("manualAdd")->isEnabled()) << typed;
        EXPECT_TRUE(shown("manualProblemText")) << typed;
        EXPECT_EQ(text("manualProblemText"), problem);
        // Return is pressed deliberately to prove it cannot submit a refused value.
        QTest::keyClick(panel.get(), Qt::Key_Return);
        EXPECT_EQ(text("manualMinutes"), typed) << "what was typed stays to be mended";
    }
    EXPECT_TRUE(store->totals().isEmpty()) << "nothing was added";
    // A valid value hides the problem text again.
    type("manualMinutes", "30");
    EXPECT_FALSE(shown("manualProblemText"));
    EXPECT_TRUE(find("manualAdd")->isEnabled());
}

// Escape cancels a rename without closing the panel; a rename that fails to save keeps the field
// and explains why.
TEST_F(ProjectsViewTest, DoubleClickRenamesAndEscapeLeavesTheNameAlone)
{
    store->addProject("Client work");
    show();
    // Escape is routed through KeyRouter so the test can check that the rename consumed it and the
    // panel stayed open.
    vantrel::KeyRouter router(*coordinator);
    QQuickItem* name = find("categoryName");
    // Double-clicks 5 px into the name, vertically centred, in scene coordinates.
    QTest::mouseDClick(panel.get(), Qt::LeftButton, {}, name->mapToScene(QPointF(5, name->height() / 2)).toPoint());
    ASSERT_EVENTUALLY(shown("renameField"));
    typeInto(find("renameField"), "Other work");
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(router.route(escape));
    EXPECT_TRUE(coordinator->isOpen());
    ASSERT_EVENTUALLY(!shown("renameField"));
    EXPECT_EQ(store->projects()[0].name, "Client work");

    QTest::mouseDClick(panel.get(), Qt::LeftButton, {}, name->mapToScene(QPointF(5, name->height() / 2)).toPoint());
    ASSERT_EVENTUALLY(shown("renameField"));
    // A rename that cannot be saved keeps the field open with what was typed.
    db->queue().exec("PRAGMA query_only = ON");
    typeInto(find("renameField"), "Other work");
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(store->projects()[0].name, "Client work");
    EXPECT_TRUE(shown("renameField"));
    EXPECT_EQ(text("renameField"), "Other work");
    EXPECT_EQ(text("writeProblemText"), "Couldn't rename the project — the data file is read-only.");

    db->queue().exec("PRAGMA query_only = OFF");
    // Once writes work again, pressing Return in the still-open field saves the same typed text.
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(store->projects()[0].name, "Other work");
    EXPECT_EVENTUALLY(!shown("renameField"));
    EXPECT_FALSE(shown("writeProblem"));
}

// A stored name of about two million characters with a newline must still render as one short
// line.
TEST_F(ProjectsViewTest, ANameOfAFewMBShowsAsOneShortLine)
{
    // As an import or another program could have stored it.
    const QString name = "Client\nwork " + QString(2'000'000, u'x');
    SQLite::Statement insert(db->queue(), "INSERT INTO project (name, color, createdAt) VALUES (?, '#5B8DEF', ?)");
    insert.bind(1, name.toStdString());
    insert.bind(2, vantrel::DateTimeText::format(clock.now()).toStdString());
    insert.exec();
    // The store is rebuilt after the raw insert so it loads the new row.
    store = std::make_unique<ProjectsStore>(*db, clock, *day, defaults, notifier, idleService, session);
    show();
    const QString shown = text("categoryName");
    // 201 characters: the newline shows as a space and the cut text ends in an ellipsis, while the
    // store keeps the full name.
    EXPECT_EQ(shown.size(), 201);
    EXPECT_TRUE(shown.startsWith("Client work xxx"));
    EXPECT_TRUE(shown.endsWith(u'…'));
    EXPECT_EQ(store->projects()[0].name.size(), name.size()) << "the name itself is kept whole";
}

// Choosing from the manual picker moves focus to the minutes field, so typing continues there.
TEST_F(ProjectsViewTest, PickingACategoryForAManualEntryLeadsOnToItsMinutes)
{
    ASSERT_TRUE(store->addProjectNamed("Client work"));
    ASSERT_TRUE(store->addProjectNamed("Reading"));
    show();
    click(find("manualPicker"));
    QQuickItem* reading = nullptr;
    // The picker's popup rows are item delegates, found by label once the popup is open.
    ASSERT_EVENTUALLY(reading = findIf([](QQuickItem* item) {
        return item->inherits("QQuickItemDelegate") && item->isVisible() && item->property("text") == "Reading";
    }));
    click(reading);
    EXPECT_EVENTUALLY(find("manualMinutes")->hasActiveFocus());
    // Frames are rendered so focus has settled before keys are sent.
    renderFrames(2);
    for (char c : std::string("45"))
        QTest::keyClick(panel.get(), c);
    EXPECT_EQ(text("manualMinutes"), "45");
    EXPECT_EQ(find("manualPicker")->property("displayText").toString(), "Reading");
}

// Every control of the tab, the away question's and the new category's
// among them, and the entries of a category's menu, say what they do.
TEST_F(ProjectsViewTest, EveryControlHasAName)
{
    // The away question and the new-category field are opened first so their controls are in the
    // checked set too.
    ASSERT_TRUE(store->addProjectNamed("Client work"));
    ASSERT_TRUE(store->addProjectNamed("Reading"));
    show();
    click(find("playButton"));
    session.setLocked(true);
    clock.advance(15min);
    session.setLocked(false);
    ASSERT_EVENTUALLY(shown("awayQuestion"));
    click(find("addCategory"));
    ASSERT_EVENTUALLY(shown("newCategoryName"));
    renderFrames(2);
    // unnamedControls lists controls with no accessible name; an empty list means all have one.
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());

    findVisible("categoryRow").at(1)->forceActiveFocus();
    // The Menu key opens the focused row's context menu, whose entries are then checked as well.
    key(Qt::Key_Menu);
    ASSERT_EVENTUALLY(menuEntry("Rename…"));
    EXPECT_EQ(vantrel::test::unnamedControls(panel.get()), QStringList());
}

// Keyboard alone: Tab to a category's play button and start it; arrows
// along the list, Enter to select, F2 to rename, Shift+F10 for the menu.
TEST_F(ProjectsViewTest, TheKeyboardStartsSelectsRenamesAndArchives)
{
    ASSERT_TRUE(store->addProjectNamed("Client work"));
    ASSERT_TRUE(store->addProjectNamed("Deep work"));
    show();
    // tabTo moves focus until the named control is focused; the focused name is printed on
    // failure.
    ASSERT_TRUE(tabTo("Start Deep work")) << focusedName().toStdString();
    key(Qt::Key_Space);
    ASSERT_TRUE(store->running());
    EXPECT_EQ(store->running()->projectId, store->projects()[1].id);
    // The play button's accessible name changes from Start to Stop with the entry's state.
    EXPECT_EQ(focusedName(), "Stop Deep work") << "the button says what it does now";
    key(Qt::Key_Space);
    EXPECT_FALSE(store->running());

    // Category rows are named "name, duration"; no time logged reads 0s.
    ASSERT_TRUE(tabTo("Client work, 0s"));
    key(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Deep work, 0s");
    key(Qt::Key_Return);
    EXPECT_EQ(store->selectedProject(), store->projects()[1].id);
    EXPECT_TRUE(vantrel::test::accessibleNamed(panel.get(), "categoryRow").state.selectable);

    // F2 opens rename on the selected row, and after Return focus returns to the row under its new
    // name.
    key(Qt::Key_F2);
    EXPECT_EVENTUALLY_EQ(focusedName(), "New name for Deep work");
    for (char c : std::string("Writing"))
        QTest::keyClick(panel.get(), c);
    key(Qt::Key_Return);
    EXPECT_EQ(store->projects()[1].name, "Writing");
    EXPECT_EVENTUALLY_EQ(focusedName(), "Writing, 0s");

    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EVENTUALLY(menuEntry("Archive category"));
    // Two Down presses reach "Archive category" in the menu; archived projects leave projects().
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(store->projects().size(), 1);
    EXPECT_EQ(store->projects()[0].name, "Client work") << "Writing was archived";
}

// The total, the donut and the days' chart read out in words.
TEST_F(ProjectsViewTest, TheFiguresAndChartsHaveWords)
{
    ASSERT_TRUE(store->addProjectNamed("Client work"));
    ASSERT_TRUE(store->addProjectNamed("Reading"));
    // 90 minutes today and 30 yesterday: 2h 00m in the range, split 75% and 25% in the donut.
    store->addManual(store->projects()[0], 90, clock.now(), {});
    store->addManual(store->projects()[1], 30, clock.now().addDays(-1), {});
    show();
    EXPECT_EQ(spoken("rangeTotal"), "Total in the last 7 days: 2h 00m");
    EXPECT_EQ(spoken("donut"), "Time by category: 2 categories, 2h 00m in all");
    EXPECT_EQ(described("donut"), "Client work 1h 30m, 75%; Reading 30m, 25%");
    EXPECT_EQ(spoken("dayChart"), "Time per day in the last 7 days, 2h 00m in all");
    // Days with nothing read "0s"; the seven days end on Wednesday the 12th.
    EXPECT_EQ(described("dayChart"), "Thu 6 Mar 0s; Fri 7 Mar 0s; Sat 8 Mar 0s; Sun 9 Mar 0s; Mon 10 Mar 0s; "
                                     "Tue 11 Mar 30m; Wed 12 Mar 1h 30m");
    EXPECT_EQ(spoken("categoryRow"), "Client work, 1h 30m");

    // Switching the range to Today narrows the chart and total readouts to the one day.
    click(find("segment-Today"));
    EXPECT_EVENTUALLY_EQ(spoken("dayChart"), "Time per day today, 1h 30m in all");
    EXPECT_EQ(described("dayChart"), "Wed 12 Mar 1h 30m");
    EXPECT_EQ(spoken("rangeTotal"), "Total today: 1h 30m");
}

} // namespace
