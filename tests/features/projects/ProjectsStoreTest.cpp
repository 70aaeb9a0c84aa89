/*
 * Tests ProjectsStore, its repository and the report functions: projects and their colours, time
 * entries started and stopped on a manual clock, rolling day ranges, running time counted live,
 * manual entries, writes kept while the database is read-only, away time found through session
 * lock, sleep and idle samples, and list models that change row by row. The fixture fixes the
 * clock at 15:00 on Wednesday 12 March 2025 in New York and builds stores only after setNow, so
 * each store sees that day. Past entries are inserted straight into timeEntry, and results are
 * read back from the same table.
 */
#include "DatabaseFixture.h"
#include "FeatureOver.h"
#include "FakeIdleMonitor.h"
#include "FakeNotifier.h"
#include "LocalTime.h"
#include "feature/IdleService.h"
#include "features/projects/ProjectsFeature.h"
#include "features/projects/ProjectsRepository.h"
#include "features/projects/ProjectsStore.h"
#include "platform/DayClock.h"
#include "platform/SessionState.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "storage/Database.h"
#include "storage/SqlValue.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace std::chrono_literals;
using vantrel::ProjectsRepository;
using vantrel::ProjectsStore;
using vantrel::test::local;

namespace {

// The suite runs in New York: the clocks went forward on 9 March 2025 and
// back on 2 November 2025.
class ProjectsStoreTest : public vantrel::test::DatabaseFixture {
protected:
    void SetUp() override { setNow(local(2025, 3, 12, 15)); } // a Wednesday
    // Before any store is made.
    void setNow(const QDateTime& now)
    {
        clock.setNow(now);
        day = std::make_unique<vantrel::DayClock>(clock);
    }
    std::unique_ptr<ProjectsStore> make()
    {
        return std::make_unique<ProjectsStore>(*db, clock, *day, defaults, notifier, idleService, session);
    }
    // A store with these projects, oldest first.
    std::unique_ptr<ProjectsStore> makeWith(const QStringList& names)
    {
        // Each project is created 1 ms after the last, so creation times differ and set the list's
        // order.
        auto s = make();
        for (const QString& name : names) {
            s->addProject(name);
            clock.advance(1ms); // creation order is the list's order
        }
        return s;
    }
    // Writes an ended entry with seconds as the real time between its ends, so 0:30 to 3:30 on the
    // autumn change day stores four hours.
    void entry(qint64 project, const QDateTime& from, const QDateTime& to)
    {
        SQLite::Statement insert(db->queue(), "INSERT INTO timeEntry (projectId, startedAt, endedAt, seconds)"
                                              " VALUES (?, ?, ?, ?)");
        insert.bind(1, static_cast<int64_t>(project));
        insert.bind(2, vantrel::DateTimeText::format(from).toStdString());
        insert.bind(3, vantrel::DateTimeText::format(to).toStdString());
        insert.bind(4, static_cast<int64_t>(from.secsTo(to)));
        insert.exec();
    }
    struct Row {
        qint64 projectId;
        QDateTime startedAt;
        std::optional<QDateTime> endedAt;
        qint64 seconds;
    };
    // Ordered by id, so rows come back in the order they were written; endedAt is empty for a
    // running entry.
    std::vector<Row> rows()
    {
        std::vector<Row> all;
        SQLite::Statement select(db->queue(), "SELECT projectId, startedAt, endedAt, seconds FROM timeEntry ORDER BY id");
        while (select.executeStep()) {
            const vantrel::Row row(select);
            all.push_back({row.integer("projectId"), row.dateTime("startedAt"), row.optionalDateTime("endedAt"),
                           row.integer("seconds")});
        }
        return all;
    }
    static QStringList labels(const ProjectsStore& s)
    {
        QStringList list;
        for (const auto& d : s.days())
            list << d.label;
        return list;
    }
    // In the week range, position 6 is today and 5 yesterday.
    static qint64 bucket(const ProjectsStore& s, int position) { return s.days().at(position).seconds; }
    static qint64 total(const ProjectsStore& s, const QString& name)
    {
        for (const auto& t : s.totals())
            if (t.name == name)
                return t.seconds;
        // −1 tells a project with no total from one with zero seconds.
        return -1;
    }
    QStringList storeLog() const { return log.lines().filter(QRegularExpression("^Projects")); }

    vantrel::test::FakeNotifier notifier;
    vantrel::test::FakeIdleMonitor idle;
    vantrel::IdleService idleService{clock, idle};
    vantrel::SessionState session;
    std::unique_ptr<vantrel::DayClock> day;
};

TEST_F(ProjectsStoreTest, NamesAreTrimmedAndColoursFollowTheNumberOfActiveProjects)
{
    // Blank or all-space names add nothing.
    auto s = make();
    s->addProject("   ");
    s->addProject("");
    EXPECT_TRUE(s->projects().isEmpty()) << "names of only spaces are rejected";

    s = makeWith({"  Client work ", "B", "C", "D", "E", "F", "G", "H", "I"});
    ASSERT_EQ(s->projects().size(), 9);
    EXPECT_EQ(s->projects()[0].name, "Client work");
    // The first eight take the palette in order; the ninth, with eight already active, wraps to
    // the first colour.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s->projects()[i].color, ProjectsStore::palette[i]);
    EXPECT_EQ(s->projects()[8].color, "#5B8DEF") << "the ninth takes the first colour again";

    // Eight remain after archiving one, so the next gets the first colour
    // too, though "I" already has it.
    s->archive(s->projects()[0]);
    s->addProject("J");
    EXPECT_EQ(s->projects().size(), 9);
    EXPECT_EQ(s->projects().last().name, "J");
    EXPECT_EQ(s->projects().last().color, "#5B8DEF");
}

TEST_F(ProjectsStoreTest, RenamingTrimsAndIgnoresEmptyOrUnchangedNames)
{
    auto s = makeWith({"Write"});
    int writes = 0;
    // Counts every row the connection changes, so a rename that writes nothing leaves the count at
    // zero.
    sqlite3_update_hook(db->queue().getHandle(), [](void* n, int, const char*, const char*, sqlite3_int64) { ++*static_cast<int*>(n); },
                        &writes);
    s->rename(s->projects()[0], "  Write ");
    s->rename(s->projects()[0], "  ");
    EXPECT_EQ(writes, 0);
    s->rename(s->projects()[0], " Writing ");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(s->projects()[0].name, "Writing");
    // Removed before writes goes out of scope, since the hook holds its address.
    sqlite3_update_hook(db->queue().getHandle(), nullptr, nullptr);
}

TEST_F(ProjectsStoreTest, StartingBClosesA)
{
    auto s = makeWith({"A", "B"});
    const auto a = s->projects()[0], b = s->projects()[1];
    // 90 seconds in A, then B: A's row ends at the moment B starts and B's row stays open.
    s->start(a);
    clock.advance(90s);
    s->start(b);
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].projectId, *a.id);
    EXPECT_EQ(all[0].endedAt, clock.now());
    EXPECT_EQ(all[0].seconds, 90);
    EXPECT_EQ(all[1].projectId, *b.id);
    EXPECT_FALSE(all[1].endedAt);
    ASSERT_TRUE(s->running());
    EXPECT_EQ(s->running()->projectId, *b.id);
    EXPECT_EQ(s->runningSeconds(), 0);
}

// The running entry counts as it will once it ends, from the first second:
// in its project's total, on the day it started and in the daily minutes
// others follow. Views hear of it when a figure they show changes.
TEST_F(ProjectsStoreTest, RunningTimeCountsLiveInTotalsDaysAndDailyMinutes)
{
    auto s = makeWith({"A", "B"});
    const qint64 a = *s->projects()[0].id;
    // B already has 40 seconds ended today.
    entry(*s->projects()[1].id, local(2025, 3, 12, 9), local(2025, 3, 12, 9, 0, 40));
    s->start(s->projects()[0]);
    QSignalSpy shown(s.get(), &ProjectsStore::totalsChanged);
    // A's 44 seconds pass B's 40, so A leads; the sum is 84. While under a minute the figures
    // change every second, hence 44 signals.
    clock.advance(44s);
    EXPECT_EQ(s->runningSeconds(), 44);
    EXPECT_EQ(total(*s, "A"), 44);
    EXPECT_EQ(s->totals()[0].name, "A") << "largest first";
    EXPECT_EQ(s->totalSeconds(), 84);
    EXPECT_EQ(bucket(*s, 6), 84) << "today's bucket";
    EXPECT_EQ(shown.count(), 44) << "seconds show while under a minute";

    clock.advance(16s);
    shown.clear();
    // After 60 s, 7 more minutes make 480 s for A and 480 + 40 = 520 for today.
    clock.advance(7min);
    EXPECT_EQ(total(*s, "A"), 480);
    EXPECT_EQ(bucket(*s, 6), 520);
    // A's minutes moved on 7 times, and the sum's (40 s apart) 7 times.
    EXPECT_EQ(shown.count(), 14) << "past a minute, minutes show: not every second";
    const auto minutes = vantrel::test::featureOver<vantrel::ProjectsFeature>(s.get())->dailyValues()[0].perDay(
        QDate(2025, 3, 12), QDate(2025, 3, 12), a);
    // 480 seconds count as 8 minutes for today, though the entry is still running.
    EXPECT_EQ(minutes, (QMap<QDate, qint64>{{QDate(2025, 3, 12), 8}}));

    // Days follow the chosen project, B's 40 s then A's 480 s; nullopt goes back to all projects.
    s->setSelectedProject(*s->projects()[1].id);
    EXPECT_EQ(bucket(*s, 6), 40) << "another project's days";
    s->setSelectedProject(a);
    EXPECT_EQ(bucket(*s, 6), 480);
    s->setSelectedProject(std::nullopt);

    s->stop();
    EXPECT_FALSE(s->running());
    EXPECT_EQ(total(*s, "A"), 480) << "nothing jumps when it ends";
    EXPECT_EQ(bucket(*s, 6), 520);
    s->start(s->projects()[0]);
    // A second entry adds its first second to A's 480.
    clock.advance(1s);
    EXPECT_EQ(total(*s, "A"), 481) << "a new entry adds to the range's time";
}

TEST_F(ProjectsStoreTest, RangesAreRollingWindowsEndingToday)
{
    // Now is Monday 10 March, so the month window runs from 9 February: 20 February days and 10
    // March days, 30 in all.
    setNow(local(2025, 3, 10, 15));
    auto s = makeWith({"A"});
    const qint64 a = *s->projects()[0].id;
    entry(a, local(2025, 2, 9, 10), local(2025, 2, 9, 11)); // the month window's first day
    entry(a, local(2025, 2, 10, 10), local(2025, 2, 10, 10, 30));
    entry(a, local(2025, 3, 9, 23, 30), local(2025, 3, 9, 23, 50)); // yesterday, late
    entry(a, local(2025, 3, 10, 0, 10), local(2025, 3, 10, 0, 20));
    entry(a, local(2025, 2, 8, 23), local(2025, 2, 8, 23, 59)); // before every window

    s->setRange(ProjectsStore::Today);
    ASSERT_EQ(s->days().size(), 1u);
    EXPECT_EQ(s->days()[0].label, QLocale().dayName(1, QLocale::ShortFormat)); // Monday
    // Today has only the 10-minute entry after midnight.
    EXPECT_EQ(bucket(*s, 0), 600);
    EXPECT_EQ(s->totalSeconds(), 600);

    s->setRange(ProjectsStore::Week);
    ASSERT_EQ(s->days().size(), 7u);
    // Yesterday's 20 minutes late in the evening are in bucket 5.
    EXPECT_EQ(bucket(*s, 5), 1200);
    EXPECT_EQ(bucket(*s, 6), 600);

    // 9 February to 10 March: the 9 and the 10 are there twice, each its own bar.
    s->setRange(ProjectsStore::Month);
    ASSERT_EQ(s->days().size(), 30u);
    EXPECT_EQ(labels(*s).first(), "9");
    EXPECT_EQ(labels(*s).last(), "10");
    EXPECT_EQ(labels(*s).count("9"), 2);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(s->days()[i].id, i);
    // The 8 February entry is before the window and adds nothing: 3600 + 1800 + 1200 + 600.
    EXPECT_EQ(bucket(*s, 0), 3600);
    EXPECT_EQ(bucket(*s, 1), 1800);
    EXPECT_EQ(bucket(*s, 28), 1200);
    EXPECT_EQ(bucket(*s, 29), 600);
    EXPECT_EQ(s->totalSeconds(), 3600 + 1800 + 1200 + 600);
}

TEST_F(ProjectsStoreTest, SelectingAProjectChangesTheDaysNotTheTotals)
{
    auto s = makeWith({"A", "B"});
    entry(*s->projects()[0].id, local(2025, 3, 12, 9), local(2025, 3, 12, 10));
    entry(*s->projects()[1].id, local(2025, 3, 12, 11), local(2025, 3, 12, 11, 15));
    s->refresh();
    const auto totals = s->totals();
    s->setSelectedProject(s->projects()[1].id);
    // Totals do not change with the chosen project; today's bucket shows B's 15 minutes alone, or
    // 3600 + 900 with none chosen.
    EXPECT_EQ(s->totals(), totals);
    EXPECT_EQ(bucket(*s, 6), 900);
    s->setSelectedProject(std::nullopt);
    EXPECT_EQ(bucket(*s, 6), 4500);
}

TEST_F(ProjectsStoreTest, ManualEntriesEndAtNoonOnTheirDay)
{
    auto s = makeWith({"A"});
    const auto a = s->projects()[0];
    // Zero and negative minutes write nothing.
    for (qint64 none : {0, -5})
        s->addManual(a, none, clock.now(), {});
    EXPECT_TRUE(rows().empty());

    s->addManual(a, 30, clock.now().addDays(-1), {});
    ASSERT_EQ(rows().size(), 1u);
    // 30 minutes on 11 March end at noon and start at 11:30; the bucket is yesterday's.
    EXPECT_EQ(rows()[0].startedAt, local(2025, 3, 11, 11, 30));
    EXPECT_EQ(rows()[0].endedAt, local(2025, 3, 11, 12));
    EXPECT_EQ(bucket(*s, 5), 1800) << "yesterday's bucket";

    // 13 hours end at noon and so start the evening before.
    s->addManual(a, 13 * 60, clock.now(), {});
    // 13 hours ending at noon on the 12th start at 23:00 on the 11th.
    EXPECT_EQ(rows()[1].startedAt, local(2025, 3, 11, 23));
    EXPECT_EQ(rows()[1].seconds, 13 * 3600);

    // More than a day is refused, not cut down to one.
    s->addManual(a, 1441, clock.now(), {});
    s->addManual(a, 4'000'000'000'000LL, clock.now(), {});
    EXPECT_EQ(rows().size(), 2u);
    s->addManual(a, 1440, clock.now(), {});
    EXPECT_EQ(rows()[2].seconds, 86400);
    EXPECT_EQ(rows()[2].startedAt, local(2025, 3, 11, 12));
}

TEST_F(ProjectsStoreTest, TypedMinutesSayWhyTheyCannotBeAdded)
{
    auto s = makeWith({"A"});
    // An empty problem means the text is allowed or blank; surrounding spaces are ignored, and a
    // number too long for an integer counts as not whole.
    const struct {
        const char* typed;
        QString problem;
    } cases[] = {
        {"", ""},
        {" 45 ", ""},
        {"1440", ""},
        {"abc", "Type whole minutes, like 45"},
        {"1.5", "Type whole minutes, like 45"},
        {"-30", "Type at least 1 minute"},
        {"0", "Type at least 1 minute"},
        {"1441", "A day has only 1440 minutes"},
        {"99999999999999999999", "Type whole minutes, like 45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s->minutesProblem(c.typed), c.problem) << c.typed;
    const double id = double(*s->projects()[0].id);
    // addMinutes takes a double and refuses negatives, more than a day and fractions, writing
    // nothing; 1440 writes one row.
    EXPECT_FALSE(s->addMinutes(id, -30, false));
    EXPECT_FALSE(s->addMinutes(id, 1441, false));
    EXPECT_FALSE(s->addMinutes(id, 2.5, false));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(s->addMinutes(id, 1440, false));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(ProjectsStoreTest, TheSpringClockChangeDayCountsItsRealTime)
{
    // 1:30 to 3:30 on the clock is one hour.
    setNow(local(2025, 3, 9, 1, 30));
    auto s = makeWith({"A"});
    s->start(s->projects()[0]);
    clock.advance(60min);
    EXPECT_EQ(clock.now().toLocalTime().time().toString("hh:mm"), "03:30");
    EXPECT_EQ(s->runningSeconds(), 3600);
    s->stop();
    s->addManual(s->projects()[0], 60, clock.now(), {});
    EXPECT_EQ(rows()[1].endedAt, local(2025, 3, 9, 12));
    s->setRange(ProjectsStore::Today);
    // The running hour plus the manual hour make 7200 seconds today.
    EXPECT_EQ(bucket(*s, 0), 7200);
}

TEST_F(ProjectsStoreTest, TheAutumnClockChangeDayKeepsItsLateEntries)
{
    setNow(local(2025, 11, 2, 23, 30));
    auto s = makeWith({"A"});
    const qint64 a = *s->projects()[0].id;
    entry(a, local(2025, 11, 1, 23, 50), local(2025, 11, 1, 23, 59));
    // On 2 November the clock repeats an hour, so 0:30 to 3:30 lasts four hours.
    entry(a, local(2025, 11, 2, 0, 30), local(2025, 11, 2, 3, 30)); // three hours on the clock, four in fact
    entry(a, local(2025, 11, 2, 23, 0), local(2025, 11, 2, 23, 20));
    s->refresh();
    // 1 November holds 540 s; 2 November holds 4 h + 20 min.
    EXPECT_EQ(bucket(*s, 5), 540);
    EXPECT_EQ(bucket(*s, 6), 4 * 3600 + 1200);
    // At 0:01 on 3 November the window shifts by a day, so the 2 November total moves to bucket 5
    // and today is empty.
    clock.advance(31min); // past midnight: the range follows the day
    EXPECT_EQ(bucket(*s, 5), 4 * 3600 + 1200);
    EXPECT_EQ(bucket(*s, 6), 0);
}

TEST_F(ProjectsStoreTest, ARelaunchCountsTheTimeAwayOfTheOpenEntry)
{
    auto s = makeWith({"A"});
    s->start(s->projects()[0]);
    clock.advance(10s);
    // The store is destroyed while its entry is still open; two hours later a new store finds the
    // open row and counts from its start: 7210 s.
    s.reset();
    clock.setNow(clock.now().addSecs(2 * 3600));
    s = make();
    ASSERT_TRUE(s->running());
    EXPECT_EQ(s->runningSeconds(), 2 * 3600 + 10);
    EXPECT_EQ(total(*s, "A"), 2 * 3600 + 10);
    EXPECT_EQ(s->statusText(), "A 2h 00m");
    clock.advance(1s);
    EXPECT_EQ(s->runningSeconds(), 2 * 3600 + 11) << "the ticker runs again";
}

// Starts and stops that cannot be written are kept in order (never two open
// rows), set aside at quit and written at the next start.
TEST_F(ProjectsStoreTest, EntriesThatCannotBeWrittenAreKeptInOrderAcrossARestart)
{
    // Kept writes are set aside in this folder at quit and picked up by a store given the same
    // folder.
    QTemporaryDir aside;
    const QStringList folders{aside.path()};
    {
        ProjectsStore s(*db, clock, *day, defaults, notifier, idleService, session, folders);
        s.addProject("A");
        clock.advance(1ms);
        s.addProject("B");
        db->queue().exec("PRAGMA query_only = ON");
        // Started while writes are refused: running, but with no row id until the write succeeds.
        s.start(s.projects()[0]);
        ASSERT_TRUE(s.running());
        EXPECT_FALSE(s.running()->id) << "its row is not written yet";
        db->queue().exec("PRAGMA query_only = OFF");
        // Five seconds on the clock are enough for the kept start to be written.
        clock.advance(5s);
        ASSERT_EQ(rows().size(), 1u);
        EXPECT_TRUE(s.running()->id) << "known once the row is written";
        clock.advance(55s);

        db->queue().exec("PRAGMA query_only = ON");
        // Stopping still succeeds in the store at 60 s; the end is kept and reported as a problem.
        EXPECT_TRUE(s.stop());
        EXPECT_FALSE(s.running());
        EXPECT_EQ(s.writes().problem(),
                  "Couldn't end the time entry yet — the data file is read-only. It is kept and tried again.");
        // B starts while the end of A is still kept, so the kept writes must be applied in order
        // for A's row to end before B's opens.
        s.start(s.projects()[1]);
        clock.advance(30s);
        EXPECT_EQ(s.runningSeconds(), 30);
        // Adding a project is refused outright while writes fail.
        EXPECT_FALSE(s.addProject("C")) << "the field keeps the name";
        s.writes().flush(); // quitting
    }
    // Nothing reached the file: A's row is still open and B has none.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(rows()[0].endedAt) << "nothing written while the file is read-only";

    db->queue().exec("PRAGMA query_only = OFF");
    clock.advance(1h);
    // At start-up the set-aside writes go in, so A ends at 60 s and B opens; B has run 30 s plus
    // the hour.
    ProjectsStore next(*db, clock, *day, defaults, notifier, idleService, session, folders);
    const auto written = rows();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].seconds, 60);
    EXPECT_TRUE(written[0].endedAt);
    EXPECT_FALSE(written[1].endedAt);
    ASSERT_TRUE(next.running());
    EXPECT_EQ(next.running()->projectId, *next.projects()[1].id);
    EXPECT_EQ(next.runningSeconds(), 3600 + 30);
}

TEST_F(ProjectsStoreTest, ArchivingStopsItsRunningEntryAndItsTimeKeepsCounting)
{
    auto s = makeWith({"A"});
    s->start(s->projects()[0]);
    clock.advance(120s);
    // Archiving a running project ends its entry; the project leaves the active list but keeps its
    // 120 s in the totals, and the tray line is empty.
    s->archive(s->projects()[0]);
    EXPECT_FALSE(s->running());
    EXPECT_TRUE(s->projects().isEmpty());
    EXPECT_EQ(total(*s, "A"), 120);
    EXPECT_EQ(s->statusText(), "");
}

TEST_F(ProjectsStoreTest, DurationsAndTheTrayLine)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0s"}, {45, "45s"}, {60, "1m"}, {3599, "59m"}, {3600, "1h 00m"}, {7500, "2h 05m"}, {360000, "100h 00m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ProjectsStore::duration(seconds), text) << seconds;

    auto s = makeWith({"Client work"});
    EXPECT_EQ(s->statusText(), "");
    int changes = 0;
    QObject::connect(s.get(), &ProjectsStore::statusChanged, [&] { ++changes; });
    s->start(s->projects()[0]);
    EXPECT_EQ(s->statusText(), "Client work 0m");
    changes = 0;
    clock.advance(65min);
    EXPECT_EQ(s->statusText(), "Client work 1h 05m");
    // The tray line changes once a minute, 65 times in 65 minutes.
    EXPECT_EQ(changes, 65) << "once a minute, not every second";
}

TEST_F(ProjectsStoreTest, DailyMinutesPerProjectFromEndedEntries)
{
    auto s = makeWith({"A", "B"});
    const qint64 a = *s->projects()[0].id, b = *s->projects()[1].id;
    // 30 min 59 s and an hour that crosses midnight both count on the 10th: 90 minutes.
    entry(a, local(2025, 3, 10, 9), local(2025, 3, 10, 9, 30, 59));
    entry(a, local(2025, 3, 10, 23, 50), local(2025, 3, 11, 0, 50)); // counts on the day it started
    // 59 seconds is under a minute, so the 12th gets nothing; the entry started now has not ended,
    // so it is not counted either.
    entry(a, local(2025, 3, 12, 9), local(2025, 3, 12, 9, 0, 59));    // under a minute
    entry(b, local(2025, 3, 11, 9), local(2025, 3, 11, 10));
    entry(a, local(2025, 3, 8, 9), local(2025, 3, 8, 10)); // before the range
    s->start(s->projects()[0]);
    // Archiving B does not remove its 60 minutes from the values.
    s->archive(s->projects()[1]);

    const auto values = vantrel::test::featureOver<vantrel::ProjectsFeature>(s.get())->dailyValues();
    ASSERT_EQ(values.size(), 1);
    const auto& value = values[0];
    EXPECT_EQ(value.id, vantrel::dailyvalue::projectMinutes);
    const auto minutes = value.perDay(QDate(2025, 3, 9), QDate(2025, 3, 12), a);
    ASSERT_TRUE(minutes);
    EXPECT_EQ(*minutes, (QMap<QDate, qint64>{{QDate(2025, 3, 10), 90}}));
    EXPECT_EQ(value.perDay(QDate(2025, 3, 9), QDate(2025, 3, 12), b),
              (QMap<QDate, qint64>{{QDate(2025, 3, 11), 60}}));

    const auto subjects = value.subjects();
    ASSERT_EQ(subjects.size(), 2);
    EXPECT_EQ(subjects[1].name, "B");
    EXPECT_TRUE(subjects[1].archived) << "a follower can still show it";

    // With the table gone the read fails, and perDay answers with no value instead of an empty
    // map.
    db->queue().exec("DROP TABLE timeEntry");
    EXPECT_FALSE(value.perDay(QDate(2025, 3, 9), QDate(2025, 3, 12), a)) << "a failed read";
}

// --- time away ----------------------------------------------------------------

class ProjectsAwayTest : public ProjectsStoreTest {
protected:
    void SetUp() override
    {
        // Every away test starts with "Client work" running from the fixture's time.
        ProjectsStoreTest::SetUp();
        s = makeWith({"Client work"});
        s->start(s->projects()[0]);
        started = clock.now();
    }
    // Nobody touches anything for this long (whole samples), then someone
    // does; the sample after that sees the input.
    void idleFor(std::chrono::seconds gone)
    {
        // Sampling is modelled as one sample per idleSampleInterval, each reporting idle seconds
        // that grow by that step.
        const auto step = std::chrono::duration_cast<std::chrono::seconds>(ProjectsStore::idleSampleInterval);
        for (auto t = step; t <= gone; t += step) {
            idle.seconds = double(t.count());
            clock.advance(step);
        }
        // The next sample reports one step of idle, meaning the input came just after the last
        // sample; after that idle reads zero.
        idle.seconds = double(step.count());
        clock.advance(step);
        idle.seconds = 0;
    }

    std::unique_ptr<ProjectsStore> s;
    QDateTime started;
};

TEST_F(ProjectsAwayTest, DroppingEndsTheEntryWhereTheAbsenceBeganAndRunsANewOne)
{
    clock.advance(10min);
    session.setLocked(true);
    const QDateTime left = clock.now();
    clock.advance(47min);
    session.setLocked(false);
    const QDateTime back = clock.now();

    // Lock to unlock took 47 minutes, which is what the question reports and posts as a
    // notification.
    EXPECT_EQ(s->awayQuestion(), "You were away 47 min while «Client work» ran");
    ASSERT_EQ(notifier.posted.size(), 1);
    EXPECT_EQ(notifier.posted[0].body, s->awayQuestion());
    EXPECT_EQ(notifier.posted[0].category, "PROJECTS_AWAY");

    clock.advance(5min); // answered a little later
    // Answered five minutes after returning: A's row ends where the lock began, at 600 s, and a
    // new one starts at the return, now 300 s old.
    s->answer("PROJECTS_DROP_AWAY", notifier.posted[0].userInfo);
    EXPECT_TRUE(s->awayQuestion().isEmpty());
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].endedAt, left);
    EXPECT_EQ(all[0].seconds, 600);
    EXPECT_EQ(all[1].startedAt, back);
    EXPECT_FALSE(all[1].endedAt);
    EXPECT_EQ(s->runningSeconds(), 300);
    s->stop();
    // 600 + 300 = 900 s; the 47 minutes away are gone.
    EXPECT_EQ(rows()[0].seconds + rows()[1].seconds, 15 * 60) << "only the time present counts";

    // A second answer to the same notification changes nothing.
    s->answer("PROJECTS_DROP_AWAY", notifier.posted[0].userInfo);
    EXPECT_EQ(rows().size(), 2u) << "answered once";
}

TEST_F(ProjectsAwayTest, KeepingChangesNothing)
{
    // Sleep counts as away like a lock; choosing to keep leaves the one row running at 7200 s, and
    // the tab's drop button does nothing after that.
    session.setAsleep(true);
    clock.advance(2h);
    session.setAsleep(false);
    EXPECT_EQ(s->awayQuestion(), "You were away 2 h while «Client work» ran");
    EXPECT_TRUE(notifier.withdrawn.isEmpty());
    s->answer("PROJECTS_KEEP", notifier.posted[0].userInfo);
    EXPECT_TRUE(s->awayQuestion().isEmpty());
    s->dropAwayTime(); // settled: the tab's button does nothing now
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(s->runningSeconds(), 7200);
}

TEST_F(ProjectsAwayTest, IdleTimeBeginsAtTheLastInput)
{
    clock.advance(3min);
    const QDateTime lastInput = clock.now();
    idleFor(25min);
    EXPECT_EQ(s->awayQuestion(), "You were away 25 min while «Client work» ran");
    s->dropAwayTime();
    ASSERT_EQ(rows().size(), 2u);
    // The absence begins at the last input, not when idleness was noticed, and the new entry
    // starts 25 minutes later.
    EXPECT_EQ(rows()[0].endedAt, lastInput);
    EXPECT_EQ(rows()[1].startedAt, lastInput.addSecs(25 * 60));
}

TEST_F(ProjectsAwayTest, NoQuestionUnderTheThresholdOrWhenOff)
{
    // Nine minutes idle and nine locked are each under the threshold.
    idleFor(9min);
    session.setLocked(true);
    clock.advance(9min);
    session.setLocked(false);
    EXPECT_TRUE(s->awayQuestion().isEmpty());
    EXPECT_TRUE(notifier.posted.isEmpty());

    // Zero switches the question off and is saved to defaults.
    s->setAwayThreshold(0);
    EXPECT_EQ(defaults.intValue("projects.awayThreshold"), 0);
    session.setLocked(true);
    clock.advance(3h);
    session.setLocked(false);
    idleFor(1h);
    EXPECT_TRUE(notifier.posted.isEmpty());

    // A value that is not among the choices is ignored, and the saved 0 holds for a newly made
    // store.
    s->setAwayThreshold(7); // not one of the choices
    EXPECT_EQ(s->awayThreshold(), 0);
    EXPECT_EQ(make()->awayThreshold(), 0) << "kept across launches";
}

TEST_F(ProjectsAwayTest, StoppingWithdrawsTheQuestion)
{
    session.setLocked(true);
    clock.advance(30min);
    session.setLocked(false);
    ASSERT_FALSE(s->awayQuestion().isEmpty());
    // Stopping removes the question and withdraws the posted notification by its identifier; a
    // late drop answer then leaves the 30 minutes as they were.
    s->stop();
    EXPECT_TRUE(s->awayQuestion().isEmpty());
    EXPECT_EQ(notifier.withdrawn, QStringList{notifier.posted[0].identifier}) << "not left on the screen";
    s->answer("PROJECTS_DROP_AWAY", notifier.posted[0].userInfo);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].seconds, 30 * 60);
}

// --- the lists the tab shows ----------------------------------------------------

// A change made elsewhere (a rename, a running entry's minutes, an archive)
// changes the rows it touches and keeps the others where they are, so the
// list's selection, scroll position and the field being typed in survive.
TEST_F(ProjectsStoreTest, ListsChangeRowByRowAndKeepTheirPlace)
{
    auto s = makeWith({"A", "B", "C"});
    // The testers check each model's signal consistency and report problems as warnings.
    QAbstractItemModelTester projectsTester(s->projectsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester totalsTester(s->totalsModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester slicesTester(s->slicesModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    auto* projects = s->projectsModel();
    ASSERT_EQ(projects->count(), 3);
    EXPECT_EQ(projects->get(0, "name").toString(), "A");
    EXPECT_EQ(projects->get(0, "swatch").toString(), ProjectsStore::palette[0]);
    // A persistent index tracks B's row through changes, showing whether rows are moved or
    // rebuilt.
    const QPersistentModelIndex b(projects->index(1));
    QSignalSpy resets(projects, &QAbstractItemModel::modelReset);
    QSignalSpy changed(projects, &QAbstractItemModel::dataChanged);

    // A rename sends one dataChanged for row 1 and no reset.
    s->rename(s->projects()[1], "Bee");
    EXPECT_EQ(b.row(), 1);
    EXPECT_EQ(b.data(projects->roleNames().key("name")).toString(), "Bee");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);

    // B's time shows in its row, and the totals follow it largest first.
    entry(*s->projects()[0].id, local(2025, 3, 12, 9), local(2025, 3, 12, 9, 10));
    s->refresh();
    const QPersistentModelIndex aTotal(s->totalsModel()->index(0));
    // A has 600 s; B running 11 minutes has 660, so B moves above A in the totals and A's existing
    // row moves down.
    s->start(s->projects()[1]);
    clock.advance(11min);
    EXPECT_EQ(b.data(projects->roleNames().key("seconds")).toDouble(), 660);
    EXPECT_EQ(s->totalsModel()->get(0, "name").toString(), "Bee");
    EXPECT_EQ(aTotal.row(), 1) << "A's row moved below, not made again";
    // "before" at row 1 is 660, the seconds of the slice ahead of it.
    EXPECT_EQ(s->slicesModel()->get(1, "before").toDouble(), 660);

    // Archiving A removes its row without a reset, moving B to row 0; today's 600 + 660 s is 21
    // minutes.
    s->archive(s->projects()[0]);
    EXPECT_EQ(projects->count(), 2);
    EXPECT_EQ(b.row(), 0);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(s->dayLabels().size(), 7);
    EXPECT_EQ(s->dayMinutes().at(6), 21.0);
}

// --- the figures, without a database ---------------------------------------------

TEST(ProjectsReportTest, TheRunningEntryCountsWhereItWillOnceEnded)
{
    using namespace vantrel::projects;
    const QDateTime from = local(2025, 3, 6, 0);
    const QList<Total> ended{{1, "A", "#1", 600}, {2, "B", "#2", 300}};
    // The seven days run from 6 to 12 March; index 6 is the 12th, with 900 s ended.
    const QList<DayBucket> days = dayBuckets(from.date(), 7, false, {{"2025-03-12", 900}});
    const Project b{2, "B", "#2", {}}, c{3, "C", "#3", {}};
    const auto entry = [](qint64 project, const QDateTime& at) { return TimeEntry{9, project, at, {}, 0, {}}; };

    // The arguments are the ended totals, the days, the range start, the running entry, its
    // project, its seconds and the chosen project: B's 300 + 400 = 700 passes A's 600, and the sum
    // becomes 1300.
    Report r = withRunning(ended, days, from, entry(2, local(2025, 3, 12, 9)), b, 400, std::nullopt);
    EXPECT_EQ(r.totals[0], (Total{2, "B", "#2", 700})) << "moved up past A";
    EXPECT_EQ(r.totalSeconds, 1300);
    EXPECT_EQ(r.days[6].seconds, 1300);

    // A project with no ended time gets a new total at the end.
    r = withRunning(ended, days, from, entry(3, local(2025, 3, 12, 9)), c, 30, std::nullopt);
    EXPECT_EQ(r.totals.last(), (Total{3, "C", "#3", 30})) << "a project with no ended time yet";

    // With project 1 chosen, the days are not given B's running time.
    r = withRunning(ended, days, from, entry(2, local(2025, 3, 12, 9)), b, 400, 1);
    EXPECT_EQ(r.days[6].seconds, 900) << "another project's days are shown";
    // Started before the 6th: its time is not in the range's totals.
    r = withRunning(ended, days, from, entry(2, local(2025, 3, 5, 23)), b, 400, std::nullopt);
    EXPECT_EQ(r.totalSeconds, 900) << "started before the range";
    // With no project the running time leaves the totals but still counts in today's bucket.
    r = withRunning(ended, days, from, entry(2, local(2025, 3, 12, 9)), std::nullopt, 400, std::nullopt);
    EXPECT_EQ(r.totalSeconds, 900) << "its project is archived";
    EXPECT_EQ(r.days[6].seconds, 1300);
}

TEST(ProjectsReportTest, TheDonutShowsFiveAndTheRestTogether)
{
    using namespace vantrel::projects;
    QList<Total> totals;
    // Seven totals of 100 down to 94 seconds.
    for (int i = 0; i < 7; ++i)
        totals << Total{i + 1, QString::number(i), "#000000", 100 - i};
    const QList<Slice> slices = donutSlices(totals);
    ASSERT_EQ(slices.size(), 6);
    EXPECT_EQ(slices[1].before, 100);
    // The first five are slices; the last two join as "Other" with 94 + 95 seconds, after the 490
    // seconds before it.
    EXPECT_EQ(slices[5], (Slice{-1, "Other", "#777777", 94 + 95, 100 + 99 + 98 + 97 + 96}));
    EXPECT_EQ(donutSlices(totals.mid(0, 5)).size(), 5);
    totals[5].seconds = totals[6].seconds = 0;
    // With the rest all zero, no "Other" slice is added.
    EXPECT_EQ(donutSlices(totals).size(), 5) << "no empty rest";
}

// The rows without a store: what the store reads and writes through.
TEST_F(ProjectsStoreTest, TheRepositoryReadsAndWritesTheRows)
{
    vantrel::ProjectsRepository repository(*db);
    // The write functions are static and take the connection; reads go through the instance.
    ProjectsRepository::addProject(db->queue(), "A", "#1", clock.now());
    const qint64 a = *repository.activeProjects().at(0).id;
    const QDateTime start = local(2025, 3, 12, 9);
    const qint64 id = ProjectsRepository::insertRunning(db->queue(), a, start);
    // An open entry is found by project and start time.
    EXPECT_EQ(repository.openEntryId(a, start), id);
    EXPECT_EQ(repository.openEntry()->startedAt, start);
    ProjectsRepository::endOpenEntry(db->queue(), a, start, start.addSecs(90), 90);
    EXPECT_FALSE(repository.openEntry());
    // Ending it again matches no open row and throws rather than doing nothing.
    EXPECT_THROW(ProjectsRepository::endOpenEntry(db->queue(), a, start, start.addSecs(90), 90), std::runtime_error)
        << "an end for an entry already ended is not lost silently";
    EXPECT_EQ(repository.endedTotals(local(2025, 3, 12, 0)), (QList<ProjectsStore::Total>{{a, "A", "#1", 90}}));
    // Ended seconds per day are keyed by the date as text; another project id gets an empty map.
    EXPECT_EQ(repository.endedSecondsPerDay(local(2025, 3, 12, 0), a).value("2025-03-12"), 90);
    EXPECT_TRUE(repository.endedSecondsPerDay(local(2025, 3, 12, 0), a + 1).isEmpty());
    // Archiving hides the project from the active list, while allProjects still has it, marked
    // archived.
    ProjectsRepository::archiveProject(db->queue(), a);
    EXPECT_TRUE(repository.activeProjects().isEmpty());
    EXPECT_TRUE(repository.allProjects().at(0).archived);
}

} // namespace
