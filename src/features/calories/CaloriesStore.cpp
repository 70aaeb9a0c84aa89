#include "features/calories/CaloriesStore.h"

#include "platform/Clock.h"
#include "platform/DayClock.h"
#include "platform/SystemLog.h"
#include "shared/DateTimeText.h"
#include "shared/NumberText.h"
#include "shared/ShortText.h"
#include "shared/Units.h"
#include "storage/Database.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Kept as the name of a meal logged without one; chips leave it out.
const QString unnamedMeal = QStringLiteral("Meal");

QString trimmedName(const QString& name)
{
    const QString t = name.trimmed();
    return t.isEmpty() ? unnamedMeal : t;
}

// The name as the list shows it: a meal logged without one in the person's language.
QString shownName(const QString& name)
{
    //: Shown for a meal logged without a name
    return name == unnamedMeal ? CaloriesStore::tr("Meal") : name;
}

bool validKcal(qint64 kcal)
{
    return kcal >= 1 && kcal <= CaloriesStore::maxMealKcal;
}

} // namespace

CaloriesStore::CaloriesStore(Database& db, Clock& clock, DayClock& day, QStringList setAsideFolders,
                             QObject* parent)
    : QObject(parent), clock_(clock), repository_(db),
      writes_(db, clock, QStringLiteral("Calories"), std::move(setAsideFolders)),
      mealRows_([](const Meal& m) { return m.id.value_or(0); },
                {{"mealId", [](const Meal& m) { return QVariant(double(m.id.value_or(0))); }},
                 {"name", [](const Meal& m) { return QVariant(m.name); }},
                 {"label", [](const Meal& m) { return QVariant(shortLine(shownName(m.name))); }},
                 {"kcal", [](const Meal& m) { return QVariant(double(m.kcal)); }},
                 {"time", [](const Meal& m) { return QVariant(DateTimeText::clockTime(m.loggedAt)); }}}),
      // Chips are one per name in any case; the name's case and the energy
      // may still change.
      chipRows_([](const Chip& c) { return c.identity(); },
                {{"name", [](const Chip& c) { return QVariant(c.name); }},
                 {"label", [](const Chip& c) { return QVariant(shortLine(c.name)); }},
                 {"kcal", [](const Chip& c) { return QVariant(double(c.kcal)); }}},
                [](const Chip& a, const Chip& b) { return a.name == b.name && a.kcal == b.kcal; }),
      today_(today()), selectedDay_(today_)
{
    writes_.addKind(QString::fromLatin1(mealRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the meal")),
                    [](SQLite::Database& c, const QJsonObject& values) {
                        Meal meal{std::nullopt, values.value(QStringLiteral("name")).toString(),
                                  values.value(QStringLiteral("kcal")).toInteger(),
                                  recordTime(values.value(QStringLiteral("at")))};
                        meal.insert(c);
                    });
    writes_.addKind(QString::fromLatin1(weightRecord), QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the weigh-in")),
                    [](SQLite::Database& c, const QJsonObject& values) {
                        CaloriesRepository::insertWeight(c, values.value(QStringLiteral("kg")).toDouble(),
                                                         recordTime(values.value(QStringLiteral("at"))));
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
    return profile_ && calories::goalReached(*profile_);
}

// --- refresh ------------------------------------------------------------------

void CaloriesStore::refresh()
{
    try {
        profile_ = repository_.profile();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the profile")), error);
        profile_.reset();
    }

    // The day being looked at follows a new day when it was today, so that
    // meals added after midnight land on the new day; an older day stays.
    const QDate today = this->today();
    if (today != today_ && selectedDay_ == today_)
        selectedDay_ = today;
    today_ = today;
    if (selectedDay_ > today)
        selectedDay_ = today;

    try {
        dayMeals_ = repository_.meals(selectedDay_.startOfDay(Qt::LocalTime),
                                      selectedDay_.addDays(1).startOfDay(Qt::LocalTime));
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the day's meals")), error);
        dayMeals_.clear();
    }
    dayKcal_ = 0;
    for (const Meal& m : dayMeals_)
        dayKcal_ += m.kcal;
    mealRows_.setRows(QList<Meal>(dayMeals_.cbegin(), dayMeals_.cend()));

    QList<calories::NameCount> names;
    try {
        names = repository_.mealNames();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the meals")), error);
        names.clear();
    }
    chips_ = calories::rankChips(names);
    chipRows_.setRows(QList<Chip>(chips_.cbegin(), chips_.cend()));

    try {
        weights_ = repository_.weights();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the weigh-ins")), error);
        weights_.clear();
    }
    lastWeightId_ = weights_.empty() ? std::nullopt : std::optional(weights_.back().id);

    showFigures(today);
    Q_EMIT changed();
}

calories::ByDay CaloriesStore::budgetsWithToday(QDate today, qint64 currentBudget)
{
    calories::ByDay budgets;
    try {
        budgets = repository_.budgets();
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the budgets")), error);
        budgets.clear();
    }
    // Today's snapshot follows the profile; written only when it changes,
    // so that looking at the tab does not write to the disk.
    if (budgets.value(today.toJulianDay(), -1) != currentBudget
        && writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save today's budget")), [&](SQLite::Database& c) {
               CaloriesRepository::saveBudget(c, today, currentBudget);
           }))
        budgets.insert(today.toJulianDay(), currentBudget);
    return budgets;
}

// The week, the deficits and the projection; none before there is a profile.
void CaloriesStore::showFigures(QDate today)
{
    week_.clear();
    loggedDays_ = incompleteDays_ = 0;
    weekDeficit_ = allTimeDeficit_ = avgDailyDeficit_ = 0;
    projectedGoalDate_.reset();
    if (!profile_)
        return;
    const qint64 currentBudget = profile_->budget();
    const calories::ByDay budgets = budgetsWithToday(today, currentBudget);
    calories::ByDay totals;
    try {
        totals = repository_.kcalPerLocalDay(profile_->startedAt, clock_.now().addDays(1));
    } catch (const std::exception& error) {
        writes_.failed(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "read the totals")), error);
        totals.clear();
    }
    week_ = calories::weekBars(today, totals, budgets, currentBudget);
    const calories::Deficits d = calories::deficits(today, totals, budgets, currentBudget);
    loggedDays_ = d.loggedDays;
    incompleteDays_ = d.incompleteDays;
    weekDeficit_ = d.week;
    allTimeDeficit_ = d.allTime;
    avgDailyDeficit_ = d.avgDaily;
    projectedGoalDate_ = calories::projectedGoalDate(*profile_, avgDailyDeficit_, today);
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
    //: The day whose meals are shown
    if (selectedDay_ == today_)
        return tr("Today");
    //: The day whose meals are shown
    if (selectedDay_ == today_.addDays(-1))
        return tr("Yesterday");
    return QLocale().toString(selectedDay_, QStringLiteral("ddd d MMM"));
}

// --- meals ------------------------------------------------------------------

bool CaloriesStore::logMeal(const QString& name, qint64 kcal)
{
    if (!validKcal(kcal))
        return false;
    const bool written = writes_.record(QString::fromLatin1(mealRecord),
                                        {{QStringLiteral("name"), trimmedName(name)},
                                         {QStringLiteral("kcal"), kcal},
                                         {QStringLiteral("at"), recordTime(calories::timestampOn(selectedDay_, clock_.now()))}});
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
        writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "change the meal")), [&](SQLite::Database& c) { changed.update(c); });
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
    writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "delete the meal")),
                    [&](SQLite::Database& c) { CaloriesRepository::deleteMeal(c, *meal.id); });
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
    const bool saved = writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "save the profile")), [&](SQLite::Database& c) {
        profile.save(c);
        if (!previous || std::abs(profile.weightKg - previous->weightKg) > 0.01)
            CaloriesRepository::insertWeightOnly(c, profile.weightKg, clock_.now());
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
    writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "delete the weigh-in")),
                    [&](SQLite::Database& c) { CaloriesRepository::deleteWeight(c, *id); });
    refresh();
}

void CaloriesStore::resetAll()
{
    // Meals and weigh-ins still waiting go with the rest.
    if (writes_.attempt(QStringLiteral(QT_TRANSLATE_NOOP("StoreWrites", "delete the calorie data")),
                        [&](SQLite::Database& c) { CaloriesRepository::deleteAll(c); }))
        writes_.discardPending();
    selectedDay_ = today();
    refresh();
}

// --- for other tools --------------------------------------------------------------

std::optional<QMap<QDate, qint64>> CaloriesStore::underBudgetDays(QDate first, QDate last) const
{
    if (!profile_ || !first.isValid() || !last.isValid() || first > last)
        return QMap<QDate, qint64>();
    try {
        return repository_.underBudgetDays(std::max(first.startOfDay(Qt::LocalTime), profile_->startedAt),
                                           last.addDays(1).startOfDay(Qt::LocalTime), profile_->budget());
    } catch (const std::exception& error) {
        SystemLog::write(QStringLiteral("Calories: couldn't read the days within budget: ")
                         + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

std::optional<QMap<QDate, qint64>> CaloriesStore::kcalPerDay(QDate first, QDate last) const
{
    return repository_.kcalPerDay(first, last);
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

QStringList CaloriesStore::weekLabels() const
{
    QStringList labels;
    for (const DayBar& b : week_)
        labels << b.label;
    return labels;
}

QList<double> CaloriesStore::weekKcal() const
{
    QList<double> kcal;
    for (const DayBar& b : week_)
        kcal << double(b.kcal);
    return kcal;
}

QList<bool> CaloriesStore::weekSparse() const
{
    QList<bool> sparse;
    for (const DayBar& b : week_)
        sparse << calories::sparse(b);
    return sparse;
}

QList<double> CaloriesStore::weightTimes() const
{
    QList<double> times;
    for (const WeightPoint& w : weights_)
        times << double(w.date.toMSecsSinceEpoch());
    return times;
}

QList<double> CaloriesStore::weightKgs() const
{
    QList<double> kgs;
    for (const WeightPoint& w : weights_)
        kgs << w.kg;
    return kgs;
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
    const QLocale locale;
    if (profile_ && profile_->useImperial)
        //: A body weight in pounds, such as "159.8 lb"
        return tr("%1 lb").arg(locale.toString(units::kilogramsToPounds(kg), 'f', 1));
    //: A body weight in kilograms, such as "72.5 kg"
    return tr("%1 kg").arg(locale.toString(kg, 'f', 1));
}

QString CaloriesStore::deficitWeight(int kcal) const
{
    const QString weight = formatWeight(std::abs(double(kcal)) / units::kcalPerKilogram);
    //: Body weight a calorie deficit comes to, under the deficit: "≈ 0.5 kg lost"
    return kcal >= 0 ? tr("≈ %1 lost").arg(weight)
                     //: Body weight a calorie surplus comes to, under it: "≈ 0.1 kg gained"
                     : tr("≈ %1 gained").arg(weight);
}

QString CaloriesStore::projectionText() const
{
    //: Under the deficit since the start, in small type, once the goal weight is reached
    if (goalReached())
        return tr("goal reached 🎉");
    //: Under the deficit since the start, in small type, until a date for the goal weight can be worked out
    if (!projectedGoalDate_)
        return tr("log a few more days to project");
    const QLocale locale;
    const QDateTime at = projectedGoalDate_->startOfDay(Qt::LocalTime);
    const bool near = clock_.now().secsTo(at) <= 25'920'000; // 300 days
    //: Under the deficit since the start, in small type: when the goal weight is expected; %1 is "12 Aug" or "Mar 2026"
    return tr("goal around %1").arg(locale.toString(*projectedGoalDate_, near ? QStringLiteral("d MMM")
                                                                            : QStringLiteral("MMM yyyy")));
}

QString CaloriesStore::lastWeightHelp() const
{
    if (weights_.empty())
        return {};
    const WeightPoint& w = weights_.back();
    //: Tooltip and name of the button that removes the newest weigh-in; %1 is the weight, %2 the day ("9 Mar 2025")
    return tr("Remove last weigh-in (%1, %2)")
        .arg(formatWeight(w.kg), QLocale().toString(w.date.toLocalTime().date(), QStringLiteral("d MMM yyyy")));
}

} // namespace vantrel
