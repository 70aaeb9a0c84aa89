/*
 * Keeps the habits tab's state: it loads habits and their recent day logs from HabitsRepository
 * and derives today's progress, streaks, the heat map and the month rate. It then pushes these
 * into row lists for the view. Each change goes through StoreWrites, either as a queued day record
 * or as a direct attempt, and ends in refresh(), which reloads everything and emits changed(). A
 * single Undo, held for undoWindow, keeps the day log or archive a change replaced. HabitsLinked
 * and HabitsReminders share the store's bookkeeping callback, which logs each distinct failure
 * once until a write works.
 */
#include "features/habits/HabitsStore.h"

#include "platform/DayClock.h"
#include "platform/Notifier.h"
#include "platform/SystemLog.h"
#include "shared/DayKey.h"
#include "storage/Database.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace vantrel {

using habits::parseDayKey;

namespace {

// Logged in English, shown in the person's language.
//: Under the habit form's name field: %1 the habit that already has the name.
const char* const nameTaken = QT_TRANSLATE_NOOP("vantrel::HabitsStore", "“%1” is already a habit; give this one another name");

} // namespace

// linked_ and reminders_ are built from sources_ and repository_, which the header declares, and
// so constructs, before them. Each row list is keyed by the habit id, with 0 for a habit that has
// none.
HabitsStore::HabitsStore(Database& db, Clock& clock, DayClock& day, Notifier& notifier, const DailyValues& values,
                         QStringList setAsideFolders, QObject* parent)
    : QObject(parent), clock_(clock), sources_(values), repository_(db),
      writes_(db, clock, QStringLiteral("Habits"), std::move(setAsideFolders)),
      linked_(sources_, repository_, clock, bookkeeping()),
      reminders_(clock, notifier, repository_, bookkeeping(), [this] { checkReminders(); }),
      habitRows_([](const Habit& h) { return h.id.value_or(0); }, habits::habitRoles()),
      todayRows_([](const TodayRow& r) { return r.habit.id.value_or(0); }, habits::todayRoles()),
      heatmapRows_([](const DayCell& c) { return c.id; }, habits::cellRoles()),
      sourceRows_([](const HabitSource& s) { return s.value; }, habits::sourceRoles())
{
    // The day kind is added before restore() runs, and the recordsLanded connection is made after
    // it; the refresh() that follows does the first load either way.
    HabitsRepository::addDayKind(writes_, QString::fromLatin1(dayRecord));
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &HabitsStore::refresh);
    // Loads once here so the models hold rows before the view reads them; only after this does a
    // day change trigger reloads.
    refresh();
    connect(&day, &DayClock::dayChanged, this, &HabitsStore::refresh);
}

QDate HabitsStore::today() const
{
    // The local date of the clock's time, so the day turns at local midnight.
    return clock_.now().toLocalTime().date();
}

QString HabitsStore::key(const QDate& day)
{
    return dayKey(day);
}

// --- reading ----------------------------------------------------------------

void HabitsStore::loadHabits()
{
    // A failed read leaves every part of Loaded empty: no habits, settled days, reminded days or
    // unreadable ids, so the tab shows nothing rather than the previous load.
    HabitsRepository::Loaded loaded;
    try {
        loaded = repository_.load();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the habits")), error);
        loaded = {};
    }
    linked_.setSettled(std::move(loaded.evaluatedThrough));
    reminders_.follow(loaded.habits, std::move(loaded.remindedOn));
    // Logs only when the skipped ids differ from the last load and are not empty. For example, [4,
    // 7] loaded twice logs once; [4, 7], then [], then [4, 7] logs twice.
    if (loaded.unreadable != unreadable_ && !loaded.unreadable.isEmpty()) {
        QStringList ids;
        for (qint64 id : loaded.unreadable)
            ids.append(QString::number(id));
        SystemLog::write(QStringLiteral("Habits skipped stored habits of an unknown kind or source: ") +
                         ids.join(QStringLiteral(", ")));
    }
    unreadable_ = loaded.unreadable;
    habits_ = std::move(loaded.habits);
}

// A failed read gives nullopt; the reason goes through bookkept, so repeated failures log one
// line.
std::optional<HabitsStore::Window> HabitsStore::readLogs(qint64 habitId, const QDate& first, const QDate& last)
{
    try {
        return repository_.logs(habitId, first, last);
    } catch (const std::exception& error) {
        bookkept(QStringLiteral("couldn't read the days of habit %1").arg(habitId), &error);
        return std::nullopt;
    }
}

// A day that is absent, or a read that failed, both give an empty DayLog, so toggle treats it as
// count 0.
HabitsStore::DayLog HabitsStore::logOn(qint64 habitId, const QDate& day)
{
    const auto window = readLogs(habitId, day, day);
    const DayLog* log = window ? window->at(day) : nullptr;
    return log ? *log : DayLog{};
}

void HabitsStore::refresh()
{
    // Taken once so every step below uses the same date, even when midnight passes during the
    // refresh.
    const QDate now = today();
    loadHabits();
    sources_.reload();
    // Needs habits_ from loadHabits() above.
    linked_.follow(habits_, now);

    try {
        // One read covers the last habits::recentDays days up to today, for all habits.
        windows_ = repository_.logs(habits_, now.addDays(-habits::recentDays), now);
    } catch (const std::exception& error) {
        // Shown as no logs until a read works again.
        bookkept(QStringLiteral("couldn't read the habits' days"), &error);
        windows_.clear();
    }
    todayProgress_.clear();
    streaks_.clear();
    for (const Habit& h : habits_) {
        if (!h.id)
            continue;
        const auto found = windows_.constFind(*h.id);
        // A habit with no stored logs gets an empty window starting today. buildHeatmap then finds
        // a window for each habit with an id, and streakOf reads everything before today lazily.
        const Window& window = found != windows_.cend() ? *found : windows_.insert(*h.id, Window{now, {}}).value();
        const DayLog* log = window.at(now);
        const qint64 count = log ? log->count : 0;
        // Done when the count reaches habits::needed(h); for example, count 2 with 3 needed is not
        // done. Skipped is only true when today's log exists and says so.
        todayProgress_.insert(*h.id, Progress{count, count >= habits::needed(h), log && log->skipped});
        streaks_.insert(*h.id, streakOf(h, window, now));
    }
    buildHeatmap(now);
    showRows();
    Q_EMIT changed();
}

// Days on or after the recent window's first day come from memory. The first older day asked for
// triggers one read, from the habit's creation day to the day before the window, and later days
// reuse it. A failed read counts as no logs.
HabitsStore::Streak HabitsStore::streakOf(const Habit& habit, const Window& recent, const QDate& today)
{
    if (!habit.id)
        return {};
    // Older logs are read only for a streak that reaches past the recent ones.
    std::optional<Window> older;
    return habits::streaks(habit, today, [&](const QDate& day) -> const DayLog* {
        if (day >= recent.first)
            return recent.at(day);
        if (!older)
            older = readLogs(*habit.id, habits::creationDay(habit, today), recent.first.addDays(-1))
                        .value_or(Window{recent.first, {}});
        return older->at(day);
    });
}

void HabitsStore::buildHeatmap(const QDate& today)
{
    // A selected id that is no longer loaded, such as one just archived, falls back to the map of
    // all habits.
    const auto selected = selectedHabitId_ ? habit(*selectedHabitId_) : std::nullopt;
    habits::HeatMap map;
    if (selected) {
        map = habits::habitHeatMap(*selected, windows_.value(*selected->id), today);
    } else {
        std::vector<habits::HabitLogs> loaded;
        for (const Habit& h : habits_) {
            const auto window = h.id ? windows_.constFind(*h.id) : windows_.cend();
            if (window != windows_.cend())
                loaded.push_back({&h, &*window});
        }
        map = habits::allHabitsHeatMap(loaded, today);
    }
    heatmap_ = std::move(map.cells);
    monthRate_ = map.monthRate;
}

QString HabitsStore::linkedProgressText(const Habit& habit) const
{
    qint64 value = 0;
    // A habit that sources_ does not follow, or a day with no value, shows as 0.
    if (sources_.follows(habit))
        value = sources_.values().on(habit.source, today(), habit.sourceCategoryId.value_or(0)).value_or(0);
    return sources_.linkedText(habit, value);
}

std::vector<Habit> HabitsStore::todaysHabits() const
{
    return habits::dueInOrder(habits_, today(), todayProgress_);
}

std::optional<Habit> HabitsStore::habit(qint64 id) const
{
    // Returns a copy, so it stays valid after a refresh replaces habits_.
    const auto it = std::find_if(habits_.begin(), habits_.end(), [&](const Habit& h) { return h.id == id; });
    return it == habits_.end() ? std::nullopt : std::optional<Habit>(*it);
}

void HabitsStore::setSelectedHabitId(std::optional<qint64> id)
{
    selectedHabitId_ = id;
    refresh();
}

// --- writing ----------------------------------------------------------------

bool HabitsStore::setLog(qint64 habitId, const QDate& day, qint64 count, bool skipped)
{
    // Until it is written, the refresh shows the table as it is.
    return writes_.record(QString::fromLatin1(dayRecord), {{QStringLiteral("habitId"), habitId},
                                                          {QStringLiteral("day"), key(day)},
                                                          {QStringLiteral("count"), count},
                                                          {QStringLiteral("skipped"), skipped},
                                                          {QStringLiteral("at"), recordTime(clock_.now())}});
}

void HabitsStore::toggle(const Habit& habit, const std::optional<QString>& day)
{
    // Linked habits are ticked only by their source, never by hand.
    if (!habit.id || habit.kind == Habit::Kind::Linked)
        return;
    // An unparsable day key does nothing.
    const QDate date = day ? parseDayKey(*day) : today();
    if (!date.isValid())
        return;
    const DayLog log = logOn(*habit.id, date);
    const qint64 old = log.count;
    qint64 count = 0;
    // Count habits cycle 0, 1, … up to the target, then back to 0; with target 3, old 3 becomes 4
    // > 3, so 0. Other kinds flip between 0 and 1.
    if (habit.kind == Habit::Kind::Count)
        count = old + 1 > habit.target ? 0 : old + 1;
    else
        count = old < 1 ? 1 : 0;
    // A count cycled back to nothing loses the taps that made it.
    const bool reset = habit.kind == Habit::Kind::Count && old >= 1 && count == 0;
    // Undo is offered only for a reset that was written now; a plain tap is taken back by tapping
    // on.
    if (setLog(*habit.id, date, count, false) && reset)
        //: Beside the Undo button: a count cycled back to nothing; %1 the habit's name.
        offerUndo({tr("Reset “%1”").arg(habit.name), *habit.id, date, log, false});
    refresh();
}

void HabitsStore::skip(const Habit& habit)
{
    if (!habit.id)
        return;
    const QDate date = today();
    // Read before the write, so undo can restore the count and skip flag the day had.
    const DayLog before = logOn(*habit.id, date);
    if (setLog(*habit.id, date, 0, true))
        //: Beside the Undo button; %1 the habit's name.
        offerUndo({tr("Skipped “%1” today").arg(habit.name), *habit.id, date, before, false});
    refresh();
}

void HabitsStore::markYesterday(const Habit& habit)
{
    if (!habit.id || habit.kind == Habit::Kind::Linked)
        return;
    const QDate date = today().addDays(-1);
    const DayLog before = logOn(*habit.id, date);
    // Back-dating writes the full target, so yesterday counts as done for any non-linked kind.
    if (setLog(*habit.id, date, habit.target, false))
        //: Beside the Undo button; %1 the habit's name.
        offerUndo({tr("Marked “%1” done yesterday").arg(habit.name), *habit.id, date, before, false});
    refresh();
}

void HabitsStore::offerUndo(Undo undo)
{
    // Replaces any earlier undo, so only the latest change can be taken back; after undoWindow (15
    // s) the timer drops it.
    undo_ = std::move(undo);
    undoTimer_ = clock_.after(undoWindow, [this] { dropUndo(); });
}

void HabitsStore::dropUndo()
{
    // The timer handle is cleared even with nothing to drop; changed() is emitted only when
    // undoText actually empties.
    undoTimer_.reset();
    if (!undo_)
        return;
    undo_.reset();
    Q_EMIT changed();
}

void HabitsStore::undo()
{
    if (!undo_)
        return;
    // Copied and cleared before writing, so a second undo() or the timer cannot act on the same
    // change.
    const Undo taken = *undo_;
    undoTimer_.reset();
    undo_.reset();
    if (taken.unarchive) {
        // Read back as stored: the loaded list no longer holds it.
        std::optional<Habit> restored;
        // Unarchiving reads the habit back through the write itself, because the loaded list no
        // longer holds it. A write that worked but found no habit is logged.
        const bool written = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "bring the habit back")), [&](SQLite::Database& c) {
            restored = HabitsRepository::unarchive(c, taken.habitId);
        });
        if (written && !restored)
            SystemLog::write(
                QStringLiteral("Habits: the archived habit %1 is gone; nothing to bring back").arg(taken.habitId));
    } else {
        // Writes back the earlier count and skip flag; for a day that had no log, these are 0 and
        // false.
        setLog(taken.habitId, taken.day, taken.before.count, taken.before.skipped);
    }
    refresh();
}

void HabitsStore::completeFromNotification(qint64 habitId, const QString& day)
{
    const auto h = habit(habitId);
    if (!h || h->kind == Habit::Kind::Linked)
        return;
    // The day the reminder was for: answering after midnight fixes that day.
    const QDate date = day.isEmpty() ? today() : parseDayKey(day);
    // Future days and unparsable keys are refused; a past day is accepted, so a reminder answered
    // after midnight still fills the day it was for.
    if (!date.isValid() || date > today())
        return;
    setLog(habitId, date, h->target, false);
    refresh();
}

CommandReply HabitsStore::completeNamed(const QString& name)
{
    QStringList names;
    for (const Habit& h : habits_)
        names << h.name;
    const NameMatch match = matchName(names, name, QStringLiteral("habit"), [this](qsizetype i) {
        return scheduleText(habits_[size_t(i)].schedule);
    });
    if (match.index < 0)
        return match.refusal;
    // A copy, not a reference: completeFromNotification refreshes and replaces habits_.
    const Habit h = habits_[size_t(match.index)];
    if (h.kind == Habit::Kind::Linked)
        //: The command line asked to mark an automatic habit done: %1 its name, %2 what ticks it ("Water").
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     tr("“%1” completes itself (%2)").arg(h.name, sources_.text(h)));
    // A habit already done is left as it is. completeFromNotification refreshes, so the second
    // check sees whether the write landed; if it was only queued, the reply carries
    // writes_.lastReason().
    if (!todayProgress_.value(*h.id).done)
        completeFromNotification(*h.id);
    if (!todayProgress_.value(*h.id).done)
        //: The command line's answer: %1 the habit's name, %2 why it could not be saved.
        return CommandReply::refused(
            CommandReply::Error::Failed,
            tr("“%1” could not be marked done yet (%2); Vantrel keeps it and tries again")
                .arg(h.name, writes_.lastReason()));
    return CommandReply::done(h.name);
}

std::optional<QMap<QDate, qint64>> HabitsStore::donePerDay(QDate first, QDate last) const
{
    // An invalid or reversed range gives an empty map without a read, not nullopt.
    if (!first.isValid() || !last.isValid() || last < first)
        return QMap<QDate, qint64>{};
    return repository_.donePerDay(first, last);
}

void HabitsStore::answer(const NotificationAnswer& answer)
{
    if (const auto done = HabitsReminders::completion(answer))
        completeFromNotification(done->habitId, done->day);
}

bool HabitsStore::save(Habit habit)
{
    // The name message is logged untranslated; the view gets the translated one from nameProblem.
    if (!problem(habit).isEmpty())
        return false;
    if (const auto other = nameTakenBy(habit)) {
        SystemLog::write(QStringLiteral("Habits: not saved: ") + QString::fromUtf8(nameTaken).arg(*other));
        return false;
    }
    if (!habit.id) {
        // A new habit goes last. For example, sort orders 1, 4 and 2 give 5; with no habits it is
        // 1.
        qint64 last = 0;
        for (const Habit& h : habits_)
            last = std::max(last, h.sortOrder);
        habit.sortOrder = last + 1;
    }
    if (!habit.createdAt.isValid())
        habit.createdAt = clock_.now();
    const QDateTime now = clock_.now().toLocalTime();
    // Read before the write, since the refresh after it replaces habits_.
    const std::optional<Habit> before = habit.id ? this->habit(*habit.id) : std::nullopt;
    // Minute of the local day; 09:30 is 570. A reminder at 540 (09:00) has passed, so today is
    // marked reminded and the first one comes tomorrow. A changed reminder at 600 instead clears
    // today's mark.
    const int minute = now.time().hour() * 60 + now.time().minute();
    const bool remindLater = habit.reminderMinutes && *habit.reminderMinutes <= minute;
    const bool remindAgain = habit.reminderMinutes && !remindLater && before &&
                             before->reminderMinutes != habit.reminderMinutes;
    const bool saved = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the habit")), [&](SQLite::Database& c) {
        if (habit.id)
            habit.update(c);
        else
            habit.insert(c);
        // A reminder whose minute has passed when the habit is saved
        // starts tomorrow, rather than going off at once; one set to a
        // minute still to come today goes off at it.
        if (remindLater)
            HabitsRepository::setRemindedOn(c, *habit.id, now.date());
        else if (remindAgain)
            HabitsRepository::clearRemindedOn(c, *habit.id, now.date());
        // A habit that starts following another tool keeps the days it
        // was ticked by hand; it follows the tool from today.
        if (before && before->kind != Habit::Kind::Linked && habit.kind == Habit::Kind::Linked)
            HabitsRepository::setEvaluatedThrough(c, *habit.id, now.date().addDays(-1));
    });
    // reminders_ is told only after the write worked, matching the cleared mark.
    if (saved && remindAgain)
        reminders_.allowAgain(*habit.id, now.date());
    refresh();
    return saved;
}

void HabitsStore::archive(const Habit& habit)
{
    if (!habit.id)
        return;
    // Archives the loaded copy, so other fields of the passed habit that were not saved are not
    // written; the argument is used only when the id is not loaded.
    Habit archived = this->habit(*habit.id).value_or(habit);
    archived.archived = true;
    // A failed write offers no undo and leaves the selection.
    if (!writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "archive the habit")), [&](SQLite::Database& c) { archived.update(c); }))
        return;
    if (selectedHabitId_ == habit.id)
        selectedHabitId_.reset();
    //: Beside the Undo button; %1 the habit's name.
    offerUndo({tr("Archived “%1”").arg(archived.name), *habit.id, {}, {}, true});
    refresh();
}

void HabitsStore::checkReminders()
{
    const QDateTime now = clock_.now().toLocalTime();
    // The cheap check comes first, so refresh() runs only when some reminder is due.
    if (!reminders_.anyDue(habits_, now))
        return;
    // Today's logs as they are now, not as of the last refresh (which may
    // have been yesterday).
    refresh();
    // Done is answered from todayProgress_ as the refresh just rebuilt it.
    reminders_.remind(habits_, now, [this](qint64 id) { return todayProgress_.value(id).done; });
}

HabitsBookkept HabitsStore::bookkeeping()
{
    // The lambda captures this; linked_ and reminders_, members of this store, report through it.
    return [this](const QString& what, const std::exception* error) { bookkept(what, error); };
}

void HabitsStore::bookkept(const QString& what, const std::exception* error)
{
    // A call without an error marks a write that worked and forgets what was logged, so the next
    // failure of any kind is logged again.
    if (!error) {
        failuresLogged_.clear();
        return;
    }
    // The line includes the exception text, so different reasons for the same step each log once.
    const QString line = QStringLiteral("Habits: ") + what + QStringLiteral(": ") + QString::fromUtf8(error->what());
    if (!failuresLogged_.contains(line)) {
        failuresLogged_.insert(line);
        SystemLog::write(line);
    }
}

// --- form rules ---------------------------------------------------------------

std::optional<QString> HabitsStore::nameTakenBy(const Habit& habit) const
{
    // A blank name never clashes. Comparing ids skips the habit itself, so renaming a habit to its
    // own name is allowed.
    if (habit.name.trimmed().isEmpty())
        return std::nullopt;
    for (const Habit& other : habits_)
        if (other.id != habit.id && sameName(other.name, habit.name))
            return other.name.trimmed();
    return std::nullopt;
}

QString HabitsStore::nameProblem(const Habit& habit) const
{
    const auto other = nameTakenBy(habit);
    // Translated at call time from the same source text that save() logs in English.
    return other ? QCoreApplication::translate("vantrel::HabitsStore", nameTaken).arg(*other) : QString();
}

// --- for the view -------------------------------------------------------------

QVariantMap HabitsStore::draft(double id) const
{
    // The view passes ids as doubles; 0 or an unknown id gives a fresh habit created now.
    if (const auto h = habit(qint64(id)))
        return toMap(*h);
    Habit fresh;
    fresh.createdAt = clock_.now();
    return toMap(fresh);
}

QString HabitsStore::draftProblem(const QVariantMap& draft) const
{
    const Habit habit = normalised(fromMap(draft));
    const QString problem = HabitsStore::problem(habit);
    //: On the save button while another habit has the name.
    return problem.isEmpty() && nameTakenBy(habit) ? tr("Rename it to save") : problem;
}

QString HabitsStore::draftNameProblem(const QVariantMap& draft) const
{
    // Checks the name as the draft holds it, without normalised().
    return nameProblem(fromMap(draft));
}

bool HabitsStore::saveDraft(const QVariantMap& draft)
{
    return save(normalised(fromMap(draft)));
}

void HabitsStore::toggleHabit(double id)
{
    if (const auto h = habit(qint64(id)))
        toggle(*h);
}

void HabitsStore::skipHabit(double id)
{
    if (const auto h = habit(qint64(id)))
        skip(*h);
}

void HabitsStore::markHabitYesterday(double id)
{
    if (const auto h = habit(qint64(id)))
        markYesterday(*h);
}

void HabitsStore::archiveHabit(double id)
{
    if (const auto h = habit(qint64(id)))
        archive(*h);
}

void HabitsStore::select(double id)
{
    const qint64 picked = qint64(id);
    // Picking the selected habit again, or an id ≤ 0, clears the selection. With 5 selected,
    // select(5) and select(0) both clear it. Each change refreshes.
    setSelectedHabitId(selectedHabitId_ == picked || picked <= 0 ? std::nullopt : std::optional<qint64>(picked));
}

void HabitsStore::showRows()
{
    habitRows_.setRows(QList<Habit>(habits_.begin(), habits_.end()));
    showToday();
    heatmapRows_.setRows(QList<DayCell>(heatmap_.begin(), heatmap_.end()));
    sourceRows_.setRows(sources_.offered(habits_));
}

HabitsStore::TodayRow HabitsStore::todayRow(const Habit& h) const
{
    // Only count and linked habits get a detail; for example, count 2 of target 5 gives "2 of 5"
    // in the locale's digits. Other kinds leave it empty.
    TodayRow row{h, h.id ? todayProgress_.value(*h.id) : Progress{}, h.id ? streaks_.value(*h.id).current : 0, {}};
    const QLocale locale;
    if (h.kind == Habit::Kind::Count)
        //: Under a habit counted in taps: %1 taps today of the %2 it asks for.
        row.detail = tr("%1 of %2").arg(locale.toString(row.progress.count), locale.toString(h.target));
    else if (h.kind == Habit::Kind::Linked && row.progress.done)
        //: Under an automatic habit that is done today.
        row.detail = tr("done automatically");
    else if (h.kind == Habit::Kind::Linked)
        //: Under an automatic habit: %1 how far today's figure is ("1.2 L").
        row.detail = tr("%1 · automatic").arg(sources_.linkedText(h, linked_.valueToday(h.id.value_or(0))));
    return row;
}

void HabitsStore::showToday()
{
    QList<TodayRow> next;
    for (const Habit& h : todaysHabits())
        next.append(todayRow(h));
    // While held, heldOrder keeps the rows' current places.
    todayRows_.setRows(holdTodayOrder_ ? habits::heldOrder(todayRows_.rows(), std::move(next)) : std::move(next));
}

void HabitsStore::setHoldTodayOrder(bool hold)
{
    if (hold == holdTodayOrder_)
        return;
    holdTodayOrder_ = hold;
    Q_EMIT holdTodayOrderChanged();
    // Setting hold rebuilds nothing; releasing it reorders today's rows at once.
    if (!hold)
        showToday();
}

int HabitsStore::doneToday() const
{
    int done = 0;
    // Counts only habits due today, so it pairs with dueToday().
    for (const Habit& h : todaysHabits())
        done += h.id && todayProgress_.value(*h.id).done ? 1 : 0;
    return done;
}

QVariantMap HabitsStore::selectedHabitMap() const
{
    const auto h = selectedHabitId_ ? habit(*selectedHabitId_) : std::nullopt;
    if (!h)
        return {};
    QVariantMap map = toMap(*h);
    const Streak streak = streaks_.value(*h->id);
    map.insert(QStringLiteral("current"), streak.current);
    map.insert(QStringLiteral("best"), streak.best);
    map.insert(QStringLiteral("scheduleText"), scheduleText(h->schedule));
    // Minutes of the day as HH:MM; 545 gives "09:05".
    map.insert(QStringLiteral("reminderText"),
               h->reminderMinutes ? QString::asprintf("%02d:%02d", int(*h->reminderMinutes / 60), int(*h->reminderMinutes % 60))
                                  : QString());
    map.insert(QStringLiteral("sourceText"),
               //: What ticks the selected automatic habit: %1 ("Water").
               h->kind == Habit::Kind::Linked ? tr("auto · %1").arg(sources_.text(*h)) : QString());
    return map;
}

} // namespace vantrel
