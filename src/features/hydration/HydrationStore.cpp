#include "features/hydration/HydrationStore.h"

#include "feature/IdleService.h"
#include "features/hydration/HydrationRecords.h"
#include "platform/Defaults.h"
#include "platform/Notifier.h"
#include "platform/SystemLog.h"
#include "platform/DayClock.h"
#include "shared/DateTimeText.h"
#include "shared/DayKey.h"
#include "shared/NumberText.h"
#include "shared/Units.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QHash>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace vantrel {

namespace {

constexpr const char* kGoal = "hydration.goal";
constexpr const char* kGlass = "hydration.glass";
constexpr const char* kInterval = "hydration.interval";
constexpr const char* kQuietStart = "hydration.quietStart";
constexpr const char* kQuietEnd = "hydration.quietEnd";
constexpr const char* kOunces = "hydration.oz";
constexpr const char* kRemind = "hydration.remind";
constexpr int windowDays = 90;

int readInt(const Defaults& d, const char* key, int low, int high, int fallback)
{
    const auto v = d.intValue(QString::fromLatin1(key), low, high);
    return v ? static_cast<int>(*v) : fallback;
}

qint64 wholeSeconds(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to) / 1000; // truncates towards zero
}

} // namespace

HydrationStore::HydrationStore(Database& db, Defaults& defaults, Clock& clock, DayClock& day, Notifier& notifier,
                               IdleService& idle, QStringList setAsideFolders, QObject* parent)
    : QObject(parent), db_(db), defaults_(defaults), clock_(clock), notifier_(notifier), idle_(idle),
      writes_(db, clock, QStringLiteral("Hydration"), std::move(setAsideFolders)),
      goalML_(readInt(defaults, kGoal, 250, 20'000, 2500)),
      glassML_(readInt(defaults, kGlass, 1, hydration::maxDrinkML, 250)),
      reminderMinutes_(readInt(defaults, kInterval, 1, 24 * 60, 60)),
      quietStartHour_(readInt(defaults, kQuietStart, 0, 23, 8)), quietEndHour_(readInt(defaults, kQuietEnd, 1, 24, 22)),
      useOunces_(defaults.boolValue(QString::fromLatin1(kOunces)).value_or(false)),
      remindersOn_(defaults.boolValue(QString::fromLatin1(kRemind)).value_or(true)),
      weekRows_([](const Day& d) { return d.date; },
                {{"label", [](const Day& d) { return QVariant(d.label); }},
                 {"ml", [](const Day& d) { return QVariant(d.ml); }},
                 {"metGoal", [](const Day& d) { return QVariant(d.metGoal); }}}),
      entryRows_([](const Entry& e) { return e.id; },
                 {{"drinkId", [](const Entry& e) { return QVariant(double(e.id)); }},
                  {"ml", [](const Entry& e) { return QVariant(e.ml); }},
                  {"amount", [this](const Entry& e) { return QVariant(format(e.ml)); }},
                  {"time", [](const Entry& e) { return QVariant(DateTimeText::clockTime(e.at)); }}})
{
    writes_.addKind(QString::fromLatin1(waterRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the water")),
                    [](SQLite::Database& c, const QJsonObject& values) {
                        SQLite::Statement insert(c, "INSERT INTO hydrationLog (amountML, loggedAt) VALUES (?, ?)");
                        bindAll(insert, {values.value(QStringLiteral("ml")).toInteger(),
                                         recordTime(values.value(QStringLiteral("at")))});
                        insert.exec();
                    });
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &HydrationStore::refresh);
    refresh();
    connect(&day, &DayClock::dayChanged, this, &HydrationStore::startNewDay);
    QPointer<HydrationStore> self(this);
    scheduler_ = clock_.every(checkInterval, [self] {
        if (self)
            self->checkReminder();
    });
}

// --- settings ---------------------------------------------------------------

void HydrationStore::saveInt(const char* key, int value)
{
    defaults_.setValue(QString::fromLatin1(key), value);
}

void HydrationStore::setGoalML(int ml)
{
    if (std::exchange(goalML_, ml) == ml)
        return;
    saveInt(kGoal, ml);
    Q_EMIT goalMLChanged();
    refresh();
}

void HydrationStore::setGlassML(int ml)
{
    if (std::exchange(glassML_, ml) == ml)
        return;
    saveInt(kGlass, ml);
    Q_EMIT glassMLChanged();
}

void HydrationStore::setReminderMinutes(int minutes)
{
    if (std::exchange(reminderMinutes_, minutes) == minutes)
        return;
    saveInt(kInterval, minutes);
    Q_EMIT reminderMinutesChanged();
}

void HydrationStore::setQuietStartHour(int hour)
{
    if (std::exchange(quietStartHour_, hour) == hour)
        return;
    saveInt(kQuietStart, hour);
    Q_EMIT quietStartHourChanged();
    Q_EMIT totalsChanged(); // the pace depends on it
}

void HydrationStore::setQuietEndHour(int hour)
{
    if (std::exchange(quietEndHour_, hour) == hour)
        return;
    saveInt(kQuietEnd, hour);
    Q_EMIT quietEndHourChanged();
    Q_EMIT totalsChanged();
}

void HydrationStore::setUseOunces(bool on)
{
    if (std::exchange(useOunces_, on) == on)
        return;
    defaults_.setValue(QString::fromLatin1(kOunces), on);
    entryRows_.refreshRole("amount");
    Q_EMIT useOuncesChanged();
}

void HydrationStore::setRemindersOn(bool on)
{
    if (std::exchange(remindersOn_, on) == on)
        return;
    defaults_.setValue(QString::fromLatin1(kRemind), on);
    Q_EMIT remindersOnChanged();
}

// --- derived ----------------------------------------------------------------

void HydrationStore::refresh()
{
    const QDate today = clock_.now().toLocalTime().date();
    const QDateTime windowStart(today.addDays(-windowDays), QTime(0, 0), Qt::LocalTime);

    QHash<QString, qint64> totals;
    std::optional<QDateTime> last;
    std::vector<Entry> entries;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement perDay(c, "SELECT date(loggedAt, 'localtime') AS d, SUM(amountML) AS ml\n"
                                        "FROM hydrationLog WHERE loggedAt >= ? GROUP BY d");
            bindAll(perDay, {windowStart});
            while (perDay.executeStep())
                totals.insert(QString::fromStdString(perDay.getColumn(0).getString()), perDay.getColumn(1).getInt64());
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the totals")), error);
        totals.clear();
    }
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement newest(c, "SELECT MAX(loggedAt) AS newest FROM hydrationLog");
            if (newest.executeStep())
                last = Row(newest).optionalDateTime("newest");
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the last glass")), error);
        last.reset();
    }
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement drinks(c, "SELECT id, amountML, loggedAt FROM hydrationLog\n"
                                        "WHERE loggedAt >= ? AND loggedAt < ? ORDER BY loggedAt DESC, id DESC");
            bindAll(drinks, {QDateTime(today, QTime(0, 0), Qt::LocalTime),
                             QDateTime(today.addDays(1), QTime(0, 0), Qt::LocalTime)});
            while (drinks.executeStep()) {
                const Row row(drinks);
                entries.push_back({row.integer("id"), int(std::clamp<qint64>(row.integer("amountML"), INT_MIN, INT_MAX)),
                                   row.dateTime("loggedAt")});
            }
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read today's drinks")), error);
        entries.clear();
    }

    auto total = [&](const QDate& day) { return totals.value(dayKey(day), 0); };
    const QLocale locale;
    std::vector<Day> week;
    for (int i = 0; i < 7; ++i) {
        const QDate day = today.addDays(i - 6);
        const int ml = static_cast<int>(std::clamp<qint64>(total(day), 0, INT_MAX));
        week.push_back({day, locale.dayName(day.dayOfWeek(), QLocale::ShortFormat), ml, ml >= goalML_});
    }

    // An unfinished today neither extends nor breaks the streak.
    int streak = 0;
    for (QDate cursor = total(today) >= goalML_ ? today : today.addDays(-1);
         total(cursor) >= goalML_ && streak < windowDays; cursor = cursor.addDays(-1))
        ++streak;
    int best = 0, run = 0;
    for (int i = windowDays; i >= 0; --i) {
        run = total(today.addDays(-i)) >= goalML_ ? run + 1 : 0;
        best = std::max(best, run);
    }

    todayML_ = static_cast<int>(std::clamp<qint64>(total(today), 0, INT_MAX));
    lastLoggedAt_ = last;
    week_ = std::move(week);
    todayEntries_ = std::move(entries);
    weekRows_.setRows(QList<Day>(week_.cbegin(), week_.cend()));
    entryRows_.setRows(QList<Entry>(todayEntries_.cbegin(), todayEntries_.cend()));
    streak_ = streak;
    bestStreak_ = std::max(best, streak);
    Q_EMIT totalsChanged();
}

std::optional<QMap<QDate, qint64>> HydrationStore::millilitresPerDay(QDate first, QDate last)
{
    return readPerLocalDay(db_,
                           "SELECT date(loggedAt, 'localtime') AS d, SUM(amountML) FROM hydrationLog\n"
                           "WHERE loggedAt >= ? AND loggedAt < ? GROUP BY d",
                           first, last);
}

QString HydrationStore::removedText() const
{
    if (!removed_)
        return {};
    //: A drink taken out of today's list, with a button to put it back; %1 is the amount ("250 ml"), %2 the time it was drunk ("9:14 AM")
    return tr("Removed %1 from %2").arg(format(removed_->ml), DateTimeText::clockTime(removed_->at));
}

QString HydrationStore::unit() const
{
    if (useOunces_)
        //: Unit abbreviation for fluid ounces, shown in the amount field and on the chart
        return tr("oz");
    //: Unit abbreviation for millilitres, shown in the amount field and on the chart
    return tr("ml");
}

int HydrationStore::largeDrinkML() const
{
    // A round number in the unit shown.
    return useOunces_ ? int(std::lround(16 * units::millilitresPerFluidOunce)) : 500;
}

double HydrationStore::pace() const
{
    const QTime now = clock_.now().toLocalTime().time();
    const double x = (now.hour() + now.minute() / 60.0 - quietStartHour_) / std::max(quietEndHour_ - quietStartHour_, 1);
    return std::clamp(x, 0.0, 1.0);
}

double HydrationStore::progress() const
{
    return std::min(static_cast<double>(todayML_) / std::max(goalML_, 1), 1.5);
}

QString HydrationStore::percentText() const
{
    //: Share of the day's water goal reached, such as "56%"; %1 is a whole number
    return tr("%1%").arg(QLocale().toString(static_cast<int>(progress() * 100)));
}

bool HydrationStore::behindPace() const
{
    return todayML_ < static_cast<int>(pace() * goalML_);
}

bool HydrationStore::inQuietHours() const
{
    const int h = clock_.now().toLocalTime().time().hour();
    return h < quietStartHour_ || h >= quietEndHour_;
}

QString HydrationStore::format(qint64 ml) const
{
    const QLocale locale;
    if (useOunces_)
        //: An amount of water in fluid ounces, such as "8 oz"
        return tr("%1 oz").arg(locale.toString(units::millilitresToOunces(double(ml)), 'f', 0));
    if (ml < 1000)
        //: An amount of water in millilitres, such as "250 ml"
        return tr("%1 ml").arg(locale.toString(ml));
    //: An amount of water in litres, such as "2.5 L"
    return tr("%1 L").arg(locale.toString(double(ml) / 1000.0, 'f', 1));
}

double HydrationStore::inUnit(qint64 ml) const
{
    return useOunces_ ? units::millilitresToOunces(double(ml)) : double(ml);
}

QString HydrationStore::amountOfGoal(qint64 ml, qint64 goalML) const
{
    // As format() writes it, the unit spelt out.
    enum class Unit { Ounces, Millilitres, Litres };
    struct Spoken {
        qint64 ml;
        QString figure;
        Unit unit;
    };
    const QLocale locale;
    const auto spoken = [&](qint64 amount) -> Spoken {
        if (useOunces_)
            return {amount, locale.toString(units::millilitresToOunces(double(amount)), 'f', 0), Unit::Ounces};
        if (amount < 1000)
            return {amount, locale.toString(amount), Unit::Millilitres};
        return {amount, locale.toString(double(amount) / 1000.0, 'f', 1), Unit::Litres};
    };
    const Spoken drunk = spoken(ml);
    const Spoken goal = spoken(goalML);
    // Nothing yet needs no unit of its own.
    if (ml == 0 || drunk.unit == goal.unit) {
        switch (goal.unit) {
        case Unit::Ounces:
            //: Water drunk against the goal, read by a screen reader: "8 of 85 ounces"
            return tr("%1 of %2 ounces").arg(drunk.figure, goal.figure);
        case Unit::Millilitres:
            //: Water drunk against the goal, read by a screen reader: "250 of 750 millilitres"
            return tr("%1 of %2 millilitres").arg(drunk.figure, goal.figure);
        case Unit::Litres:
            //: Water drunk against the goal, read by a screen reader: "1.2 of 2.5 litres"
            return tr("%1 of %2 litres").arg(drunk.figure, goal.figure);
        }
    }
    const auto phrase = [&](const Spoken& amount) {
        //: An amount of water read by a screen reader, such as "2.5 litres"
        return amount.unit == Unit::Litres ? tr("%1 litres").arg(amount.figure)
                                           //: An amount of water read by a screen reader, such as "250 millilitres"
                                           : tr("%n millilitre(s)", nullptr, int(amount.ml));
    };
    //: Water drunk against the goal, each with its unit, read by a screen reader: "250 millilitres of 2.5 litres"
    return tr("%1 of %2", "amount of goal").arg(phrase(drunk), phrase(goal));
}

HydrationStore::Typed HydrationStore::typedAmount(const QString& text) const
{
    QString s = text.toLower();
    s.remove(u' ');
    if (s.isEmpty())
        return {};
    enum class Unit { Shown, Millilitres, Litres, Ounces } unit = Unit::Shown;
    QLatin1String unitWord = useOunces_ ? QLatin1String("oz") : QLatin1String("ml");
    for (const auto& [suffix, which, word] : {std::tuple{QLatin1String("floz"), Unit::Ounces, QLatin1String("oz")},
                                              std::tuple{QLatin1String("oz"), Unit::Ounces, QLatin1String("oz")},
                                              std::tuple{QLatin1String("ml"), Unit::Millilitres, QLatin1String("ml")},
                                              std::tuple{QLatin1String("l"), Unit::Litres, QLatin1String("l")}}) {
        if (s.endsWith(suffix)) {
            s.chop(suffix.size());
            unit = which;
            unitWord = word;
            break;
        }
    }
    const auto number = NumberText::parseDecimal(s);
    if ((!number || !std::isfinite(*number)) && useOunces_)
        //: Hint at the amount field while ounces are shown; the field reads ml, l and oz after the number, a bare number in ounces
        return {0, tr("Type an amount such as 8, 8 oz, 250 ml or 0.5 l")};
    if (!number || !std::isfinite(*number))
        //: Hint at the amount field while millilitres are shown; the field reads ml, l and oz after the number, a bare number in millilitres
        return {0, tr("Type an amount such as 250, 250 ml, 0.5 l or 8 oz")};
    if (*number <= 0)
        return {0, tr("The amount must be above zero")};
    if (unit == Unit::Shown)
        unit = useOunces_ ? Unit::Ounces : Unit::Millilitres;
    // Ounces come to the nearest millilitre; millilitres and litres are
    // taken as typed, a fraction of a millilitre dropped.
    const double ml = unit == Unit::Ounces ? std::round(*number * units::millilitresPerFluidOunce)
                      : unit == Unit::Litres ? std::trunc(*number * 1000)
                                             : std::trunc(*number);
    if (ml < 1)
        return {0, tr("One drink is at least 1 ml")};
    // The amount as typed: rounded into the unit shown, 5001 ml could read
    // as the 5000 it is compared with.
    if (ml > hydration::maxDrinkML)
        //: %1 is the largest drink ("5000 ml" or "169 oz"), %2 the number typed, %3 its unit as typed ("ml", "l", "oz")
        return {0, tr("One drink is at most %1 (5 L), not %2 %3")
                       .arg(useOunces_ ? format(hydration::maxDrinkML) : tr("%1 ml").arg(hydration::maxDrinkML), s, unitWord)};
    return {qint64(ml), {}};
}

int HydrationStore::parseCustomAmount(const QString& text) const
{
    const Typed typed = typedAmount(text);
    return typed.problem.isEmpty() ? int(typed.ml) : 0;
}

QString HydrationStore::amountProblem(const QString& typed) const
{
    return typedAmount(typed).problem;
}

// --- logging ----------------------------------------------------------------

void HydrationStore::setReminderDue(bool due)
{
    if (std::exchange(reminderDue_, due) != due)
        Q_EMIT reminderDueChanged();
}

void HydrationStore::setCanUndo(bool on)
{
    if (std::exchange(canUndo_, on) != on)
        Q_EMIT canUndoChanged();
}

bool HydrationStore::log(int ml)
{
    if (hydration::amountProblem(ml)) {
        SystemLog::write(QStringLiteral("Hydration: not logged: %1 ml is not from 1 to %2 ml").arg(ml).arg(hydration::maxDrinkML));
        return false;
    }
    lastInsertedId_.reset();
    undoTimer_.reset();
    setReminderDue(false);
    // Undo is offered only for a glass that is in the table; one kept for
    // a later try has nothing to take back yet.
    if (writes_.record(QString::fromLatin1(waterRecord),
                       {{QStringLiteral("ml"), ml}, {QStringLiteral("at"), recordTime(clock_.now())}})) {
        lastInsertedId_ = static_cast<qint64>(db_.queue().getLastInsertRowid());
        setCanUndo(true);
        QPointer<HydrationStore> self(this);
        undoTimer_ = clock_.after(undoWindow, [self] {
            if (self)
                self->setCanUndo(false);
        });
    } else {
        setCanUndo(false);
    }
    refresh();
    return lastInsertedId_.has_value();
}

CommandReply HydrationStore::logForCommand(int ml)
{
    const int amount = ml == 0 ? glassML_ : ml;
    if (const auto problem = hydration::amountProblem(amount))
        return CommandReply::refused(CommandReply::Error::InvalidArgument, *problem);
    return loggedReply(amount);
}

CommandReply HydrationStore::logTypedForCommand(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return loggedReply(glassML_);
    const Typed amount = typedAmount(typed);
    if (!amount.problem.isEmpty())
        return CommandReply::refused(CommandReply::Error::InvalidArgument, amount.problem);
    return loggedReply(int(amount.ml));
}

CommandReply HydrationStore::loggedReply(int ml)
{
    if (!log(ml))
        return CommandReply::refused(CommandReply::Error::Failed,
                                     //: %1 says why the database refused it
                                     tr("The water could not be saved yet (%1); Vantrel keeps it and tries again")
                                         .arg(writes_.lastReason()));
    // The numbers for programs, the texts in the unit the person chose.
    return CommandReply::done(QVariantMap{{QStringLiteral("loggedMl"), ml},
                                          {QStringLiteral("todayMl"), todayML_},
                                          {QStringLiteral("goalMl"), goalML_},
                                          {QStringLiteral("logged"), format(ml)},
                                          {QStringLiteral("today"), format(todayML_)},
                                          {QStringLiteral("goal"), format(goalML_)}});
}

void HydrationStore::undoLast()
{
    if (!canUndo_)
        return;
    // Exactly the row the last log inserted: after a failed insert there is
    // nothing of the user's to take back.
    if (const auto id = std::exchange(lastInsertedId_, std::nullopt)) {
        writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "take back the water")), [&](SQLite::Database& c) {
            SQLite::Statement remove(c, "DELETE FROM hydrationLog WHERE id = ?");
            bindAll(remove, {*id});
            remove.exec();
        });
    }
    setCanUndo(false);
    refresh();
}

bool HydrationStore::removeEntry(qint64 id)
{
    const auto it = std::find_if(todayEntries_.cbegin(), todayEntries_.cend(), [id](const Entry& e) { return e.id == id; });
    if (it == todayEntries_.cend())
        return false;
    const Entry entry = *it;
    const bool removed = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "remove the drink")), [&](SQLite::Database& c) {
        SQLite::Statement remove(c, "DELETE FROM hydrationLog WHERE id = ?");
        bindAll(remove, {entry.id});
        remove.exec();
    });
    if (removed) {
        if (lastInsertedId_ == entry.id) {
            // Nothing left for the undo button to take back.
            lastInsertedId_.reset();
            setCanUndo(false);
        }
        removed_ = entry;
        QPointer<HydrationStore> self(this);
        restoreTimer_ = clock_.after(restoreWindow, [self] {
            if (self && self->removed_) {
                self->removed_.reset();
                Q_EMIT self->removedChanged();
            }
        });
        Q_EMIT removedChanged();
    }
    refresh();
    return removed;
}

void HydrationStore::restoreRemoved()
{
    const auto entry = std::exchange(removed_, std::nullopt);
    if (!entry)
        return;
    restoreTimer_.reset();
    Q_EMIT removedChanged();
    // Kept and retried like any drink when it cannot be written now.
    writes_.record(QString::fromLatin1(waterRecord),
                   {{QStringLiteral("ml"), entry->ml}, {QStringLiteral("at"), recordTime(entry->at)}});
    refresh();
}

void HydrationStore::startNewDay()
{
    // A reminder left unanswered yesterday must not hold back today's.
    setReminderDue(false);
    refresh();
}

void HydrationStore::snooze(int minutes)
{
    snoozedUntil_ = clock_.now().addSecs(qint64(minutes) * 60);
    setReminderDue(false);
}

// --- reminders ----------------------------------------------------------------

void HydrationStore::checkReminder()
{
    const QDateTime now = clock_.now();
    auto stop = [](const QString& line) { SystemLog::write(QStringLiteral("Hydration: ") + line); };
    if (!remindersOn_)
        return stop(QStringLiteral("reminders off"));
    if (inQuietHours())
        return stop(QStringLiteral("quiet hours"));
    if (reminderDue_)
        return stop(QStringLiteral("reminder already due"));
    if (snoozedUntil_ && now < *snoozedUntil_)
        return stop(QStringLiteral("snoozed"));
    const double idle = idle_.secondsSinceLastInput();
    if (idle >= 300)
        return stop(QStringLiteral("idle %1s").arg(static_cast<qint64>(idle)));
    if (focusRunning_)
        return stop(QStringLiteral("focus running"));

    // "The distant past" when nothing was logged or reminded yet.
    const qint64 distant = std::numeric_limits<qint32>::max();
    const qint64 interval = qint64(reminderMinutes_) * 60;
    const qint64 sinceLog = lastLoggedAt_ ? wholeSeconds(*lastLoggedAt_, now) : distant;
    const qint64 sinceReminder = lastReminderAt_ ? wholeSeconds(*lastReminderAt_, now) : distant;
    if (sinceLog < interval || sinceReminder < interval)
        return stop(QStringLiteral("waiting, sinceLog=%1s sinceReminder=%2s").arg(sinceLog).arg(sinceReminder));

    stop(QStringLiteral("firing reminder"));
    const int expected = static_cast<int>(pace() * goalML_);
    if (todayML_ < expected)
        //: Water reminder while less was drunk than by now the day's goal asks for
        return fireReminder(tr("You're behind pace today. Time for a glass."));
    //: Water reminder
    fireReminder(tr("Time for a glass of water."));
}

NotificationCategory HydrationStore::reminderButtons(const QString& glass)
{
    //: Button on the water reminder: adds one glass of the size set in the tab
    QString log = tr("Log a glass");
    if (!glass.isEmpty())
        //: Button on the water reminder; %1 is the glass size ("250 ml")
        log = tr("Log a glass (%1)").arg(glass);
    //: Button on the water reminder; %1 is a number of minutes, "min" their short unit
    const QString snooze = tr("Snooze %1 min").arg(snoozeMinutes);
    return {QString::fromLatin1(notificationCategory),
            {{QString::fromLatin1(logAction), log}, {QString::fromLatin1(snoozeAction), snooze}}};
}

void HydrationStore::fireReminder(const QString& body)
{
    // The button names the glass it logs, in the unit shown now.
    notifier_.addCategories({reminderButtons(format(glassML_))});
    lastReminderAt_ = clock_.now();
    setReminderDue(true);
    SystemLog::write(QStringLiteral("Hydration: notification auth status = %1 (2 = authorized, 1 = denied, 0 = not asked)")
                         .arg(notifier_.authorizationStatus()));
    NotificationRequest request;
    request.identifier = QStringLiteral("hydration"); // a newer reminder replaces the older one
    //: Title of the water reminder notification, the tool's name
    request.title = tr("Hydration");
    request.body = body;
    request.category = QString::fromLatin1(notificationCategory);
    request.sound = true;
    notifier_.post(request, [](bool delivered, const QString& error) {
        SystemLog::write(delivered ? QStringLiteral("Hydration: notification delivered to the system")
                                   : QStringLiteral("Hydration: notification failed: ") + error);
    });
}

void HydrationStore::breakStarted()
{
    if (remindersOn() && !inQuietHours())
        //: Water reminder sent when a timer's break starts
        fireReminder(tr("Break time. Drink something."));
}

void HydrationStore::answer(const QString& actionId)
{
    if (actionId == QLatin1String(logAction))
        log(glassML());
    else if (actionId == QLatin1String(snoozeAction))
        snooze(snoozeMinutes);
}

} // namespace vantrel
