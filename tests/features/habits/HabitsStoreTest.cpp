/*
 * Tests HabitsStore against a real database file, a settable clock, a day clock, a fake notifier
 * and daily values whose data the fixture keeps in plain maps. Habits go in through save, and log
 * rows are often written straight with SQL. Results are read back as progress, streaks, heat-map
 * cells, stored counts, posted notifications and log lines. Linked habits read their source
 * through DailyValue callbacks that count reads and can be made to fail. restart destroys the
 * store and builds a new one on the same file at a new time, which checks what persists.
 */
#include "DatabaseFixture.h"
#include "FakeNotifier.h"
#include "LocalTime.h"
#include "features/habits/HabitsMigration.h"
#include "features/habits/HabitsStore.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "shared/DurationText.h"
#include "storage/Database.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace std::chrono_literals;
using vantrel::Habit;
using vantrel::HabitsStore;
using vantrel::test::local;
using Status = HabitsStore::DayCell::Status;

namespace {

// The suite runs in New York; the clock starts on Wednesday 12 March 2025,
// three days after the clocks went forward.
class HabitsStoreTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // Wednesday 12 March 2025 at 15:00 local; the DayClock is built after this, so it starts
        // on that day.
        clock.setNow(local(2025, 3, 12, 15));
        day = std::make_unique<vantrel::DayClock>(clock);
        // Water, project minutes and the calorie budget as the test says
        // they are, each described as its tool describes it.
        vantrel::DailyValue water{vantrel::dailyvalue::waterMillilitres,
                                  [this](QDate first, QDate last, qint64) { return range(this->water, first, last); }};
        // The goal is read on each call, so a test can change waterGoal between refreshes and the
        // store uses the new goal.
        water.goal = [this] { return waterGoal; };
        water.shown = [](qint64 ml) {
            // Under a litre the value shows in millilitres, otherwise in litres to one decimal:
            // 2400 shows as "2.4 L".
            return ml < 1000 ? QString::number(ml) + " ml" : QString::asprintf("%.1f L", double(ml) / 1000.0);
        };
        water.label = "Hydration goal";
        water.goalSource = "your Hydration goal";
        values.add(water);
        // The third callback lists the projects a habit may follow. It returns the fixture's list
        // as it stands, so a test can archive a project after the store exists.
        vantrel::DailyValue minutes{vantrel::dailyvalue::projectMinutes,
                                    [this](QDate first, QDate last, qint64 project) {
                                        return range(projectMinutes.value(project), first, last);
                                    },
                                    [this] { return projects; }};
        minutes.label = "Category minutes";
        minutes.unit = "min";
        minutes.subject = "project";
        values.add(minutes);
        vantrel::DailyValue budget{vantrel::dailyvalue::underCalorieBudget,
                                   [this](QDate first, QDate last, qint64) { return range(underBudget, first, last); }};
        // The calorie source is 1 on a day under budget, so a goal of 1 makes that day count.
        budget.goal = [] { return qint64(1); };
        budget.label = "Under calorie budget";
        values.add(budget);
    }
    // Every call counts as one read. With sourceFails set it returns nothing; otherwise it returns
    // the days from first to last inclusive, so first 10 and last 12 keeps the 10th to the 12th
    // and drops the 13th.
    std::optional<QMap<QDate, qint64>> range(const QMap<QDate, qint64>& days, QDate first, QDate last)
    {
        ++reads;
        if (sourceFails)
            return std::nullopt;
        QMap<QDate, qint64> in;
        for (auto it = days.begin(); it != days.end(); ++it)
            if (it.key() >= first && it.key() <= last)
                in.insert(it.key(), it.value());
        return in;
    }
    std::unique_ptr<HabitsStore> make()
    {
        // Every store shares the fixture's database, clocks, notifier and values, so a store made
        // after restart sees the same file and sources.
        return std::make_unique<HabitsStore>(*db, clock, *day, notifier, values);
    }
    // Quits and starts again at `when` on the same file.
    void restart(std::unique_ptr<HabitsStore>& s, const QDateTime& when)
    {
        // The old store is gone before the time moves, so only the new one starts at `when`.
        s.reset();
        setNow(when);
        s = make();
    }
    Habit linked(const QString& name, const QString& source, qint64 target = 1, int daysAgo = 5)
    {
        Habit h = habit(name, daysAgo, Habit::Kind::Linked, target);
        h.source = source;
        return h;
    }
    // A habit created `daysAgo` days before today at 10:00.
    Habit habit(const QString& name, int daysAgo = 30, Habit::Kind kind = Habit::Kind::Check, qint64 target = 1)
    {
        Habit h;
        h.name = name;
        h.kind = kind;
        h.target = target;
        // 10:00 local on the given day; daysAgo 0 makes a habit created today.
        h.createdAt = QDateTime(today().addDays(-daysAgo), QTime(10, 0), Qt::LocalTime);
        return h;
    }
    // save takes a copy, so the new id is found by name among the loaded habits; on failure the
    // test is marked failed and 0 is returned.
    qint64 add(HabitsStore& s, Habit h)
    {
        EXPECT_TRUE(s.save(h));
        for (const Habit& loaded : s.habits())
            if (loaded.name == h.name)
                return *loaded.id;
        ADD_FAILURE() << "not saved: " << h.name.toStdString();
        return 0;
    }
    void logDay(qint64 habitId, const QDate& on, qint64 count, bool skipped = false)
    {
        // An upsert on the unique (habitId, day) pair, so writing a day again replaces its count
        // and skip flag instead of failing.
        SQLite::Statement insert(db->queue(), "INSERT INTO habitLog (habitId, day, count, skipped) VALUES (?, ?, ?, ?)\n"
                                              "ON CONFLICT (habitId, day) DO UPDATE SET count = excluded.count,\n"
                                              "skipped = excluded.skipped");
        vantrel::bindAll(insert, {habitId, HabitsStore::key(on), count, skipped});
        insert.exec();
    }
    std::optional<qint64> storedCount(qint64 habitId, const QDate& on)
    {
        SQLite::Statement q(db->queue(), "SELECT count FROM habitLog WHERE habitId = ? AND day = ?");
        vantrel::bindAll(q, {habitId, HabitsStore::key(on)});
        // nullopt means the day has no row, which tests tell apart from a row holding 0.
        return q.executeStep() ? std::optional<qint64>(q.getColumn(0).getInt64()) : std::nullopt;
    }
    // Today is the local date of the fake clock.
    QDate today() const { return clock.now().toLocalTime().date(); }
    const HabitsStore::DayCell& cellOn(const HabitsStore& s, const QDate& on)
    {
        for (const auto& cell : s.heatmap())
            if (cell.day == HabitsStore::key(on))
                return cell;
        // A static empty cell is returned with the failure so the caller can go on reading.
        static HabitsStore::DayCell none;
        ADD_FAILURE() << "no cell for " << on.toString(Qt::ISODate).toStdString();
        return none;
    }
    void setNow(const QDateTime& when)
    {
        clock.setNow(when);
        // recheck lets the DayClock see the new date at once; tests that mean a day change nobody
        // noticed set the clock alone.
        day->recheck();
    }

    vantrel::test::FakeNotifier notifier;
    vantrel::DailyValues values;
    QMap<QDate, qint64> water;
    qint64 waterGoal = 2500;
    QHash<qint64, QMap<QDate, qint64>> projectMinutes;
    QList<vantrel::DailySubject> projects;
    QMap<QDate, qint64> underBudget;
    bool sourceFails = false;
    int reads = 0;
    std::unique_ptr<vantrel::DayClock> day;
};

TEST_F(HabitsStoreTest, TapsCycleACountHabitAndToggleACheckHabit)
{
    auto s = make();
    const qint64 pages = add(*s, habit("Read pages", 30, Habit::Kind::Count, 3));
    const qint64 floss = add(*s, habit("Floss"));

    // With a target of 3, each tap adds one and the habit is done at 3; the fourth tap goes back
    // to 0.
    const std::vector<std::pair<qint64, bool>> expected{{1, false}, {2, false}, {3, true}, {0, false}};
    for (const auto& [count, done] : expected) {
        s->toggle(*s->habit(pages));
        EXPECT_EQ(s->todayProgress().value(pages), (HabitsStore::Progress{count, done, false}));
    }
    s->setSelectedHabitId(pages);
    // A fifth tap makes the count 1 again; with the habit selected, today's cell is Partial at one
    // third.
    s->toggle(*s->habit(pages));
    EXPECT_EQ(cellOn(*s, today()).status, Status::Partial);
    EXPECT_DOUBLE_EQ(cellOn(*s, today()).fraction, 1.0 / 3);

    s->toggle(*s->habit(floss));
    EXPECT_TRUE(s->todayProgress().value(floss).done);
    SQLite::Statement completed(db->queue(), "SELECT completedAt FROM habitLog WHERE habitId = ?");
    vantrel::bindAll(completed, {floss});
    ASSERT_TRUE(completed.executeStep());
    // Done stamps completedAt with the clock's time in the shared text format; undoing sets it
    // back to null.
    EXPECT_EQ(completed.getColumn(0).getString(), vantrel::DateTimeText::format(clock.now()).toStdString());
    s->toggle(*s->habit(floss));
    EXPECT_FALSE(s->todayProgress().value(floss).done);
    // reset reruns the same statement to read the row after the change.
    completed.reset();
    ASSERT_TRUE(completed.executeStep());
    EXPECT_TRUE(completed.getColumn(0).isNull()) << "undone: no completion time";

    // Done habits sort after the others, each group by sortOrder.
    s->toggle(*s->habit(floss));
    // Floss is done again while Read pages is at 1 of 3, so Read pages comes first even though
    // Floss has no higher sortOrder within its own group.
    const auto list = s->todaysHabits();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Read pages");
    EXPECT_EQ(list[1].name, "Floss");
}

TEST_F(HabitsStoreTest, StreaksWalkBackToTheCreationDay)
{
    struct Case {
        const char* name;
        QString schedule;
        int createdDaysAgo;
        QList<int> doneDaysAgo;
        QList<int> skippedDaysAgo;
        int current;
        int best;
    };
    // Today is Wednesday 12 March 2025.
    const Case cases[] = {
        {"five days before today", "1111111", 30, {1, 2, 3, 4, 5}, {}, 5, 5},
        {"and today as well", "1111111", 30, {0, 1, 2, 3, 4, 5}, {}, 6, 6},
        {"a miss three days ago", "1111111", 30, {0, 1, 2, 4, 5}, {}, 3, 3},
        {"a miss three days ago, today open", "1111111", 30, {1, 2, 4, 5}, {}, 2, 2},
        {"a skipped day passes", "1111111", 30, {1, 3, 4}, {2}, 3, 3},
        // Sat 8, Sun 9, Sat 1, Sun 2, Sat Feb 22, Sun 23; the weekdays between are not due.
        {"the last three weekends", "0000011", 30, {3, 4, 10, 11, 17, 18}, {}, 6, 6},
        {"created today, done yesterday", "1111111", 0, {1}, {}, 1, 1},
        {"nothing before the creation day breaks it", "1111111", 3, {1, 2, 3}, {}, 3, 3},
        {"longer than 400 days", "1111111", 600, [] {
             QList<int> days;
             for (int i = 1; i <= 600; ++i)
                 days << i;
             return days;
         }(), {}, 600, 600},
    };
    // The cases cover weekends only, a skip, a log before creation and a 600-day run that shows
    // the walk back to the creation day is not cut short. Each case gets a new database in a fresh
    // folder, so ids and logs do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir fresh;
        db = vantrel::test::openDatabase(fresh.path(), clock);
        auto s = make();
        Habit h = habit(QStringLiteral("Stretch"), c.createdDaysAgo);
        h.schedule = c.schedule;
        const qint64 id = add(*s, h);
        // Log rows go in as one transaction, and refresh then makes the store read them.
        SQLite::Transaction batch(db->queue());
        for (int d : c.doneDaysAgo)
            logDay(id, today().addDays(-d), 1);
        for (int d : c.skippedDaysAgo)
            logDay(id, today().addDays(-d), 0, true);
        batch.commit();
        s->refresh();
        // In "a miss three days ago, today open", today's missing row breaks nothing: days 1 and 2
        // give 2, and the gap at day 3 ends the run. Days 4 and 5 also make only 2, so best is 2
        // as well.
        EXPECT_EQ(s->streaks().value(id), (HabitsStore::Streak{c.current, c.best}));
    }
}

TEST_F(HabitsStoreTest, SkippingTodayShowsInTheProgressAndBothMaps)
{
    auto s = make();
    const qint64 run = add(*s, habit("Run"));
    const qint64 walk = add(*s, habit("Walk"));
    logDay(run, today().addDays(-1), 1);
    s->toggle(*s->habit(walk));
    s->skip(*s->habit(run));
    // Skipping leaves the count at 0 with the skipped flag set.
    EXPECT_EQ(s->todayProgress().value(run), (HabitsStore::Progress{0, false, true}));
    // Yesterday's done day still counts, since a skip neither adds to nor breaks the streak.
    EXPECT_EQ(s->streaks().value(run).current, 1);

    // All habits: the skipped one counts as not done.
    EXPECT_EQ(cellOn(*s, today()).status, Status::Partial);
    // With no habit selected, the map shows all habits: Walk done and Run skipped give one half.
    EXPECT_DOUBLE_EQ(cellOn(*s, today()).fraction, 0.5);
    s->setSelectedHabitId(run);
    EXPECT_EQ(cellOn(*s, today()).status, Status::Skipped);

    // A later check-off clears the skip.
    s->toggle(*s->habit(run));
    // Ticking a skipped day writes the target and clears the skip flag.
    EXPECT_EQ(s->todayProgress().value(run), (HabitsStore::Progress{1, true, false}));
}

TEST_F(HabitsStoreTest, MarkForYesterdayAndTheDayBeforeCreation)
{
    auto s = make();
    const qint64 id = add(*s, habit("Journal", 0, Habit::Kind::Count, 2));
    s->markYesterday(*s->habit(id));
    // The habit was made today, yet markYesterday writes its full target of 2 for yesterday, which
    // also starts a streak of 1.
    EXPECT_EQ(storedCount(id, today().addDays(-1)), 2);
    EXPECT_EQ(s->streaks().value(id).current, 1);
    s->setSelectedHabitId(id);
    EXPECT_EQ(cellOn(*s, today().addDays(-1)).status, Status::Done) << "a log before creation shows";
    // Two days ago has no row and falls before creation, so nothing was due.
    EXPECT_EQ(cellOn(*s, today().addDays(-2)).status, Status::Unscheduled);
}

TEST_F(HabitsStoreTest, TheHeatMapIsTwentySixMondayFirstWeeks)
{
    struct Case {
        QDateTime now;
        const char* firstDay;
        int futureCells;
    };
    const Case cases[] = {
        {local(2025, 3, 12, 15), "2024-09-16", 4}, // Wednesday
        {local(2025, 3, 16, 23, 59), "2024-09-16", 0}, // Sunday: the current week is complete
        {local(2025, 3, 17, 0, 1), "2024-09-23", 6}, // Monday
        {local(2025, 11, 2, 1, 30), "2025-05-05", 0}, // the Sunday the clocks go back
    };
    // The first cell is the Monday 25 weeks before the current week's Monday. A Wednesday leaves
    // Thursday to Sunday as four Future cells, a Sunday completes the week, and a Monday leaves
    // six. The last case falls inside the repeated hour when the clocks go back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        setNow(c.now);
        auto s = make();
        const auto& cells = s->heatmap();
        ASSERT_EQ(cells.size(), 182u);
        EXPECT_EQ(cells.front().day, c.firstDay);
        const QDate first = QDate::fromString(c.firstDay, Qt::ISODate);
        int future = 0;
        for (const auto& cell : cells) {
            // cell.id is the cell's offset from the first day, so each id from 0 to 181 names its
            // own day.
            EXPECT_EQ(cell.day, HabitsStore::key(first.addDays(cell.id))) << "one cell per day, no gaps or repeats";
            future += cell.status == Status::Future ? 1 : 0;
            if (cell.status != Status::Future) {
                EXPECT_EQ(cell.status, Status::Unscheduled) << "no habits: nothing is due";
            }
        }
        EXPECT_EQ(future, c.futureCells);
        EXPECT_EQ(cells.back().day, HabitsStore::key(first.addDays(181)));
        // Qt numbers Sunday as 7, so the grid ends on a Sunday.
        EXPECT_EQ(QDate::fromString(cells.back().day, Qt::ISODate).dayOfWeek(), 7);
        EXPECT_EQ(s->monthRate(), 0);
    }
}

TEST_F(HabitsStoreTest, DaysAcrossTheClockChangesCountOnce)
{
    // Done every day through the spring change; today is the Sunday the
    // clocks go back, an hour after they did.
    setNow(local(2025, 11, 2, 1, 30).addSecs(3600));
    auto s = make();
    const qint64 id = add(*s, habit("Meditate", 300));
    SQLite::Transaction batch(db->queue());
    // Today and the 240 days before it make 241 rows reaching back past the spring change; a day
    // counted twice or lost at either change would move the streak off 241.
    for (int i = 0; i <= 240; ++i)
        logDay(id, today().addDays(-i), 1);
    batch.commit();
    s->refresh();
    EXPECT_EQ(s->streaks().value(id), (HabitsStore::Streak{241, 241}));
    s->setSelectedHabitId(id);
    const auto& cell = cellOn(*s, QDate(2025, 11, 2));
    EXPECT_EQ(cell.status, Status::Done);
    // Today is the last of the 182 cells, at index 181.
    EXPECT_EQ(cell.id, 181) << "the last cell: Sunday of the current week";
    EXPECT_DOUBLE_EQ(s->monthRate(), 1.0);
}

TEST_F(HabitsStoreTest, TheMonthRateCountsFromTheCreationDay)
{
    // Created on the 10th, done on the 10th and 11th, today (12th) open.
    auto s = make();
    const qint64 id = add(*s, habit("Plank", 2));
    logDay(id, today().addDays(-2), 1);
    logDay(id, today().addDays(-1), 1);
    s->setSelectedHabitId(id);
    // The 10th to today is three days. Two are done, and today, still open, counts against, giving
    // 2/3.
    EXPECT_NEAR(s->monthRate(), 2.0 / 3, 1e-9);
}

TEST_F(HabitsStoreTest, AWaterHabitFollowsTheGoalEveryDaySinceItWasLastLooked)
{
    auto s = make();
    Habit h = habit("Drink", 10, Habit::Kind::Linked, 1);
    h.source = vantrel::dailyvalue::waterMillilitres;
    const qint64 id = add(*s, h);

    water[today()] = 2400;
    s->refresh();
    EXPECT_FALSE(s->todayProgress().value(id).done);
    // 2400 is below the goal of 2500, so the habit is not done; the text is the source value as
    // its shown callback formats it.
    EXPECT_EQ(s->linkedProgressText(*s->habit(id)), "2.4 L");
    water[today()] = 2500;
    s->refresh();
    EXPECT_TRUE(s->todayProgress().value(id).done);
    water[today()] = 2400; // the last glass undone
    s->refresh();
    // Falling below the goal again writes 0 for today rather than leaving the earlier 1.
    EXPECT_EQ(storedCount(id, today()), 0);

    // The glass drunk late that evening, and the goal reached on the next
    // two days, while Habits was not opened; it is opened at noon on the 15th.
    water[QDate(2025, 3, 12)] = 2500;
    water[QDate(2025, 3, 13)] = 3000;
    water[QDate(2025, 3, 14)] = 2600;
    water[QDate(2025, 3, 15)] = 1000;
    // Refreshing at noon on the 15th settles each day since the last look: 2500, 3000 and 2600 all
    // reach the goal and get 1, while today's 1000 gets no row.
    setNow(local(2025, 3, 15, 12));
    s->refresh();
    for (int d : {12, 13, 14})
        EXPECT_EQ(storedCount(id, QDate(2025, 3, d)), 1) << d;
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 15)));
    // The 12th to the 14th make a current streak of 3, with today still open.
    EXPECT_EQ(s->streaks().value(id).current, 3);

    // The goal the water tool keeps counts, for the days not yet settled;
    // one read serves each refresh.
    waterGoal = 2800;
    reads = 0;
    s->refresh();
    // All the days come from one range read per refresh.
    EXPECT_EQ(reads, 1);
    // The 14th had 2600, below the raised goal of 2800, but it was already settled, so its 1
    // stays.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 14)), 1) << "days already looked at stay as they were";

    // A source that cannot answer leaves the history alone.
    sourceFails = true;
    setNow(local(2025, 3, 16, 12));
    // The failing read on the 16th writes nothing, and the settled rows keep their counts.
    s->refresh();
    for (int d : {12, 13, 14})
        EXPECT_EQ(storedCount(id, QDate(2025, 3, d)), 1) << d;
}

// Each case settles 10 and 11 March on the 12th, changes something, and
// starts again the next morning.
TEST_F(HabitsStoreTest, PastDaysOfALinkedHabitStayAsTheyWereSettledAcrossRestarts)
{
    struct Case {
        const char* name;
        Habit habit;
        std::function<void()> before;
        std::function<void(HabitsStore&, qint64 id)> change;
        std::optional<qint64> pastCount; // on the 10th and the 11th
        bool doneOnThe13th;
    };
    // Project 7 is a DailySubject named Thesis that is not archived.
    projects = {{7, "Thesis", false}};
    Habit thesis = linked("Write", vantrel::dailyvalue::projectMinutes, 60);
    thesis.sourceCategoryId = 7;
    // Each case gives the source values for the 10th, 11th and 13th, a change made on the 12th
    // after the past days are settled, and the expected past count and 13th status. Raising the
    // water goal to 3000 keeps the 2600 and 2999 days done, while the 13th's 2999 is not done.
    // Lowering the thesis target to 45 adds no rows for 50-minute days that missed 60, yet the
    // 13th's 50 is done. Deleting the calorie data keeps the rows and leaves the 13th undone.
    const Case cases[] = {
        {"water goal raised", linked("Drink", vantrel::dailyvalue::waterMillilitres),
         [&] { water = {{QDate(2025, 3, 10), 2600}, {QDate(2025, 3, 11), 2999}, {QDate(2025, 3, 13), 2999}}; },
         [&](HabitsStore&, qint64) { waterGoal = 3000; }, 1, false},
        {"target lowered", thesis,
         [&] { projectMinutes[7] = {{QDate(2025, 3, 10), 50}, {QDate(2025, 3, 11), 50}, {QDate(2025, 3, 13), 50}}; },
         [&](HabitsStore& s, qint64 id) {
             Habit h = *s.habit(id);
             h.target = 45;
             ASSERT_TRUE(s.save(h));
         },
         std::nullopt, true},
        {"calorie data deleted", linked("Eat well", vantrel::dailyvalue::underCalorieBudget),
         [&] { underBudget = {{QDate(2025, 3, 10), 1}, {QDate(2025, 3, 11), 1}, {QDate(2025, 3, 13), 1}}; },
         [&](HabitsStore&, qint64) { underBudget.clear(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNow(local(2025, 3, 12, 15));
        // Reset for each case, since the water case raises it.
        waterGoal = 2500;
        c.before();
        auto s = make();
        const qint64 id = add(*s, c.habit);

        c.change(*s, id);
        // The next morning, with a new store on the same file.
        restart(s, local(2025, 3, 13, 9));
        for (int d : {10, 11})
            EXPECT_EQ(storedCount(id, QDate(2025, 3, d)), c.pastCount) << d;
        EXPECT_EQ(s->todayProgress().value(id).done, c.doneOnThe13th) << "today follows the live value";
        // Archived so that later cases do not find this habit among the store's habits.
        s->archive(*s->habit(id));
    }
}

TEST_F(HabitsStoreTest, DaysThePanelNeverSawAreFilledInByTheirOwnGoal)
{
    auto s = make();
    const qint64 id = add(*s, linked("Drink", vantrel::dailyvalue::waterMillilitres));
    // Quit on the 12th; the 13th and 14th pass with the goal at 2500 and
    // the water logged from the command line.
    water = {{QDate(2025, 3, 13), 2600}, {QDate(2025, 3, 14), 2400}, {QDate(2025, 3, 15), 2200}};
    // Starting on the 15th settles the 13th and 14th against the goal of 2500: 2600 gets a row of
    // 1, 2400 gets none, and today's 2200 is not done.
    restart(s, local(2025, 3, 15, 9));
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 13)), 1);
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 14)));
    EXPECT_FALSE(s->todayProgress().value(id).done);

    // Lowered once they are settled: only today follows.
    waterGoal = 2000;
    s->refresh();
    // After the goal drops to 2000, the settled 14th still has no row, while today's 2200 now
    // meets the goal.
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 14)));
    EXPECT_TRUE(s->todayProgress().value(id).done);
}

TEST_F(HabitsStoreTest, AHabitWithoutARecordOfItsSettledDaysKeepsItsRows)
{
    // As brought in by an import from an older build: logs, no record of
    // which days were settled.
    auto s = make();
    const qint64 id = add(*s, linked("Drink", vantrel::dailyvalue::waterMillilitres));
    // Without habitState rows, the store has no record of which days were settled.
    db->queue().exec("DELETE FROM habitState");
    logDay(id, QDate(2025, 3, 9), 1);
    logDay(id, QDate(2025, 3, 10), 0);
    water = {{QDate(2025, 3, 10), 2600}, {QDate(2025, 3, 11), 2600}};
    restart(s, local(2025, 3, 12, 9));
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 9)), 1);
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 10)), 0);
    // Existing rows stay as they are, so the 10th keeps its 0 though its 2600 meets the goal. Only
    // the 11th, which had no row, is filled from its value.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 11)), 1) << "a day without a row is filled in";

    water[QDate(2025, 3, 11)] = 0;
    restart(s, local(2025, 3, 12, 10));
    // Once looked at, the 11th is settled, so its value dropping to 0 changes nothing.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 11)), 1) << "settled once looked at";
}

TEST_F(HabitsStoreTest, AHabitThatStartsFollowingAToolKeepsItsHandTickedDays)
{
    auto s = make();
    const qint64 id = add(*s, habit("Drink", 5));
    logDay(id, QDate(2025, 3, 10), 1);
    water = {{QDate(2025, 3, 11), 3000}, {QDate(2025, 3, 12), 2600}};

    Habit h = *s->habit(id);
    h.kind = Habit::Kind::Linked;
    h.source = vantrel::dailyvalue::waterMillilitres;
    ASSERT_TRUE(s->save(h));
    restart(s, local(2025, 3, 12, 16));
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 10)), 1);
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 11)));
    // The hand-ticked 10th keeps its row, and the 11th gets none though its 3000 met the goal;
    // only today, at 2600, follows the source.
    EXPECT_TRUE(s->todayProgress().value(id).done);
}

TEST_F(HabitsStoreTest, AFailedWriteOfTheSettledDaysIsLoggedOnceAndTriedAgain)
{
    auto s = make();
    const qint64 id = add(*s, linked("Drink", vantrel::dailyvalue::waterMillilitres));
    Habit h = habit("Vitamins");
    h.reminderMinutes = 16 * 60;
    add(*s, h);
    water = {{QDate(2025, 3, 12), 2600}};
    // query_only makes every write fail with a read-only error while reads go on.
    db->queue().exec("PRAGMA query_only = ON");
    // At 15:59 on the 13th, the 16:00 reminder for Vitamins is one minute away.
    restart(s, local(2025, 3, 13, 15, 59));
    s->refresh();
    clock.advance(5min);
    // The reminder is posted though it could not be recorded, and the following minute checks do
    // not post it again.
    EXPECT_EQ(notifier.posted.size(), 1) << "posted once though it could not be recorded";
    const QStringList failures = log.lines().filter("Habits: ");
    // Each failure is logged once, though the settling write was tried at start and again on
    // refresh.
    EXPECT_EQ(failures, (QStringList{
                            "Habits: “Drink” could not follow its source: attempt to write a readonly database",
                            "Habits: today's reminders could not be recorded as posted: "
                            "attempt to write a readonly database",
                        }));
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 12)));

    db->queue().exec("PRAGMA query_only = OFF");
    s->refresh();
    // With writes allowed again, the next refresh settles the 12th's 2600 as 1.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 12)), 1);
}

TEST_F(HabitsStoreTest, AnUpgradeTakesThePastAsSettledAndTodaysPassedRemindersAsPosted)
{
    // A file as the build before this one left it, at 10:00 on the 12th.
    setNow(local(2025, 3, 12, 10));
    const QString folder = dir.filePath("upgraded");
    ASSERT_TRUE(QDir().mkpath(folder));
    vantrel::DatabaseMigrator earlier;
    // Every feature's migrations, with the habits feature's own replaced by
    // HabitsMigration::registerIn, give a file shaped as the earlier build left it.
    for (const auto& f : vantrel::appFeatures()) {
        if (f->id() == "habits")
            vantrel::HabitsMigration::registerIn(earlier);
        else
            f->migrations(earlier);
    }
    vantrel::Database::open(folder, clock, earlier)->queue().exec(R"SQL(
INSERT INTO habit (id, name, icon, color, schedule, kind, target, source, reminderMinutes, sortOrder, createdAt) VALUES
  (1, 'Drink', 'drop', '#2288ff', '1111111', 'linked', 1, 'hydration', NULL, 1, '2025-03-01 12:00:00.000'),
  (2, 'Vitamins', 'pill', '#22aa55', '1111111', 'check', 1, 'none', 540, 2, '2025-03-01 12:00:00.000'),
  (3, 'Stretch', 'figure', '#22aa55', '1111111', 'check', 1, 'none', 660, 3, '2025-03-01 12:00:00.000');
INSERT INTO habitLog (habitId, day, count) VALUES (1, '2025-03-10', 1), (1, '2025-03-11', 1);
)SQL");

    db = vantrel::test::openDatabase(folder, clock);
    water = {{QDate(2025, 3, 10), 2600}, {QDate(2025, 3, 11), 2600}};
    waterGoal = 3000;
    auto s = make();
    for (int d : {10, 11})
        EXPECT_EQ(storedCount(1, QDate(2025, 3, d)), 1) << d;
    clock.advance(65min);
    ASSERT_EQ(notifier.posted.size(), 1);
    // 10:00 plus 65 minutes is 11:05, so Stretch, due at 11:00, is posted; Vitamins at 9:00 had
    // passed before the upgrade and counts as posted.
    EXPECT_EQ(notifier.posted[0].title, "Stretch");
}

TEST_F(HabitsStoreTest, LinkedHabitsCannotBeTickedByHandButCanBeSkipped)
{
    auto s = make();
    Habit h = habit("Drink", 10, Habit::Kind::Linked);
    h.source = vantrel::dailyvalue::waterMillilitres;
    const qint64 id = add(*s, h);
    s->toggle(*s->habit(id));
    s->markYesterday(*s->habit(id));
    s->completeFromNotification(id);
    EXPECT_FALSE(storedCount(id, today()));
    // Tapping, marking yesterday and completing from a notification all leave a linked habit
    // without rows.
    EXPECT_FALSE(storedCount(id, today().addDays(-1)));

    s->skip(*s->habit(id));
    EXPECT_TRUE(s->todayProgress().value(id).skipped);
    water[today()] = 2500;
    s->refresh();
    // Reaching the goal after a skip writes 1 and clears the skip.
    EXPECT_EQ(s->todayProgress().value(id), (HabitsStore::Progress{1, true, false})) << "reaching the goal un-skips";
}

// Breathing is followed to the second: 39 s today reads as such, and a
// five-minute goal is met at 300 s, not a second before.
TEST_F(HabitsStoreTest, ABreathingHabitShowsSecondsAndCountsWholeMinutes)
{
    QMap<QDate, qint64> breathing{{QDate(2025, 3, 11), 300}, {QDate(2025, 3, 12), 39}};
    vantrel::DailyValue seconds{vantrel::dailyvalue::breathingSeconds,
                                [&](QDate first, QDate last, qint64) { return range(breathing, first, last); }};
    seconds.shown = [](qint64 amount) { return vantrel::durationText(amount); };
    seconds.label = "Breathe minutes";
    seconds.unit = "min";
    // The source counts seconds and the target is in minutes, so 60 seconds make one unit and a
    // target of 5 needs 300.
    seconds.perUnit = 60;
    values.add(seconds);
    auto s = make();
    const qint64 id = add(*s, linked("Breathe", vantrel::dailyvalue::breathingSeconds, 5, 3));
    s->refresh();
    // Under a minute, the seconds are shown as they are.
    EXPECT_EQ(s->linkedProgressText(*s->habit(id)), "39 s / 5 min");
    EXPECT_FALSE(s->todayProgress().value(id).done);
    // Yesterday's 300 seconds met five minutes, so that day was settled as 1.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 11)), 1) << "yesterday's 5 minutes met the goal";

    breathing[QDate(2025, 3, 12)] = 299;
    s->refresh();
    // At 299 seconds the text shows whole minutes, 4, and the goal still needs 300.
    EXPECT_EQ(s->linkedProgressText(*s->habit(id)), "4 min / 5 min");
    EXPECT_FALSE(s->todayProgress().value(id).done);
    breathing[QDate(2025, 3, 12)] = 300;
    s->refresh();
    EXPECT_TRUE(s->todayProgress().value(id).done);
}

TEST_F(HabitsStoreTest, AProjectHabitFollowsItsProjectAndKeepsItsHistoryWhenArchived)
{
    projects = {{7, "Thesis", false}, {8, "Garden", false}};
    projectMinutes[7][QDate(2025, 3, 12)] = 50;
    projectMinutes[8][QDate(2025, 3, 12)] = 500;
    auto s = make();
    Habit h = habit("Write", 5, Habit::Kind::Linked, 45);
    h.source = vantrel::dailyvalue::projectMinutes;
    Habit orphan = habit("Dig", 5, Habit::Kind::Linked, 1);
    // Without a sourceCategoryId there is no project to read, so its value counts as 0 minutes.
    orphan.source = vantrel::dailyvalue::projectMinutes; // no project picked
    const qint64 write = add(*s, h);
    h.name = "Write more";
    h.target = 60;
    h.sourceCategoryId = 7;
    // h gets no id from add, so this saves a second habit, on project 7 with a target of 60.
    const qint64 writeMore = add(*s, h);
    const qint64 dig = add(*s, orphan);
    s->refresh();

    EXPECT_FALSE(s->todayProgress().value(write).done) << "no project: 0 minutes";
    EXPECT_FALSE(s->todayProgress().value(dig).done);
    EXPECT_EQ(s->linkedProgressText(*s->habit(dig)), "0 / 1 min");
    EXPECT_FALSE(s->todayProgress().value(writeMore).done);
    // Project 7 has 50 of the 60 minutes, and project 8's 500 play no part.
    EXPECT_EQ(s->linkedProgressText(*s->habit(writeMore)), "50 / 60 min");

    h = *s->habit(writeMore);
    h.target = 45;
    s->save(h);
    // Saving the lower target of 45 makes today done at once, without a refresh.
    EXPECT_TRUE(s->todayProgress().value(writeMore).done);

    projects = {{7, "Thesis", true}, {8, "Garden", false}};
    s->setSelectedHabitId(writeMore);
    EXPECT_TRUE(s->todayProgress().value(writeMore).done);
    EXPECT_EQ(s->selectedHabitMap().value("sourceText"), "auto · Category minutes · Thesis (archived)");
    QStringList labels;
    for (const QVariant& c : s->subjectList(vantrel::dailyvalue::projectMinutes))
        labels << c.toMap().value("label").toString();
    // An archived project still feeds its habit and is marked "(archived)" in the source text and
    // in the subject list.
    EXPECT_EQ(labels, (QStringList{"Thesis (archived)", "Garden"}));
}

TEST_F(HabitsStoreTest, ArchivingTheSelectedHabitClearsTheSelection)
{
    auto s = make();
    const qint64 id = add(*s, habit("Run"));
    const qint64 other = add(*s, habit("Walk"));
    logDay(id, today(), 1);
    s->setSelectedHabitId(id);
    EXPECT_EQ(cellOn(*s, today()).status, Status::Done);
    s->archive(*s->habit(id));
    // Archiving the selected habit clears the selection, so the map falls back to all habits.
    EXPECT_FALSE(s->selectedHabitId());
    EXPECT_EQ(s->habits().size(), 1u);
    EXPECT_EQ(*s->habits().front().id, other);
    EXPECT_EQ(cellOn(*s, today()).status, Status::Missed) << "all habits now: only Walk, not done";
    // Only the habit leaves the lists; its log rows remain.
    EXPECT_EQ(storedCount(id, today()), 1) << "its logs stay";
}

TEST_F(HabitsStoreTest, NewHabitsGoLastAndTheFormRulesApply)
{
    auto s = make();
    add(*s, habit("A"));
    add(*s, habit("B"));
    EXPECT_EQ(s->habits()[0].sortOrder, 1);
    // New habits take the next sortOrder, so they go last.
    EXPECT_EQ(s->habits()[1].sortOrder, 2);

    struct Case {
        Habit::Kind kind;
        QString source;
        std::optional<qint64> category;
        qint64 target;
        Habit::Kind kindAfter;
        QString sourceAfter;
        std::optional<qint64> categoryAfter;
        qint64 targetAfter;
    };
    using K = Habit::Kind;
    namespace dv = vantrel::dailyvalue;
    // A Linked habit without a source becomes Check, and a Check's target is set to 1. Count drops
    // source and category but keeps its target. A linked source other than project minutes drops
    // the category, while project minutes keeps both.
    const Case cases[] = {
        {K::Linked, {}, 3, 20, K::Check, {}, {}, 1},
        {K::Check, {}, {}, 5, K::Check, {}, {}, 1},
        {K::Count, dv::breathingSeconds, 4, 5, K::Count, {}, {}, 5},
        {K::Linked, dv::pomodoros, 4, 4, K::Linked, dv::pomodoros, {}, 4},
        {K::Linked, dv::projectMinutes, 4, 30, K::Linked, dv::projectMinutes, 4, 30},
    };
    for (const Case& c : cases) {
        Habit h;
        h.kind = c.kind;
        h.source = c.source;
        h.sourceCategoryId = c.category;
        h.target = c.target;
        const Habit n = s->normalised(h);
        EXPECT_EQ(n.kind, c.kindAfter);
        EXPECT_EQ(n.source, c.sourceAfter);
        EXPECT_EQ(n.sourceCategoryId, c.categoryAfter);
        EXPECT_EQ(n.target, c.targetAfter);
    }

    Habit h = habit("  ");
    // The name is trimmed, so two spaces count as no name.
    EXPECT_EQ(s->problem(h), "Name it to save");
    h.name = "Swim";
    h.schedule = "0000000";
    EXPECT_EQ(s->problem(h), "Pick a day to save");
    h.schedule = "1010100";
    h.kind = Habit::Kind::Count;
    h.target = 0;
    EXPECT_EQ(s->problem(h), "Set a target to save");
    // save refuses a habit that has a problem, and the list keeps its two habits.
    EXPECT_FALSE(s->save(h));
    EXPECT_EQ(s->habits().size(), 2u);
    h.target = 2;
    EXPECT_EQ(s->problem(h), "");

    for (const auto& [schedule, text] : std::vector<std::pair<QString, QString>>{
             {"1111111", "every day"}, {"1111100", "weekdays"}, {"0000011", "weekends"},
             {"1010100", "Mon Wed Fri"}, {"0000000", ""}, {"00000011", "Sun"}})
        EXPECT_EQ(HabitsStore::scheduleText(schedule), text) << schedule.toStdString();
}

TEST_F(HabitsStoreTest, ReminderFiresOnceAtTheFirstCheckAtOrAfterItsMinute)
{
    // 8:58:30, so each one-minute tick falls at half past a minute.
    setNow(local(2025, 3, 12, 8, 58).addSecs(30));
    auto s = make();
    const std::size_t atRest = clock.pending();
    add(*s, habit("Stretch"));
    // pending counts the clock's scheduled wake-ups, and a habit without a reminder adds none.
    EXPECT_EQ(clock.pending(), atRest) << "no reminder, nothing wakes the machine";
    Habit h = habit("Vitamins");
    h.reminderMinutes = 9 * 60;
    const qint64 id = add(*s, h);
    Habit weekend = habit("Long run");
    weekend.schedule = "0000011";
    weekend.reminderMinutes = 9 * 60;
    add(*s, weekend);
    // Both reminders share one minute check; the weekend habit is not due on a Wednesday.
    EXPECT_EQ(clock.pending(), atRest + 1) << "one minute check for all reminders";

    clock.advance(60s); // 8:59:30
    EXPECT_TRUE(notifier.posted.isEmpty());
    clock.advance(60s); // 9:00:30
    // Only Vitamins is posted, at the first tick past its minute.
    ASSERT_EQ(notifier.posted.size(), 1);
    const auto& posted = notifier.posted[0];
    EXPECT_EQ(posted.identifier, QString("habit-%1").arg(id));
    EXPECT_EQ(posted.title, "Vitamins");
    EXPECT_EQ(posted.body, "Time for your habit.");
    EXPECT_EQ(posted.category, "HABIT");
    // userInfo carries the habit id and the day the reminder was for, which an answer uses later.
    EXPECT_EQ(posted.userInfo, (QVariantMap{{"habitId", id}, {"day", "2025-03-12"}}));
    clock.advance(10min);
    EXPECT_EQ(notifier.posted.size(), 1) << "once a day";

    // "Done" writes the target for the day the reminder was for.
    s->completeFromNotification(id, "2025-03-12");
    // Done writes the target, here 1, for that day.
    EXPECT_EQ(storedCount(id, today()), 1);
}

TEST_F(HabitsStoreTest, ALateTickStillRemindsAndYesterdaysCheckOffDoesNotSilenceToday)
{
    setNow(local(2025, 3, 11, 8, 0));
    auto s = make();
    Habit h = habit("Vitamins");
    h.reminderMinutes = 9 * 60;
    const qint64 id = add(*s, h);
    // Done on the 11th before 9:00, so that day's reminder is never posted.
    s->toggle(*s->habit(id)); // done on the 11th before the reminder
    clock.advance(2h);
    EXPECT_TRUE(notifier.posted.isEmpty()) << "done already";

    // The machine slept from 10:00 until 9:07 the next day; the day moved on
    // without a refresh.
    clock.setNow(local(2025, 3, 12, 9, 7));
    // The clock was set without recheck, so this tick must notice the new day itself and post the
    // 12th's reminder.
    clock.advance(60s);
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].userInfo.value("day"), "2025-03-12");

    // Answered after midnight, it completes the 12th, not the 13th.
    clock.setNow(local(2025, 3, 13, 0, 20));
    vantrel::NotificationAnswer answer{"habit-x", "HABIT_DONE", notifier.posted[0].userInfo, "HABIT"};
    s->answer(answer);
    // The day in userInfo decides which day is completed, not the day the answer arrives.
    EXPECT_EQ(storedCount(id, QDate(2025, 3, 12)), 1);
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 13)));

    // Ids that are not integers do nothing.
    answer.userInfo = {{"habitId", "1"}};
    // A habitId given as text is not taken as an id, and an empty userInfo has none.
    s->answer(answer);
    answer.userInfo = {};
    s->answer(answer);
    EXPECT_FALSE(storedCount(id, QDate(2025, 3, 13)));
}

TEST_F(HabitsStoreTest, AReminderInTheHourTheClocksSkipFiresWhenTheyHaveGoneForward)
{
    // 9 March 2025: 2:00 becomes 3:00.
    setNow(local(2025, 3, 9, 1, 58));
    auto s = make();
    Habit h = habit("Night owl");
    // 2:30 does not exist on 9 March, when 2:00 becomes 3:00.
    h.reminderMinutes = 2 * 60 + 30;
    add(*s, h);
    clock.advance(60s); // 1:59
    EXPECT_TRUE(notifier.posted.isEmpty());
    // The skipped 2:30 counts as passed once the clock reads 3:00, so this tick posts.
    clock.advance(60s); // 3:00, two minutes after 1:58
    EXPECT_EQ(notifier.posted.size(), 1);
    clock.advance(60s);
    // The next minute posts nothing more.
    EXPECT_EQ(notifier.posted.size(), 1);
}

TEST_F(HabitsStoreTest, AReminderIsPostedOnceADayAcrossRestarts)
{
    setNow(local(2025, 3, 12, 8, 58));
    auto s = make();
    Habit h = habit("Vitamins");
    h.reminderMinutes = 9 * 60;
    add(*s, h);
    clock.advance(3min);
    ASSERT_EQ(notifier.posted.size(), 1);

    restart(s, local(2025, 3, 12, 9, 30));
    clock.advance(3min);
    // Restarted at 9:30 the same day, the store knows the reminder already went out.
    EXPECT_EQ(notifier.posted.size(), 1) << "already posted today";

    // Not running at 9:00 on the 13th: posted once, late, at the start.
    restart(s, local(2025, 3, 13, 11));
    // Restarted at 11:00 on the 13th, after 9:00, the store posts the missed reminder late at its
    // first check, for the 13th.
    clock.advance(1min);
    ASSERT_EQ(notifier.posted.size(), 2);
    EXPECT_EQ(notifier.posted[1].userInfo.value("day"), "2025-03-13");
    restart(s, local(2025, 3, 13, 11, 30));
    clock.advance(3min);
    // Another restart does not post it a second time.
    EXPECT_EQ(notifier.posted.size(), 2);
}

TEST_F(HabitsStoreTest, AHabitSavedAfterItsReminderMinuteIsRemindedFromTheNextDay)
{
    // 15:00 on the 12th.
    auto s = make();
    Habit fresh = habit("Vitamins");
    fresh.reminderMinutes = 9 * 60;
    // Saved at 15:00 with 9:00 already past, so it is first reminded on the 13th.
    add(*s, fresh);
    Habit moved = habit("Stretch");
    moved.reminderMinutes = 18 * 60;
    const qint64 movedId = add(*s, moved);
    moved = *s->habit(movedId);
    moved.reminderMinutes = 14 * 60;
    // Moved from 18:00 to 14:00, also past, so it is not reminded today.
    ASSERT_TRUE(s->save(moved));
    Habit later = habit("Walk");
    later.reminderMinutes = 15 * 60 + 30;
    add(*s, later);
    // Saved for a minute gone by, then put right to one still to come.
    Habit corrected = habit("Read");
    corrected.reminderMinutes = 9 * 60;
    const qint64 correctedId = add(*s, corrected);
    corrected = *s->habit(correctedId);
    corrected.reminderMinutes = 15 * 60 + 20;
    // First saved for 9:00, then moved to 15:20, still to come, so it is reminded today.
    ASSERT_TRUE(s->save(corrected));

    auto titles = [&] {
        QStringList all;
        for (const auto& posted : notifier.posted)
            all << posted.title;
        return all;
    };
    clock.advance(10min);
    EXPECT_TRUE(notifier.posted.isEmpty()) << "neither the new one nor the one moved before now";
    clock.advance(30min);
    // By 15:40, Read at 15:20 and Walk at 15:30 are posted, in that order.
    EXPECT_EQ(titles(), (QStringList{"Read", "Walk"}));

    clock.advance(22h + 30min); // 14:10 on the 13th
    // 22 h 30 min later it is 14:10 on the 13th: Vitamins at 9:00 and Stretch at 14:00 are posted,
    // while Read and Walk are still ahead.
    EXPECT_EQ(titles(), (QStringList{"Read", "Walk", "Vitamins", "Stretch"}));
}

TEST_F(HabitsStoreTest, TodayMovesOnAtMidnight)
{
    setNow(local(2025, 3, 12, 23, 59));
    auto s = make();
    const qint64 id = add(*s, habit("Floss"));
    s->toggle(*s->habit(id));
    EXPECT_TRUE(s->todayProgress().value(id).done);
    clock.advance(2min);
    // Two minutes on it is the 13th; the store moves to the new day from the clock alone, and
    // today has no row.
    EXPECT_FALSE(s->todayProgress().value(id).done) << "a new day without a refresh by hand";
    // Yesterday's done day keeps the streak at 1.
    EXPECT_EQ(s->streaks().value(id).current, 1);
}

TEST_F(HabitsStoreTest, RowsOfAnUnknownKindOrSourceAreSkippedWithOneLine)
{
    auto s = make();
    add(*s, habit("Good"));
    // 'timed' is not a known kind and 'moon' is not a known source; both rows go in by SQL,
    // bypassing the store's own rules.
    db->queue().exec("INSERT INTO habit (name, icon, color, schedule, kind, source, createdAt) VALUES "
                     "('Odd', 'star', '#fff', '1111111', 'timed', 'none', '2025-03-01 00:00:00.000'),"
                     "('Odder', 'star', '#fff', '1111111', 'linked', 'moon', '2025-03-01 00:00:00.000')");
    s->refresh();
    s->refresh();
    ASSERT_EQ(s->habits().size(), 1u);
    EXPECT_EQ(s->habits().front().name, "Good");
    // Two refreshes, yet the skipped rows are logged in a single line.
    EXPECT_EQ(log.lines().filter("Habits skipped").size(), 1);
}

// A day that cannot be written is not shown as done, and is written once
// the file takes writes; a form's save says it failed.
TEST_F(HabitsStoreTest, ADayThatCannotBeWrittenIsKeptAndShownOnlyOnceWritten)
{
    auto s = make();
    const qint64 id = add(*s, habit("Floss"));
    db->queue().exec("PRAGMA query_only = ON");
    // The write fails, so the day is kept as pending and not shown as done until it is written.
    s->toggle(*s->habit(id));
    EXPECT_FALSE(s->todayProgress().value(id).done);
    EXPECT_EQ(s->writes().problem(),
              "Couldn't save the habit's day yet — the data file is read-only. It is kept and tried again.");
    // A form save fails outright, with its own message.
    EXPECT_FALSE(s->save(habit("Swim")));
    EXPECT_EQ(s->writes().problem(), "Couldn't save the habit — the data file is read-only.");
    s->archive(*s->habit(id));
    // The archive could not be written either, so Floss stays listed.
    EXPECT_EQ(s->habits().size(), 1u);
    db->queue().exec("PRAGMA query_only = OFF");
    // Five seconds on, the pending write is tried again and goes through.
    clock.advance(5s);
    EXPECT_TRUE(s->todayProgress().value(id).done);
    EXPECT_FALSE(s->writes().hasPending());
}

} // namespace

TEST_F(HabitsStoreTest, DoneByNameAndTheDoneCountPerDay)
{
    auto s = make();
    const qint64 pages = add(*s, habit("Read pages", 30, Habit::Kind::Count, 3));
    const qint64 floss = add(*s, habit("Floss"));
    Habit walk = habit("Walk");
    walk.schedule = "1111100";
    add(*s, walk);
    // Two of a name, as a file from before names had to differ may hold.
    Habit weekend = habit("Walk ");
    weekend.schedule = "0000011";
    weekend.sortOrder = 9;
    // insert writes the row directly without save's name rule, so "Walk" and "Walk " can both
    // exist.
    weekend.insert(db->queue());
    s->refresh();
    Habit water = habit("Drink", 30, Habit::Kind::Linked);
    water.source = vantrel::dailyvalue::waterMillilitres;
    add(*s, water);

    // A count habit is done once it reaches its target; the others at one.
    const QDate yesterday = today().addDays(-1);
    logDay(pages, yesterday, 2);
    logDay(floss, yesterday, 1);
    logDay(floss, yesterday.addDays(-1), 1, true);
    // donePerDay counts the habits done on each day. Read pages at 2 of 3 is not done and Floss
    // is, so yesterday has 1. The day before, Floss was skipped, so that day is absent.
    EXPECT_EQ(s->donePerDay(yesterday.addDays(-1), today()), (QMap<QDate, qint64>{{yesterday, 1}}));

    // The name matches trimmed and in any case, and completing writes the target of 3.
    EXPECT_TRUE(s->completeNamed("  read PAGES ").ok());
    EXPECT_EQ(storedCount(pages, today()), 3);
    // Completing a done habit again succeeds and leaves the count as it is.
    EXPECT_TRUE(s->completeNamed("Read pages").ok()) << "done already: still done";
    EXPECT_EQ(storedCount(pages, today()), 3);
    EXPECT_EQ(s->donePerDay(today(), today()), (QMap<QDate, qint64>{{today(), 1}}));

    using Error = vantrel::CommandReply::Error;
    // Refusals: a habit that does not exist; two habits named walk once trimmed, told apart by
    // schedule text; a linked habit, named with its source's label; and a blank name.
    const std::pair<const char*, vantrel::CommandReply> refusals[] = {
        {"Nap", {Error::NotFound, "No habit named “Nap”", {}}},
        {"walk", {Error::Ambiguous, "Two habits are named “walk”: weekdays; weekends. Rename one in the panel first", {}}},
        {"Drink", {Error::InvalidArgument, "“Drink” completes itself (Hydration goal)", {}}},
        {" ", {Error::InvalidArgument, "Which habit? The name is missing", {}}},
    };
    for (const auto& [name, expected] : refusals) {
        const vantrel::CommandReply reply = s->completeNamed(name);
        EXPECT_EQ(reply.error, expected.error) << name;
        EXPECT_EQ(reply.message, expected.message) << name;
    }
    // No refusal wrote anything.
    EXPECT_EQ(s->donePerDay(today(), today()), (QMap<QDate, qint64>{{today(), 1}}));
}

TEST_F(HabitsStoreTest, NamesDifferAsTheCommandLineTellsThemApart)
{
    auto s = make();
    const qint64 read = add(*s, habit("Read"));
    const qint64 walk = add(*s, habit("Walk"));
    const QString taken = "“Read” is already a habit; give this one another name";
    // Case, surrounding spaces and a tab make no difference, so each of these is taken by Read.
    for (const char* name : {"Read", "read", "  READ ", "Read\t"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s->nameProblem(habit(name)), taken);
        EXPECT_FALSE(s->save(habit(name)));
        // The draft map of such a habit gets the form's short message.
        EXPECT_EQ(s->draftProblem(HabitsStore::toMap(habit(name))), "Rename it to save");
    }
    EXPECT_EQ(s->habits().size(), 2u) << "none of them saved";
    // The refused save is logged with its reason.
    EXPECT_TRUE(log.lines().contains("Habits: not saved: " + taken));

    // A habit keeps its own name through an edit; another cannot take it.
    Habit edited = *s->habit(read);
    edited.schedule = "1111100";
    // A habit saved under its own name does not conflict with itself.
    EXPECT_TRUE(s->save(edited));
    Habit renamed = *s->habit(walk);
    renamed.name = "read";
    EXPECT_FALSE(s->save(renamed));
    EXPECT_EQ(s->habit(walk)->name, "Walk");
    renamed.name = "Read more";
    EXPECT_TRUE(s->save(renamed));
    EXPECT_EQ(s->nameProblem(habit("Reading")), "");

    // So the command line always finds the one habit meant.
    EXPECT_EQ(s->completeNamed("READ").value.toString(), "Read");
    // completeNamed returns the matched habit's name and writes its day.
    EXPECT_TRUE(s->todayProgress().value(read).done);
}

namespace {

QStringList names(const vantrel::RowListModel* model)
{
    // Reads the name role of every row, in row order.
    QStringList all;
    for (int row = 0; row < model->count(); ++row)
        all << model->get(row, "name").toString();
    return all;
}

// The view's lists change row by row: a habit whose place changes moves,
// and today's rows hold still while the view asks (the pointer is over it).
TEST_F(HabitsStoreTest, TheListsMoveTheirRowsInPlace)
{
    auto s = make();
    using Tester = QAbstractItemModelTester;
    // Warning mode reports any break of the model rules as a warning and lets the test run on.
    const Tester::FailureReportingMode warn = Tester::FailureReportingMode::Warning;
    Tester habitsTester(s->habitsModel(), warn), todayTester(s->todaysHabitsModel(), warn),
        cellsTester(s->heatmapModel(), warn), sourcesTester(s->sourcesModel(), warn);
    vantrel::RowListModel* habits = s->habitsModel();
    vantrel::RowListModel* today = s->todaysHabitsModel();
    // Every change in this test must arrive as moves or row updates, never as a reset, as checked
    // at the end.
    QSignalSpy resets(today, &QAbstractItemModel::modelReset);
    QSignalSpy cellResets(s->heatmapModel(), &QAbstractItemModel::modelReset);

    const qint64 read = add(*s, habit("Read"));
    const qint64 walk = add(*s, habit("Walk"));
    ASSERT_EQ(names(habits), (QStringList{"Read", "Walk"}));
    // A persistent index follows its row, so it shows where the Read row went.
    const QPersistentModelIndex readRow(today->index(0));
    QSignalSpy moves(today, &QAbstractItemModel::rowsMoved);
    s->toggle(*s->habit(read));
    EXPECT_EQ(moves.count(), 1);
    // Done rows sort after the others, so Read moves below Walk.
    EXPECT_EQ(readRow.row(), 1) << "the same row, moved below the one not done";
    EXPECT_TRUE(readRow.data(today->roleNames().key("done")).toBool());

    // Placed last in the list of all habits, it moves there.
    QSignalSpy habitMoves(habits, &QAbstractItemModel::rowsMoved);
    Habit last = *s->habit(read);
    last.sortOrder = 9;
    ASSERT_TRUE(s->save(last));
    // The new sortOrder of 9 puts Read after Walk, arriving as one move.
    EXPECT_EQ(habitMoves.count(), 1);
    EXPECT_EQ(names(habits), (QStringList{"Walk", "Read"}));

    // Held, rows keep their places and a new one goes last; let go, they sort.
    s->setHoldTodayOrder(true);
    s->toggle(*s->habit(walk));
    add(*s, habit("Stretch"));
    // While held, the done Walk keeps first place and the new Stretch goes last.
    EXPECT_EQ(names(today), (QStringList{"Walk", "Read", "Stretch"}));
    EXPECT_TRUE(today->get(0, "done").toBool());
    s->setHoldTodayOrder(false);
    // Released, rows not done come first, then done ones by sortOrder: Walk at 2, then Read at 9.
    EXPECT_EQ(names(today), (QStringList{"Stretch", "Walk", "Read"}));

    // The heat map's cells stay the same rows as the selection changes.
    s->setSelectedHabitId(read);
    EXPECT_EQ(s->heatmapModel()->count(), 182);
    // Row 177 is today: 25 full weeks of 7 after the first Monday, plus Monday and Tuesday.
    EXPECT_EQ(s->heatmapModel()->get(177, "status").toString(), "done") << "today, the Wednesday of the last week";
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(cellResets.count(), 0);
    // The first source offered is Manual.
    EXPECT_EQ(s->sourcesModel()->get(0, "label").toString(), "Manual");
}

} // namespace
