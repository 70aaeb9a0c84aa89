#include "features/habits/HabitsStore.h"

#include "platform/DayClock.h"
#include "platform/Notifier.h"
#include "platform/SystemLog.h"
#include "shared/DayKey.h"
#include "shared/DurationText.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QPointer>

#include <algorithm>

namespace vantrel {

namespace {

// How far back refresh reads logs: the best-streak walk looks at the last
// 366 days, and the heat map and the month lie within them.
constexpr int recentDays = 366;

// "2025-03-07" without going through QString: refresh reads thousands.
QDate parseDayKey(const char* text)
{
    if (!text)
        return {};
    auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    for (int i = 0; i < 10; ++i)
        if (!text[i])
            return {};
    if (text[4] != '-' || text[7] != '-' || text[10] != '\0')
        return {};
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

QDate parseDayKey(const QString& text)
{
    return parseDayKey(text.toLatin1().constData());
}

QDate creationDay(const Habit& habit, const QDate& fallback)
{
    const QDate day = habit.createdAt.isValid() ? habit.createdAt.toLocalTime().date() : QDate();
    return day.isValid() ? day : fallback;
}

qint64 needed(const Habit& habit)
{
    return habit.kind == Habit::Kind::Count ? habit.target : 1;
}

bool isDone(const Habit& habit, const HabitsStore::DayLog* log)
{
    return log && !log->skipped && log->count >= needed(habit);
}

// A reminder handled in this process: "<id>-<day key>".
QString reminderKey(qint64 habitId, const QDate& day)
{
    return QString::number(habitId) + u'-' + dayKey(day);
}

const char* const evaluatedSql =
    "INSERT INTO habitState (habitId, evaluatedThrough) VALUES (?, ?)\n"
    "ON CONFLICT (habitId) DO UPDATE SET evaluatedThrough = excluded.evaluatedThrough";

const char* const remindedSql = "INSERT INTO habitState (habitId, remindedOn) VALUES (?, ?)\n"
                                "ON CONFLICT (habitId) DO UPDATE SET remindedOn = excluded.remindedOn";

const char* const upsertSql =
    "INSERT INTO habitLog (habitId, day, count, skipped, completedAt) VALUES (?, ?, ?, ?, ?)\n"
    "ON CONFLICT (habitId, day) DO UPDATE SET count = excluded.count, skipped = excluded.skipped,\n"
    "completedAt = excluded.completedAt";

} // namespace

HabitsStore::HabitsStore(Database& db, Clock& clock, DayClock& day, Notifier& notifier, const DailyValues& values,
                         QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), clock_(clock), notifier_(notifier), values_(values),
      writes_(db, clock, QStringLiteral("Habits"), std::move(setAsideFolders))
{
    writes_.addKind(QString::fromLatin1(dayRecord), QStringLiteral("save the habit's day"),
                    [](SQLite::Database& c, const QJsonObject& v) {
                        const qint64 count = v.value(QStringLiteral("count")).toInteger();
                        const QJsonValue at = v.value(QStringLiteral("at"));
                        SQLite::Statement upsert(c, upsertSql);
                        bindAll(upsert, {v.value(QStringLiteral("habitId")).toInteger(),
                                         v.value(QStringLiteral("day")).toString(), count,
                                         v.value(QStringLiteral("skipped")).toBool(),
                                         count >= 1 ? SqlValue(recordTime(at)) : SqlValue()});
                        upsert.exec();
                    });
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &HabitsStore::refresh);
    refresh();
    connect(&day, &DayClock::dayChanged, this, &HabitsStore::refresh);
}

// The minute check runs only while some habit has a reminder, so a machine
// without any is never woken for it.
void HabitsStore::armReminders()
{
    const bool wanted =
        std::any_of(habits_.begin(), habits_.end(), [](const Habit& h) { return h.reminderMinutes.has_value(); });
    if (wanted == static_cast<bool>(reminderTimer_))
        return;
    if (!wanted) {
        reminderTimer_.reset();
        return;
    }
    QPointer<HabitsStore> self(this);
    reminderTimer_ = clock_.every(checkInterval, [self] {
        if (self)
            self->checkReminders();
    });
}

QDate HabitsStore::today() const
{
    return clock_.now().toLocalTime().date();
}

QString HabitsStore::key(const QDate& day)
{
    return dayKey(day);
}

const HabitsStore::DayLog* HabitsStore::Window::at(const QDate& day) const
{
    const qint64 index = first.daysTo(day);
    if (index < 0 || index >= qint64(days.size()) || !days[index])
        return nullptr;
    return &*days[index];
}

// --- reading ----------------------------------------------------------------

void HabitsStore::loadHabits()
{
    std::vector<Habit> habits;
    QList<qint64> unreadable;
    QHash<qint64, QDate> evaluatedThrough, remindedOn;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement query(c, "SELECT * FROM habit WHERE archived = 0 ORDER BY sortOrder");
            while (query.executeStep()) {
                try {
                    habits.push_back(Habit::fromRow(query));
                } catch (const DecodeError&) {
                    // A row another build wrote; the others still load.
                    unreadable.append(Row(query).integer("id"));
                }
            }
            SQLite::Statement state(c, "SELECT habitId, evaluatedThrough, remindedOn FROM habitState");
            while (state.executeStep()) {
                const qint64 id = state.getColumn(0).getInt64();
                if (const QDate day = parseDayKey(state.getColumn(1).getText(nullptr)); day.isValid())
                    evaluatedThrough.insert(id, day);
                if (const QDate day = parseDayKey(state.getColumn(2).getText(nullptr)); day.isValid())
                    remindedOn.insert(id, day);
            }
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the habits"), error);
        habits.clear();
        unreadable.clear();
        evaluatedThrough.clear();
        remindedOn.clear();
    }
    evaluatedThrough_ = std::move(evaluatedThrough);
    remindedOn_ = std::move(remindedOn);
    if (unreadable != unreadable_ && !unreadable.isEmpty()) {
        QStringList ids;
        for (qint64 id : unreadable)
            ids.append(QString::number(id));
        SystemLog::write(QStringLiteral("Habits skipped stored habits of an unknown kind or source: ") +
                         ids.join(QStringLiteral(", ")));
    }
    unreadable_ = unreadable;
    habits_ = std::move(habits);
}

namespace {

const char* const logsSql = "SELECT day, count, skipped FROM habitLog WHERE habitId = ? AND day >= ? AND day <= ?";

// The habit's logs from first to last, through a prepared logsSql.
HabitsStore::Window readWindow(SQLite::Statement& query, qint64 habitId, const QDate& first, const QDate& last)
{
    HabitsStore::Window window;
    window.first = first;
    if (last < first)
        return window;
    window.days.resize(first.daysTo(last) + 1);
    query.reset();
    bindAll(query, {habitId, HabitsStore::key(first), HabitsStore::key(last)});
    while (query.executeStep()) {
        const QDate day = parseDayKey(query.getColumn(0).getText());
        const qint64 index = day.isValid() ? first.daysTo(day) : -1;
        if (index >= 0 && index < qint64(window.days.size()))
            window.days[index] = HabitsStore::DayLog{query.getColumn(1).getInt64(), query.getColumn(2).getInt64() != 0};
    }
    return window;
}

} // namespace

std::optional<HabitsStore::Window> HabitsStore::readLogs(qint64 habitId, QDate first, QDate last) const
{
    try {
        return db_.read([&](SQLite::Database& c) {
            SQLite::Statement query(c, logsSql);
            return readWindow(query, habitId, first, last);
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QHash<qint64, HabitsStore::Window> HabitsStore::readRecentLogs(const QDate& first, const QDate& last) const
{
    QHash<qint64, Window> windows;
    try {
        db_.read([&](SQLite::Database& c) {
            // One snapshot (and one lock) for every habit.
            SQLite::Transaction snapshot(c);
            SQLite::Statement query(c, logsSql);
            for (const Habit& h : habits_)
                if (h.id)
                    windows.insert(*h.id, readWindow(query, *h.id, first, last));
            snapshot.commit();
        });
    } catch (const std::exception&) {
        windows.clear(); // a failed read counts as no logs
    }
    return windows;
}

void HabitsStore::refresh()
{
    const QDate now = today();
    loadHabits();
    armReminders();
    subjects_.clear();
    for (const DailyValue* value : values_.followable())
        if (value->subjects)
            subjects_.insert(value->id, values_.subjects(value->id));
    evaluateLinked(now);

    windows_ = readRecentLogs(now.addDays(-recentDays), now);
    todayProgress_.clear();
    streaks_.clear();
    for (const Habit& h : habits_) {
        if (!h.id)
            continue;
        const auto found = windows_.constFind(*h.id);
        const Window& window = found != windows_.cend() ? *found : windows_.insert(*h.id, Window{now, {}}).value();
        const DayLog* log = window.at(now);
        const qint64 count = log ? log->count : 0;
        todayProgress_.insert(*h.id, Progress{count, count >= needed(h), log && log->skipped});
        streaks_.insert(*h.id, computeStreaks(h, window, now));
    }
    buildHeatmap(now);
    Q_EMIT changed();
}

// --- linked habits ----------------------------------------------------------

bool HabitsStore::takesSubject(const QString& source) const
{
    const DailyValue* value = values_.find(source);
    return value && value->subjects;
}

bool HabitsStore::follows(const Habit& habit) const
{
    return !habit.source.isEmpty() && !(takesSubject(habit.source) && !habit.sourceCategoryId);
}

qint64 HabitsStore::goalOf(const Habit& habit) const
{
    // The owner's goal where it keeps one, else the habit's target in the
    // value's unit (minutes of a value followed in seconds).
    if (const auto goal = values_.goal(habit.source))
        return *goal;
    const DailyValue* value = values_.find(habit.source);
    return habit.target * (value ? value->perUnit : 1);
}

void HabitsStore::evaluateLinked(const QDate& today)
{
    linkedToday_.clear();
    // Days before today are settled by this look; today follows the live
    // value until it ends.
    const QDate settled = today.addDays(-1);
    for (const Habit& h : habits_) {
        if (!h.id || h.kind != Habit::Kind::Linked)
            continue;
        const qint64 id = *h.id;
        // A past day is evaluated once: a goal or target changed since, or
        // the other tool's data deleted, leaves it as it was. The days never
        // looked at are those the program did not run on, when neither the
        // goal nor the target can have changed, so the goal at the first
        // look after them is theirs.
        const QDate created = creationDay(h, today);
        const QDate through = evaluatedThrough_.value(id);
        const QDate first = std::min(through.isValid() ? std::max(created, through.addDays(1)) : created, today);

        std::optional<QMap<QDate, qint64>> values = QMap<QDate, qint64>{};
        if (follows(h))
            values = values_.perDay(h.source, first, today, h.sourceCategoryId.value_or(0));
        // A source that cannot answer says nothing about the days: rewriting
        // them from it would wipe the habit's history.
        if (!values)
            continue;
        const auto logs = readLogs(id, first, today);
        if (!logs)
            continue;

        const qint64 goal = goalOf(h);
        struct Write {
            QDate day;
            qint64 count;
        };
        std::vector<Write> writes;
        for (QDate day = first; day <= today; day = day.addDays(1)) {
            const qint64 value = values->value(day, 0);
            const DayLog* log = logs->at(day);
            // Without a record of what was settled (a habit brought in by an
            // import from an older build), a past day's row stands as it was
            // decided then; only days without one are filled in.
            if (!through.isValid() && day < today && log)
                continue;
            if (value < goal && log && log->count >= 1)
                writes.push_back({day, 0});
            else if (value >= goal && (!log || log->count == 0))
                writes.push_back({day, 1});
        }
        const bool advance = !through.isValid() || through < settled;
        if (!writes.empty() || advance) {
            try {
                const QDateTime now = clock_.now();
                db_.write([&](SQLite::Database& c) {
                    SQLite::Statement upsert(c, upsertSql);
                    for (const Write& w : writes) {
                        bindAll(upsert, {id, key(w.day), w.count, false, w.count >= 1 ? SqlValue(now) : SqlValue()});
                        upsert.exec();
                        upsert.reset();
                    }
                    if (advance) {
                        SQLite::Statement mark(c, evaluatedSql);
                        bindAll(mark, {id, key(settled)});
                        mark.exec();
                    }
                });
                if (advance)
                    evaluatedThrough_.insert(id, settled);
                failuresLogged_.clear();
            } catch (const std::exception& error) {
                // Nothing was written: the next look tries the same days again.
                bookkeepingFailed(QStringLiteral("“%1” could not follow its source").arg(h.name), error);
            }
        }
        linkedToday_.insert(id, values->value(today, 0));
    }
}

QString HabitsStore::linkedText(const Habit& habit, qint64 value) const
{
    if (habit.source.isEmpty())
        return {};
    // In the unit the owning tool shows, ounces included.
    QString text = values_.shown(habit.source, value).value_or(QString::number(value));
    const DailyValue* followed = values_.find(habit.source);
    if (followed && followed->goal)
        return text;
    text += QStringLiteral(" / ") + QString::number(habit.target);
    if (followed && !followed->unit.isEmpty())
        text += QLatin1Char(' ') + followed->unit;
    return text;
}

QString HabitsStore::linkedProgressText(const Habit& habit) const
{
    qint64 value = 0;
    if (follows(habit))
        value = values_.on(habit.source, today(), habit.sourceCategoryId.value_or(0)).value_or(0);
    return linkedText(habit, value);
}

// --- derived ----------------------------------------------------------------

HabitsStore::DayCell::Status HabitsStore::dayStatus(const Habit& habit, const QDate& day, const DayLog* log)
{
    using Status = DayCell::Status;
    if (!habit.isScheduled(day))
        return Status::Unscheduled;
    if (log && log->skipped)
        return Status::Skipped;
    const qint64 c = log ? log->count : 0;
    if (habit.kind == Habit::Kind::Count)
        return c >= habit.target ? Status::Done : c < 1 ? Status::Missed : Status::Partial;
    return c >= 1 ? Status::Done : Status::Missed;
}

HabitsStore::Streak HabitsStore::computeStreaks(const Habit& habit, const Window& recent, const QDate& today) const
{
    using Status = DayCell::Status;
    if (!habit.id)
        return {};
    // Older logs are read only for a streak that reaches past the recent ones.
    std::optional<Window> older;
    auto logOn = [&](const QDate& day) -> const DayLog* {
        if (day >= recent.first)
            return recent.at(day);
        if (!older)
            older = readLogs(*habit.id, creationDay(habit, today), recent.first.addDays(-1))
                        .value_or(Window{recent.first, {}});
        return older->at(day);
    };

    // An unfinished today neither counts nor breaks the streak. The walk goes
    // back as far as the creation day, however long the streak.
    const QDate created = creationDay(habit, today);
    int current = 0;
    QDate cursor = dayStatus(habit, today, logOn(today)) == Status::Done ? today : today.addDays(-1);
    while (true) {
        const Status status = dayStatus(habit, cursor, logOn(cursor));
        if (status == Status::Done)
            ++current;
        else if (status == Status::Partial || status == Status::Missed)
            break;
        cursor = cursor.addDays(-1);
        if (cursor < created)
            break;
    }

    int best = 0, run = 0;
    for (QDate day = today.addDays(-365); day <= today; day = day.addDays(1)) {
        const Status status = dayStatus(habit, day, logOn(day));
        if (status == Status::Done)
            best = std::max(best, ++run);
        else if (status == Status::Partial || status == Status::Missed)
            run = 0;
    }
    return {current, std::max(best, current)};
}

void HabitsStore::buildHeatmap(const QDate& today)
{
    using Status = DayCell::Status;
    const QDate monday = today.addDays(-(today.dayOfWeek() - 1));
    const QDate start = monday.addDays(-(weeks - 1) * 7);
    std::vector<DayCell> cells(weeks * 7);
    for (int i = 0; i < weeks * 7; ++i) {
        cells[i].id = i;
        cells[i].day = key(start.addDays(i));
    }
    const auto selected = selectedHabitId_ ? habit(*selectedHabitId_) : std::nullopt;
    monthRate_ = 0;

    if (selected) {
        const Window window = windows_.value(*selected->id);
        const QDate created = creationDay(*selected, today);
        // Days before the habit existed count only where they have a log (a
        // check-off for the day before it was made).
        auto statusOn = [&](const QDate& day) -> std::optional<Status> {
            const DayLog* log = window.at(day);
            if (day < created && !log)
                return std::nullopt;
            return dayStatus(*selected, day, log);
        };
        for (DayCell& cell : cells) {
            const QDate day = start.addDays(cell.id);
            if (day > today) {
                cell.status = Status::Future;
                continue;
            }
            cell.status = statusOn(day).value_or(Status::Unscheduled);
            if (cell.status == Status::Done)
                cell.fraction = 1;
            else if (cell.status == Status::Partial)
                cell.fraction = double(window.at(day)->count) / std::max<qint64>(selected->target, 1);
        }
        int counted = 0, done = 0;
        for (QDate day(today.year(), today.month(), 1); day <= today; day = day.addDays(1)) {
            const auto status = statusOn(day);
            if (status == Status::Done || status == Status::Partial || status == Status::Missed) {
                ++counted;
                done += status == Status::Done ? 1 : 0;
            }
        }
        monthRate_ = counted ? double(done) / counted : 0;
    } else {
        struct Loaded {
            const Habit* habit;
            const Window* window;
            QDate created;
        };
        std::vector<Loaded> loaded;
        for (const Habit& h : habits_) {
            const auto window = h.id ? windows_.constFind(*h.id) : windows_.cend();
            if (window != windows_.cend())
                loaded.push_back({&h, &*window, creationDay(h, today)});
        }
        for (DayCell& cell : cells) {
            const QDate day = start.addDays(cell.id);
            if (day > today) {
                cell.status = Status::Future;
                continue;
            }
            int due = 0, done = 0;
            for (const auto& [h, window, created] : loaded) {
                if (!h->isScheduled(day))
                    continue;
                const DayLog* log = window->at(day);
                if (created > day && !log)
                    continue;
                ++due;
                done += isDone(*h, log) ? 1 : 0;
            }
            if (due == 0)
                continue;
            cell.fraction = double(done) / due;
            cell.status = done == due ? Status::Done : done > 0 ? Status::Partial : Status::Missed;
        }
    }
    heatmap_ = std::move(cells);
}

std::vector<Habit> HabitsStore::todaysHabits() const
{
    const QDate now = today();
    std::vector<Habit> due;
    for (const Habit& h : habits_)
        if (h.isScheduled(now))
            due.push_back(h);
    auto done = [&](const Habit& h) { return h.id && todayProgress_.value(*h.id).done; };
    std::stable_sort(due.begin(), due.end(), [&](const Habit& a, const Habit& b) {
        if (done(a) != done(b))
            return !done(a);
        return a.sortOrder < b.sortOrder;
    });
    return due;
}

std::optional<Habit> HabitsStore::habit(qint64 id) const
{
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
    if (!habit.id || habit.kind == Habit::Kind::Linked)
        return;
    const QDate date = day ? parseDayKey(*day) : today();
    if (!date.isValid())
        return;
    const auto window = readLogs(*habit.id, date, date);
    const DayLog* log = window ? window->at(date) : nullptr;
    const qint64 old = log ? log->count : 0;
    qint64 count = 0;
    if (habit.kind == Habit::Kind::Count)
        count = old + 1 > habit.target ? 0 : old + 1;
    else
        count = old < 1 ? 1 : 0;
    // A count cycled back to nothing loses the taps that made it.
    const bool reset = habit.kind == Habit::Kind::Count && old >= 1 && count == 0;
    if (setLog(*habit.id, date, count, false) && reset)
        offerUndo({QStringLiteral("Reset “%1”").arg(habit.name), *habit.id, date, log ? *log : DayLog{}, false});
    refresh();
}

void HabitsStore::skip(const Habit& habit)
{
    if (!habit.id)
        return;
    const QDate date = today();
    const DayLog before = logOn(*habit.id, date);
    if (setLog(*habit.id, date, 0, true))
        offerUndo({QStringLiteral("Skipped “%1” today").arg(habit.name), *habit.id, date, before, false});
    refresh();
}

void HabitsStore::markYesterday(const Habit& habit)
{
    if (!habit.id || habit.kind == Habit::Kind::Linked)
        return;
    const QDate date = today().addDays(-1);
    const DayLog before = logOn(*habit.id, date);
    if (setLog(*habit.id, date, habit.target, false))
        offerUndo({QStringLiteral("Marked “%1” done yesterday").arg(habit.name), *habit.id, date, before, false});
    refresh();
}

HabitsStore::DayLog HabitsStore::logOn(qint64 habitId, const QDate& day) const
{
    const auto window = readLogs(habitId, day, day);
    const DayLog* log = window ? window->at(day) : nullptr;
    return log ? *log : DayLog{};
}

void HabitsStore::offerUndo(Undo undo)
{
    undo_ = std::move(undo);
    QPointer<HabitsStore> self(this);
    undoTimer_ = clock_.after(undoWindow, [self] {
        if (self)
            self->dropUndo();
    });
}

void HabitsStore::dropUndo()
{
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
    const Undo taken = *undo_;
    undoTimer_.reset();
    undo_.reset();
    if (taken.unarchive) {
        // Read back as stored: the loaded list no longer holds it.
        std::optional<Habit> archived;
        const bool restored = writes_.attempt(QStringLiteral("bring the habit back"), [&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT * FROM habit WHERE id = ?");
            bindAll(read, {taken.habitId});
            if (!read.executeStep())
                return;
            archived = Habit::fromRow(read);
            archived->archived = false;
            archived->update(c);
        });
        if (restored && !archived)
            SystemLog::write(
                QStringLiteral("Habits: the archived habit %1 is gone; nothing to bring back").arg(taken.habitId));
    } else {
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
    const Habit h = habits_[size_t(match.index)];
    if (h.kind == Habit::Kind::Linked)
        return CommandReply::refused(CommandReply::Error::InvalidArgument,
                                     QStringLiteral("“%1” completes itself (%2)").arg(h.name, sourceText(h)));
    if (!todayProgress_.value(*h.id).done)
        completeFromNotification(*h.id);
    if (!todayProgress_.value(*h.id).done)
        return CommandReply::refused(
            CommandReply::Error::Failed,
            QStringLiteral("“%1” could not be marked done yet (%2); Vantrel keeps it and tries again")
                .arg(h.name, writes_.lastReason()));
    return CommandReply::done(h.name);
}

std::optional<QMap<QDate, qint64>> HabitsStore::donePerDay(QDate first, QDate last) const
{
    if (!first.isValid() || !last.isValid() || last < first)
        return QMap<QDate, qint64>{};
    // Done as the store counts it: enough for a count habit, one for the others.
    return readPerDay(db_,
                      "SELECT l.day, COUNT(*) FROM habitLog AS l JOIN habit AS h ON h.id = l.habitId\n"
                      "WHERE h.archived = 0 AND l.skipped = 0 AND l.day >= ? AND l.day <= ?\n"
                      "AND l.count >= (CASE h.kind WHEN 'count' THEN h.target ELSE 1 END)\n"
                      "GROUP BY l.day",
                      {dayKey(first), dayKey(last)});
}

void HabitsStore::answer(const NotificationAnswer& answer)
{
    if (answer.actionId != QLatin1String(doneAction))
        return;
    const QVariant id = answer.userInfo.value(QStringLiteral("habitId"));
    switch (id.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        completeFromNotification(id.toLongLong(), answer.userInfo.value(QStringLiteral("day")).toString());
        break;
    default:
        break; // not ours to guess at
    }
}

bool HabitsStore::save(Habit habit)
{
    if (!problem(habit).isEmpty())
        return false;
    if (const QString taken = nameProblem(habit); !taken.isEmpty()) {
        SystemLog::write(QStringLiteral("Habits: not saved: ") + taken);
        return false;
    }
    if (!habit.id) {
        qint64 last = 0;
        for (const Habit& h : habits_)
            last = std::max(last, h.sortOrder);
        habit.sortOrder = last + 1;
    }
    if (!habit.createdAt.isValid())
        habit.createdAt = clock_.now();
    const QDateTime now = clock_.now().toLocalTime();
    const std::optional<Habit> before = habit.id ? this->habit(*habit.id) : std::nullopt;
    const int minute = now.time().hour() * 60 + now.time().minute();
    const bool remindLater = habit.reminderMinutes && *habit.reminderMinutes <= minute;
    const bool remindAgain = habit.reminderMinutes && !remindLater && before &&
                             before->reminderMinutes != habit.reminderMinutes;
    const bool saved = writes_.attempt(QStringLiteral("save the habit"), [&](SQLite::Database& c) {
        if (habit.id)
            habit.update(c);
        else
            habit.insert(c);
        // A reminder whose minute has passed when the habit is saved
        // starts tomorrow, rather than going off at once; one set to a
        // minute still to come today goes off at it.
        if (remindLater) {
            SQLite::Statement reminded(c, remindedSql);
            bindAll(reminded, {*habit.id, key(now.date())});
            reminded.exec();
        } else if (remindAgain) {
            SQLite::Statement reminded(
                c, "UPDATE habitState SET remindedOn = NULL WHERE habitId = ? AND remindedOn = ?");
            bindAll(reminded, {*habit.id, key(now.date())});
            reminded.exec();
        }
        // A habit that starts following another tool keeps the days it
        // was ticked by hand; it follows the tool from today.
        if (before && before->kind != Habit::Kind::Linked && habit.kind == Habit::Kind::Linked) {
            SQLite::Statement evaluated(c, evaluatedSql);
            bindAll(evaluated, {*habit.id, key(now.date().addDays(-1))});
            evaluated.exec();
        }
    });
    if (saved && remindAgain)
        firedReminders_.remove(reminderKey(*habit.id, now.date()));
    refresh();
    return saved;
}

void HabitsStore::archive(const Habit& habit)
{
    if (!habit.id)
        return;
    Habit archived = this->habit(*habit.id).value_or(habit);
    archived.archived = true;
    if (!writes_.attempt(QStringLiteral("archive the habit"), [&](SQLite::Database& c) { archived.update(c); }))
        return;
    if (selectedHabitId_ == habit.id)
        selectedHabitId_.reset();
    offerUndo({QStringLiteral("Archived “%1”").arg(archived.name), *habit.id, {}, {}, true});
    refresh();
}

// --- reminders --------------------------------------------------------------

void HabitsStore::checkReminders()
{
    const QDateTime now = clock_.now().toLocalTime();
    const int minute = now.time().hour() * 60 + now.time().minute();
    const QDate day = now.date();
    // At the first check at or after the minute: a late tick (sleep, a busy
    // machine, a skipped hour, a start after the minute) still reminds, once
    // a day across restarts.
    auto due = [&](const Habit& h) {
        return h.id && h.reminderMinutes && *h.reminderMinutes <= minute && h.isScheduled(day) &&
               remindedOn_.value(*h.id) != day && !firedReminders_.contains(reminderKey(*h.id, day));
    };
    if (std::none_of(habits_.begin(), habits_.end(), due))
        return;
    // Today's logs as they are now, not as of the last refresh (which may
    // have been yesterday).
    refresh();
    std::vector<qint64> handled;
    for (const Habit& h : habits_) {
        if (!due(h))
            continue;
        firedReminders_.insert(reminderKey(*h.id, day));
        handled.push_back(*h.id);
        if (todayProgress_.value(*h.id).done)
            continue;
        NotificationRequest request;
        request.identifier = QStringLiteral("habit-") + QString::number(*h.id);
        request.title = h.name;
        request.body = QStringLiteral("Time for your habit.");
        request.category = QString::fromLatin1(notificationCategory);
        request.userInfo = {{QStringLiteral("habitId"), *h.id}, {QStringLiteral("day"), key(day)}};
        request.sound = true;
        notifier_.post(request);
    }
    if (handled.empty())
        return;
    try {
        db_.write([&](SQLite::Database& c) {
            SQLite::Statement reminded(c, remindedSql);
            for (qint64 id : handled) {
                bindAll(reminded, {id, key(day)});
                reminded.exec();
                reminded.reset();
            }
        });
        for (qint64 id : handled)
            remindedOn_.insert(id, day);
        failuresLogged_.clear();
    } catch (const std::exception& error) {
        // This process still remembers them; a restart today may post them once more.
        bookkeepingFailed(QStringLiteral("today's reminders could not be recorded as posted"), error);
    }
}

void HabitsStore::bookkeepingFailed(const QString& what, const std::exception& error)
{
    const QString line = QStringLiteral("Habits: ") + what + QStringLiteral(": ") + QString::fromUtf8(error.what());
    if (!failuresLogged_.contains(line)) {
        failuresLogged_.insert(line);
        SystemLog::write(line);
    }
}

// --- form rules ---------------------------------------------------------------

QString HabitsStore::scheduleText(const QString& schedule)
{
    if (schedule == QLatin1String("1111111"))
        return QStringLiteral("every day");
    if (schedule == QLatin1String("1111100"))
        return QStringLiteral("weekdays");
    if (schedule == QLatin1String("0000011"))
        return QStringLiteral("weekends");
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList days;
    for (int i = 0; i < 7 && i < schedule.size(); ++i)
        if (schedule[i] == u'1')
            days.append(QString::fromLatin1(names[i]));
    return days.join(u' ');
}

Habit HabitsStore::normalised(Habit habit) const
{
    if (habit.kind == Habit::Kind::Linked && habit.source.isEmpty())
        habit.kind = Habit::Kind::Check;
    if (habit.kind != Habit::Kind::Linked)
        habit.source.clear();
    if (!takesSubject(habit.source))
        habit.sourceCategoryId.reset();
    if (habit.kind == Habit::Kind::Check)
        habit.target = 1;
    return habit;
}

QString HabitsStore::problem(const Habit& habit) const
{
    if (habit.name.trimmed().isEmpty())
        return QStringLiteral("Name it to save");
    if (habit.schedule.size() != 7 || !habit.schedule.contains(u'1'))
        return QStringLiteral("Pick a day to save");
    // A linked habit sets a target unless the owning tool keeps the goal.
    const bool usesTarget = habit.kind == Habit::Kind::Count ||
                            (habit.kind == Habit::Kind::Linked && !values_.goal(habit.source));
    if (usesTarget && habit.target < 1)
        return QStringLiteral("Set a target to save");
    return {};
}

QString HabitsStore::nameProblem(const Habit& habit) const
{
    if (habit.name.trimmed().isEmpty())
        return {};
    for (const Habit& other : habits_)
        if (other.id != habit.id && sameName(other.name, habit.name))
            return QStringLiteral("“%1” is already a habit; give this one another name").arg(other.name.trimmed());
    return {};
}

QString HabitsStore::sourceLabel(const QString& source) const
{
    if (source.isEmpty())
        return QStringLiteral("Manual");
    const DailyValue* value = values_.find(source);
    // A value no tool offers any more still has a name to show.
    return value && !value->label.isEmpty() ? value->label : source;
}

QString HabitsStore::sourceText(const Habit& habit) const
{
    QString text = sourceLabel(habit.source);
    if (!takesSubject(habit.source))
        return text;
    const QList<DailySubject> subjects = subjectsOf(habit.source);
    const auto subject = std::find_if(subjects.begin(), subjects.end(),
                                      [&](const DailySubject& s) { return s.id == habit.sourceCategoryId; });
    if (subject == subjects.end()) {
        const DailyValue* value = values_.find(habit.source);
        return text + QStringLiteral(" · no ") + value->subject;
    }
    return text + QStringLiteral(" · ") + subject->name + (subject->archived ? QStringLiteral(" (archived)") : QString());
}

// --- for the view -------------------------------------------------------------

QVariantMap HabitsStore::toMap(const Habit& h)
{
    return {{QStringLiteral("id"), h.id ? double(*h.id) : 0.0},
            {QStringLiteral("name"), h.name},
            {QStringLiteral("icon"), h.icon},
            {QStringLiteral("color"), h.color},
            {QStringLiteral("schedule"), h.schedule},
            {QStringLiteral("kind"), Habit::rawValue(h.kind)},
            {QStringLiteral("target"), int(h.target)},
            {QStringLiteral("source"), Habit::rawSource(h.source)},
            {QStringLiteral("sourceCategoryId"), h.sourceCategoryId ? double(*h.sourceCategoryId) : 0.0},
            {QStringLiteral("reminderOn"), h.reminderMinutes.has_value()},
            {QStringLiteral("reminderMinutes"), int(h.reminderMinutes.value_or(9 * 60))},
            {QStringLiteral("sortOrder"), double(h.sortOrder)},
            {QStringLiteral("createdAt"), double(h.createdAt.toMSecsSinceEpoch())}};
}

Habit HabitsStore::fromMap(const QVariantMap& map)
{
    Habit h;
    const qint64 id = qint64(map.value(QStringLiteral("id")).toDouble());
    if (id > 0)
        h.id = id;
    h.name = map.value(QStringLiteral("name")).toString();
    h.icon = map.value(QStringLiteral("icon"), h.icon).toString();
    h.color = map.value(QStringLiteral("color"), h.color).toString();
    h.schedule = map.value(QStringLiteral("schedule"), h.schedule).toString();
    h.kind = Habit::kindFromRaw(map.value(QStringLiteral("kind")).toString()).value_or(Habit::Kind::Check);
    h.target = map.value(QStringLiteral("target"), 1).toLongLong();
    h.source = Habit::sourceFromRaw(map.value(QStringLiteral("source")).toString()).value_or(QString());
    const qint64 category = qint64(map.value(QStringLiteral("sourceCategoryId")).toDouble());
    if (category > 0)
        h.sourceCategoryId = category;
    if (map.value(QStringLiteral("reminderOn")).toBool())
        h.reminderMinutes = std::clamp<qint64>(map.value(QStringLiteral("reminderMinutes"), 540).toLongLong(), 0, 1439);
    h.sortOrder = qint64(map.value(QStringLiteral("sortOrder")).toDouble());
    const double created = map.value(QStringLiteral("createdAt")).toDouble();
    if (created > 0)
        h.createdAt = QDateTime::fromMSecsSinceEpoch(qint64(created), Qt::UTC);
    return h;
}

QVariantMap HabitsStore::draft(double id) const
{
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
    return problem.isEmpty() && !nameProblem(habit).isEmpty() ? QStringLiteral("Rename it to save") : problem;
}

QString HabitsStore::draftNameProblem(const QVariantMap& draft) const
{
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
    setSelectedHabitId(selectedHabitId_ == picked || picked <= 0 ? std::nullopt : std::optional<qint64>(picked));
}

QVariantList HabitsStore::habitList() const
{
    QVariantList list;
    for (const Habit& h : habits_)
        list.append(toMap(h));
    return list;
}

QVariantList HabitsStore::todaysHabitList() const
{
    QVariantList list;
    for (const Habit& h : todaysHabits()) {
        QVariantMap row = toMap(h);
        const Progress p = h.id ? todayProgress_.value(*h.id) : Progress{};
        row.insert(QStringLiteral("count"), int(p.count));
        row.insert(QStringLiteral("done"), p.done);
        row.insert(QStringLiteral("skipped"), p.skipped);
        row.insert(QStringLiteral("streak"), h.id ? streaks_.value(*h.id).current : 0);
        QString detail;
        if (h.kind == Habit::Kind::Count)
            detail = QString::number(p.count) + QStringLiteral(" of ") + QString::number(h.target);
        else if (h.kind == Habit::Kind::Linked)
            detail = p.done ? QStringLiteral("done automatically")
                            : linkedText(h, linkedToday_.value(h.id.value_or(0))) + QStringLiteral(" · automatic");
        row.insert(QStringLiteral("detail"), detail);
        list.append(row);
    }
    return list;
}

int HabitsStore::doneToday() const
{
    int done = 0;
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
    map.insert(QStringLiteral("reminderText"),
               h->reminderMinutes ? QString::asprintf("%02d:%02d", int(*h->reminderMinutes / 60), int(*h->reminderMinutes % 60))
                                  : QString());
    map.insert(QStringLiteral("sourceText"),
               h->kind == Habit::Kind::Linked ? QStringLiteral("auto · ") + sourceText(*h) : QString());
    return map;
}

QString HabitsStore::statusName(DayCell::Status status)
{
    switch (status) {
    case DayCell::Status::Unscheduled: return QStringLiteral("unscheduled");
    case DayCell::Status::Done: return QStringLiteral("done");
    case DayCell::Status::Partial: return QStringLiteral("partial");
    case DayCell::Status::Missed: return QStringLiteral("missed");
    case DayCell::Status::Skipped: return QStringLiteral("skipped");
    case DayCell::Status::Future: return QStringLiteral("future");
    }
    return {};
}

QVariantList HabitsStore::heatmapList() const
{
    QVariantList list;
    list.reserve(int(heatmap_.size()));
    for (const DayCell& cell : heatmap_)
        list.append(QVariantMap{{QStringLiteral("day"), cell.day},
                                {QStringLiteral("status"), statusName(cell.status)},
                                {QStringLiteral("fraction"), cell.fraction}});
    return list;
}

QVariantList HabitsStore::subjectList(const QString& source) const
{
    QVariantList list;
    for (const DailySubject& subject : subjectsOf(source)) {
        // An archived one stays listed only for the habits that follow it.
        const bool followed = std::any_of(habits_.begin(), habits_.end(), [&](const Habit& h) {
            return h.source == source && h.sourceCategoryId == subject.id;
        });
        if (subject.archived && !followed)
            continue;
        list.append(QVariantMap{{QStringLiteral("value"), double(subject.id)},
                                {QStringLiteral("label"),
                                 subject.archived ? subject.name + QStringLiteral(" (archived)") : subject.name}});
    }
    return list;
}

QVariantList HabitsStore::sourceList() const
{
    // None, then what the tools offer, then what habits still follow that no
    // tool offers now (so the form can show it).
    QVariantList list{QVariantMap{{QStringLiteral("value"), Habit::rawSource({})},
                                  {QStringLiteral("label"), sourceLabel({})},
                                  {QStringLiteral("unit"), QString()},
                                  {QStringLiteral("ownGoal"), false},
                                  {QStringLiteral("goalNote"), QString()},
                                  {QStringLiteral("takesSubject"), false}}};
    QStringList listed;
    for (const DailyValue* value : values_.followable()) {
        listed << value->id;
        list.append(QVariantMap{{QStringLiteral("value"), value->id},
                                {QStringLiteral("label"), value->label},
                                {QStringLiteral("unit"), value->unit},
                                {QStringLiteral("ownGoal"), bool(value->goal)},
                                {QStringLiteral("goalNote"), value->goalSource.isEmpty()
                                                                 ? QString()
                                                                 : QStringLiteral("uses ") + value->goalSource},
                                {QStringLiteral("takesSubject"), bool(value->subjects)},
                                {QStringLiteral("subjects"), subjectList(value->id)}});
    }
    for (const Habit& h : habits_)
        if (!h.source.isEmpty() && !listed.contains(h.source)) {
            listed << h.source;
            list.append(QVariantMap{{QStringLiteral("value"), h.source},
                                    {QStringLiteral("label"), sourceLabel(h.source)},
                                    {QStringLiteral("unit"), QString()},
                                    {QStringLiteral("ownGoal"), false},
                                    {QStringLiteral("goalNote"), QString()},
                                    {QStringLiteral("takesSubject"), false}});
        }
    return list;
}

} // namespace vantrel
