#include "features/calories/CaloriesStore.h"

#include "platform/Clock.h"
#include "platform/DayClock.h"
#include "shared/DayKey.h"
#include "shared/NumberText.h"
#include "shared/DateTimeText.h"
#include "shared/Units.h"
#include "storage/Database.h"
#include "storage/PerLocalDay.h"
#include "storage/SqlValue.h"

#include <QHash>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantrel {

namespace {

QString trimmedName(const QString& name)
{
    const QString t = name.trimmed();
    return t.isEmpty() ? QStringLiteral("Meal") : t;
}

bool validKcal(qint64 kcal)
{
    return kcal >= 1 && kcal <= CaloriesStore::maxMealKcal;
}

// Every statement of a write runs through here so one failing rolls all back.
void exec(SQLite::Database& c, const char* sql, std::initializer_list<SqlValue> values = {})
{
    SQLite::Statement statement(c, sql);
    bindAll(statement, values);
    statement.exec();
}

// "2025-03-09" → its Julian day.
std::optional<qint64> julianDayOfKey(const char* key)
{
    int y = 0, m = 0, d = 0;
    if (!key || std::sscanf(key, "%4d-%2d-%2d", &y, &m, &d) != 3)
        return std::nullopt;
    const QDate date(y, m, d);
    return date.isValid() ? std::optional(date.toJulianDay()) : std::nullopt;
}

// The local calendar day of instants (seconds since the epoch) met in time
// order. The zone's offset changes only at its transitions, found once for
// the whole span, so no instant needs a look-up of its own.
class LocalDays {
public:
    LocalDays(const QDateTime& from, const QDateTime& to)
    {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        offsets_.push_back({std::numeric_limits<qint64>::min(), zone.offsetFromUtc(from)});
        for (const QTimeZone::OffsetData& t : zone.transitions(from, to))
            offsets_.push_back({t.atUtc.toSecsSinceEpoch(), t.offsetFromUtc});
    }
    qint64 julianDay(qint64 secs)
    {
        while (current_ + 1 < offsets_.size() && offsets_[current_ + 1].first <= secs)
            ++current_;
        const qint64 local = secs + offsets_[current_].second;
        const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        return days + epochJulianDay;
    }

private:
    static constexpr qint64 epochJulianDay = 2440588; // 1970-01-01
    std::vector<std::pair<qint64, int>> offsets_; // from when, seconds east of UTC
    std::size_t current_ = 0;
};

} // namespace

CaloriesStore::CaloriesStore(Database& db, Clock& clock, DayClock& day, QStringList setAsideFolders,
                             QObject* parent)
    : QObject(parent), db_(db), clock_(clock),
      writes_(db, clock, QStringLiteral("Calories"), std::move(setAsideFolders)), today_(today()),
      selectedDay_(today_)
{
    writes_.addKind(QString::fromLatin1(mealRecord), QStringLiteral("save the meal"),
                    [](SQLite::Database& c, const QJsonObject& values) {
                        Meal meal{std::nullopt, values.value(QStringLiteral("name")).toString(),
                                  values.value(QStringLiteral("kcal")).toInteger(),
                                  recordTime(values.value(QStringLiteral("at")))};
                        meal.insert(c);
                    });
    writes_.addKind(QString::fromLatin1(weightRecord), QStringLiteral("save the weigh-in"),
                    [](SQLite::Database& c, const QJsonObject& values) {
                        const double kg = values.value(QStringLiteral("kg")).toDouble();
                        exec(c, "INSERT INTO weightLog (kg, loggedAt) VALUES (?, ?)",
                             {kg, recordTime(values.value(QStringLiteral("at")))});
                        exec(c, "UPDATE calorieProfile SET weightKg = ? WHERE id = 1", {kg});
                    });
    writes_.restore();
    connect(&writes_, &StoreWrites::recordsLanded, this, &CaloriesStore::refresh);
    refresh();
    connect(&day, &DayClock::dayChanged, this, &CaloriesStore::refresh);
}

QDateTime CaloriesStore::now() const
{
    return clock_.now();
}

QDate CaloriesStore::today() const
{
    return clock_.now().toLocalTime().date();
}

bool CaloriesStore::goalReached() const
{
    if (!profile_)
        return false;
    const Profile& p = *profile_;
    return (p.paceKgPerWeek < 0 && p.weightKg <= p.goalKg) || (p.paceKgPerWeek > 0 && p.weightKg >= p.goalKg);
}

// --- refresh ------------------------------------------------------------------

void CaloriesStore::refresh()
{
    std::optional<Profile> profile;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT * FROM calorieProfile WHERE id = 1");
            if (read.executeStep())
                profile = Profile::fromRow(read);
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the profile"), error);
        profile.reset();
    }
    profile_ = profile;

    // The day being looked at follows a new day when it was today, so that
    // meals added after midnight land on the new day; an older day stays.
    const QDate today = this->today();
    if (today != today_ && selectedDay_ == today_)
        selectedDay_ = today;
    today_ = today;
    if (selectedDay_ > today)
        selectedDay_ = today;
    const QDateTime dayStart = selectedDay_.startOfDay(Qt::LocalTime);
    const QDateTime next = selectedDay_.addDays(1).startOfDay(Qt::LocalTime);

    dayMeals_.clear();
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT * FROM meal WHERE loggedAt >= ? AND loggedAt < ? ORDER BY loggedAt DESC");
            bindAll(read, {dayStart, next});
            while (read.executeStep())
                dayMeals_.push_back(Meal::fromRow(read));
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the day's meals"), error);
        dayMeals_.clear();
    }
    dayKcal_ = 0;
    for (const Meal& m : dayMeals_)
        dayKcal_ += m.kcal;

    // Grouped by exact name in SQL, then by name in any case here: SQLite's
    // lower() folds only ASCII, so "Çorba" and "çorba" would stay apart.
    // Each exact name brings its newest meal (the bare columns of MAX).
    struct Group {
        Chip chip;
        QString newest;
        qint64 newestId = 0;
        qint64 count = 0;
        bool newerThan(const Group& other) const
        {
            return newest != other.newest ? newest > other.newest : newestId > other.newestId;
        }
    };
    QHash<QString, Group> groups;
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT name, kcal, MAX(loggedAt) AS newest, id, COUNT(*) AS n\n"
                                      "FROM meal GROUP BY name");
            while (read.executeStep()) {
                const QString name = QString::fromStdString(read.getColumn(0).getString());
                const QString key = name.toCaseFolded();
                if (key == QLatin1String("meal"))
                    continue;
                Group found{{name, read.getColumn(1).getInt64()},
                            QString::fromStdString(read.getColumn(2).getString()),
                            read.getColumn(3).getInt64(),
                            read.getColumn(4).getInt64()};
                auto it = groups.find(key);
                if (it == groups.end()) {
                    groups.insert(key, found);
                    continue;
                }
                found.count += it->count;
                if (!found.newerThan(*it)) {
                    it->count = found.count;
                    continue;
                }
                *it = found;
            }
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the meals"), error);
        groups.clear();
    }
    std::vector<Group> ranked(groups.cbegin(), groups.cend());
    std::sort(ranked.begin(), ranked.end(), [](const Group& a, const Group& b) {
        return a.count != b.count ? a.count > b.count : a.newerThan(b);
    });
    chips_.clear();
    for (std::size_t i = 0; i < ranked.size() && i < 6; ++i)
        chips_.push_back(ranked[i].chip);

    weights_.clear();
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT id, kg, loggedAt FROM weightLog ORDER BY loggedAt ASC, id ASC");
            while (read.executeStep())
                weights_.push_back(WeightPoint::fromRow(read));
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the weigh-ins"), error);
        weights_.clear();
    }
    lastWeightId_ = weights_.empty() ? std::nullopt : std::optional(weights_.back().id);

    if (!profile_) {
        week_.clear();
        Q_EMIT changed();
        return;
    }
    const qint64 currentBudget = profile_->budget();
    const qint64 todayJd = today.toJulianDay();
    QHash<qint64, qint64> budgets; // by Julian day
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT day, budget FROM calorieBudget");
            while (read.executeStep())
                if (const auto jd = julianDayOfKey(read.getColumn(0).getText()))
                    budgets.insert(*jd, read.getColumn(1).getInt64());
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the budgets"), error);
        budgets.clear();
    }
    // Today's snapshot follows the profile; written only when it changes,
    // so that looking at the tab does not write to the disk.
    if (budgets.value(todayJd, -1) != currentBudget) {
        if (writes_.attempt(QStringLiteral("save today's budget"), [&](SQLite::Database& c) {
                exec(c, "INSERT INTO calorieBudget (day, budget) VALUES (?, ?) "
                        "ON CONFLICT(day) DO UPDATE SET budget = excluded.budget",
                     {dayKey(today), currentBudget});
            }))
            budgets.insert(todayJd, currentBudget);
    }

    // Meals in time order, summed per local day as they come. Asking SQLite
    // for each meal's local date and grouping by it costs a time-zone lookup
    // and a sort of every meal ever logged.
    QHash<qint64, qint64> totals; // by Julian day
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT unixepoch(loggedAt), kcal FROM meal WHERE loggedAt >= ? ORDER BY loggedAt");
            bindAll(read, {profile_->startedAt});
            LocalDays local(profile_->startedAt, clock_.now().addDays(1));
            std::optional<qint64> day;
            qint64 sum = 0;
            while (read.executeStep()) {
                const qint64 jd = local.julianDay(read.getColumn(0).getInt64());
                if (jd != day) {
                    if (day)
                        totals[*day] += sum;
                    day = jd;
                    sum = 0;
                }
                sum += read.getColumn(1).getInt64();
            }
            if (day)
                totals[*day] += sum;
        });
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral("read the totals"), error);
        totals.clear();
    }
    auto budgetOf = [&](qint64 jd) { return budgets.value(jd, currentBudget); };
    auto complete = [&](qint64 jd, qint64 kcal) { return double(budgetOf(jd)) * completeShare <= double(kcal); };

    const QLocale locale;
    week_.clear();
    for (int i = 0; i < 7; ++i) {
        const QDate date = today.addDays(i - 6);
        DayBar bar{i, locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)};
        if (const auto it = totals.constFind(date.toJulianDay()); it != totals.cend()) {
            bar.kcal = *it;
            bar.logged = true;
            bar.complete = complete(it.key(), *it);
        }
        week_.push_back(bar);
    }

    std::vector<std::pair<qint64, qint64>> completeDays; // Julian day, budget − kcal
    loggedDays_ = 0;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        if (it.key() == todayJd)
            continue; // an unfinished day says nothing yet
        ++loggedDays_;
        if (complete(it.key(), it.value()))
            completeDays.emplace_back(it.key(), budgetOf(it.key()) - it.value());
    }
    incompleteDays_ = loggedDays_ - int(completeDays.size());
    weekDeficit_ = 0;
    allTimeDeficit_ = 0;
    for (const auto& [jd, deficit] : completeDays) {
        allTimeDeficit_ += deficit;
        if (jd >= todayJd - 6 && jd < todayJd)
            weekDeficit_ += deficit;
    }
    std::sort(completeDays.begin(), completeDays.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t n = std::min<std::size_t>(14, completeDays.size());
    qint64 recent = 0;
    for (std::size_t i = 0; i < n; ++i)
        recent += completeDays[i].second;
    avgDailyDeficit_ = n == 0 ? 0 : recent / qint64(n); // truncates toward zero

    projectedGoalDate_.reset();
    const double toGo = profile_->weightKg - profile_->goalKg;
    const double avg = double(avgDailyDeficit_);
    std::optional<double> days;
    if (avg >= 1 && toGo > 0)
        days = toGo * units::kcalPerKilogram / avg;
    else if (avg <= -1 && toGo < 0)
        days = -toGo * units::kcalPerKilogram / -avg;
    if (days && *days < projectionLimitDays)
        projectedGoalDate_ = today.addDays(qint64(*days));

    Q_EMIT changed();
}

// --- navigation ---------------------------------------------------------------

void CaloriesStore::shiftDay(int days)
{
    const QDate candidate = selectedDay_.addDays(days);
    if (candidate > today())
        return;
    selectedDay_ = candidate;
    refresh();
}

void CaloriesStore::showToday()
{
    selectedDay_ = today();
    refresh();
}

QString CaloriesStore::dayLabel() const
{
    if (selectedDay_ == today_)
        return QStringLiteral("Today");
    if (selectedDay_ == today_.addDays(-1))
        return QStringLiteral("Yesterday");
    return QLocale().toString(selectedDay_, QStringLiteral("ddd d MMM"));
}

// --- meals ------------------------------------------------------------------

QDateTime CaloriesStore::timestampOnSelectedDay() const
{
    const QDateTime now = clock_.now();
    const QDateTime local = now.toLocalTime();
    if (local.date() == selectedDay_)
        return now;
    const QTime time = local.time().isValid() ? QTime(local.time().hour(), local.time().minute(), local.time().second())
                                              : QTime(12, 0);
    // In an hour the clocks skip, the first valid time after it.
    QDateTime at;
    for (int minutes = 0; minutes <= 180; ++minutes) {
        const QTime wanted = time.addSecs(minutes * 60);
        at = QDateTime(selectedDay_, wanted, Qt::LocalTime);
        if (at.isValid() && at.time() == wanted && at.date() == selectedDay_)
            break;
        at = {};
    }
    if (!at.isValid())
        at = selectedDay_.startOfDay(Qt::LocalTime).addSecs(12 * 3600);
    return at.toUTC();
}

bool CaloriesStore::logMeal(const QString& name, qint64 kcal)
{
    if (!validKcal(kcal))
        return false;
    const bool written = writes_.record(QString::fromLatin1(mealRecord),
                                        {{QStringLiteral("name"), trimmedName(name)},
                                         {QStringLiteral("kcal"), kcal},
                                         {QStringLiteral("at"), recordTime(timestampOnSelectedDay())}});
    refresh();
    return written;
}

std::optional<CaloriesStore::Meal> CaloriesStore::dayMeal(qint64 id) const
{
    for (const Meal& m : dayMeals_)
        if (m.id == id)
            return m;
    return std::nullopt;
}

bool CaloriesStore::update(const Meal& meal, const QString& name, qint64 kcal)
{
    if (!validKcal(kcal) || !meal.id)
        return false;
    Meal changed = meal;
    changed.name = trimmedName(name);
    changed.kcal = kcal;
    const bool saved =
        writes_.attempt(QStringLiteral("change the meal"), [&](SQLite::Database& c) { changed.update(c); });
    refresh();
    return saved;
}

bool CaloriesStore::updateMeal(double id, const QString& name, qint64 kcal)
{
    const auto meal = dayMeal(qint64(id));
    return meal && update(*meal, name, kcal);
}

void CaloriesStore::remove(const Meal& meal)
{
    if (!meal.id)
        return;
    writes_.attempt(QStringLiteral("delete the meal"),
                    [&](SQLite::Database& c) { exec(c, "DELETE FROM meal WHERE id = ?", {*meal.id}); });
    refresh();
}

void CaloriesStore::deleteMeal(double id)
{
    if (const auto meal = dayMeal(qint64(id)))
        remove(*meal);
}

// --- profile and weigh-ins ------------------------------------------------------

bool CaloriesStore::saveProfile(Profile profile)
{
    profile.id = 1;
    const std::optional<Profile> previous = profile_;
    // Rolled back as a whole on failure: neither the profile nor a weigh-in.
    const bool saved = writes_.attempt(QStringLiteral("save the profile"), [&](SQLite::Database& c) {
        profile.save(c);
        if (!previous || std::abs(profile.weightKg - previous->weightKg) > 0.01)
            exec(c, "INSERT INTO weightLog (kg, loggedAt) VALUES (?, ?)", {profile.weightKg, clock_.now()});
    });
    refresh();
    return saved;
}

void CaloriesStore::logWeight(double kg)
{
    if (!(kg >= minWeightKg && kg <= maxWeightKg))
        return;
    writes_.record(QString::fromLatin1(weightRecord),
                   {{QStringLiteral("kg"), kg}, {QStringLiteral("at"), recordTime(clock_.now())}});
    refresh();
}

void CaloriesStore::deleteLastWeight()
{
    // Exactly the weigh-in the person saw as the last one: if its removal
    // went through but the list was not read again, nothing older goes.
    const auto id = std::exchange(lastWeightId_, std::nullopt);
    if (!id)
        return;
    writes_.attempt(QStringLiteral("delete the weigh-in"), [&](SQLite::Database& c) {
        exec(c, "DELETE FROM weightLog WHERE id = ?", {*id});
        SQLite::Statement newest(c, "SELECT kg FROM weightLog ORDER BY loggedAt DESC, id DESC LIMIT 1");
        if (newest.executeStep()) {
            const double kg = newest.getColumn(0).getDouble();
            newest.reset();
            exec(c, "UPDATE calorieProfile SET weightKg = ? WHERE id = 1", {kg});
        }
    });
    refresh();
}

void CaloriesStore::resetAll()
{
    // Meals and weigh-ins still waiting go with the rest.
    if (writes_.attempt(QStringLiteral("delete the calorie data"), [&](SQLite::Database& c) {
            for (const char* sql : {"DELETE FROM meal", "DELETE FROM weightLog", "DELETE FROM calorieBudget",
                                    "DELETE FROM calorieProfile"})
                exec(c, sql);
        }))
        writes_.discardPending();
    selectedDay_ = today();
    refresh();
}

// --- for other tools --------------------------------------------------------------

std::optional<QMap<QDate, qint64>> CaloriesStore::underBudgetDays(QDate first, QDate last) const
{
    QMap<QDate, qint64> days;
    if (!profile_ || !first.isValid() || !last.isValid() || first > last)
        return days;
    const QDateTime from = std::max(first.startOfDay(Qt::LocalTime), profile_->startedAt);
    const QDateTime to = last.addDays(1).startOfDay(Qt::LocalTime);
    const qint64 currentBudget = profile_->budget();
    try {
        db_.read([&](SQLite::Database& c) {
            SQLite::Statement read(c, "SELECT t.d, t.k, b.budget FROM (\n"
                                      "    SELECT date(loggedAt, 'localtime') AS d, SUM(kcal) AS k FROM meal\n"
                                      "    WHERE loggedAt >= ? AND loggedAt < ? GROUP BY d\n"
                                      ") AS t LEFT JOIN calorieBudget AS b ON b.day = t.d");
            bindAll(read, {from, to});
            while (read.executeStep()) {
                const QDate day = QDate::fromString(QString::fromStdString(read.getColumn(0).getString()), Qt::ISODate);
                const qint64 budget = read.getColumn(2).isNull() ? currentBudget : read.getColumn(2).getInt64();
                if (day.isValid())
                    days.insert(day, read.getColumn(1).getInt64() <= budget ? 1 : 0);
            }
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return days;
}

std::optional<QMap<QDate, qint64>> CaloriesStore::kcalPerDay(QDate first, QDate last) const
{
    return readPerLocalDay(db_,
                           "SELECT date(loggedAt, 'localtime') AS d, SUM(kcal) FROM meal\n"
                           "WHERE loggedAt >= ? AND loggedAt < ? GROUP BY d",
                           first, last);
}

// --- for the views ------------------------------------------------------------------

QVariantMap CaloriesStore::profileMap() const
{
    if (!profile_)
        return {};
    const Profile& p = *profile_;
    return {{QStringLiteral("sex"), p.sex},
            {QStringLiteral("age"), p.age},
            {QStringLiteral("heightCm"), p.heightCm},
            {QStringLiteral("weightKg"), p.weightKg},
            {QStringLiteral("goalKg"), p.goalKg},
            {QStringLiteral("activity"), p.activity},
            {QStringLiteral("paceKgPerWeek"), p.paceKgPerWeek},
            {QStringLiteral("useImperial"), p.useImperial},
            {QStringLiteral("maintenance"), double(p.maintenance())},
            {QStringLiteral("budget"), double(p.budget())}};
}

QVariantList CaloriesStore::dayMealsList() const
{
    QVariantList list;
    for (const Meal& m : dayMeals_)
        list.append(QVariantMap{{QStringLiteral("id"), double(m.id.value_or(0))},
                                {QStringLiteral("name"), m.name},
                                {QStringLiteral("kcal"), double(m.kcal)},
                                {QStringLiteral("time"), DateTimeText::clockTime(m.loggedAt)}});
    return list;
}

QVariantList CaloriesStore::chipsList() const
{
    QVariantList list;
    for (const Chip& c : chips_)
        list.append(QVariantMap{{QStringLiteral("name"), c.name}, {QStringLiteral("kcal"), double(c.kcal)}});
    return list;
}

QVariantList CaloriesStore::weekList() const
{
    QVariantList list;
    for (const DayBar& b : week_)
        list.append(QVariantMap{{QStringLiteral("id"), b.id},
                                {QStringLiteral("label"), b.label},
                                {QStringLiteral("kcal"), double(b.kcal)},
                                {QStringLiteral("logged"), b.logged},
                                {QStringLiteral("complete"), b.complete}});
    return list;
}

QVariantList CaloriesStore::weightsList() const
{
    QVariantList list;
    for (const WeightPoint& w : weights_)
        list.append(QVariantMap{{QStringLiteral("date"), double(w.date.toMSecsSinceEpoch())},
                                {QStringLiteral("kg"), w.kg}});
    return list;
}

QVariant CaloriesStore::parseWhole(const QString& text)
{
    const auto n = NumberText::parseWhole(text);
    return n ? QVariant(double(*n)) : QVariant();
}

QVariant CaloriesStore::parseDecimal(const QString& text)
{
    const auto n = NumberText::parseDecimal(text);
    return n ? QVariant(*n) : QVariant();
}

QString CaloriesStore::formatWeight(double kg) const
{
    if (profile_ && profile_->useImperial)
        return QString::asprintf("%.1f lb", units::kilogramsToPounds(kg));
    return QString::asprintf("%.1f kg", kg);
}

QString CaloriesStore::formatDeficit(int kcal)
{
    const QString amount = QString::number(std::abs(qint64(kcal))) + QStringLiteral(" kcal");
    return (kcal >= 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + amount;
}

QString CaloriesStore::deficitWeight(int kcal) const
{
    return QStringLiteral("≈ ") + formatWeight(std::abs(double(kcal)) / units::kcalPerKilogram) +
           (kcal >= 0 ? QStringLiteral(" lost") : QStringLiteral(" gained"));
}

QString CaloriesStore::projectionText() const
{
    if (goalReached())
        return QStringLiteral("goal reached 🎉");
    if (!projectedGoalDate_)
        return QStringLiteral("log a few more days to project");
    const QLocale locale;
    const QDateTime at = projectedGoalDate_->startOfDay(Qt::LocalTime);
    const bool near = clock_.now().secsTo(at) <= 25'920'000; // 300 days
    return QStringLiteral("goal around ") + locale.toString(*projectedGoalDate_, near ? QStringLiteral("d MMM")
                                                                                    : QStringLiteral("MMM yyyy"));
}

QString CaloriesStore::lastWeightHelp() const
{
    if (weights_.empty())
        return {};
    const WeightPoint& w = weights_.back();
    return QStringLiteral("Remove last weigh-in (") + formatWeight(w.kg) + QStringLiteral(", ") +
           QLocale().toString(w.date.toLocalTime().date(), QStringLiteral("d MMM yyyy")) + u')';
}

} // namespace vantrel
