#pragma once

#include "features/calories/CaloriesBudget.h"
#include "features/calories/CaloriesRepository.h"
#include "features/calories/CalorieRecords.h"
#include "panel/RowListModel.h"
#include "panel/StoreWrites.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace vantrel {

class Clock;
class Database;
class DayClock;

// The calorie budget from the profile, the meals of the day being looked
// at, quick-add chips, the last seven days, deficits, the projected goal
// date and the weigh-ins. Each day's budget is kept as it was, so a later
// profile change does not rewrite the past. What the tab talks to: the rows
// come from CaloriesRepository, the figures from the calculations in
// CaloriesBudget.
class CaloriesStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the calories tab")
    // {sex, age, heightCm, weightKg, goalKg, activity, paceKgPerWeek,
    //  useImperial, maintenance, budget}, or an empty map before set-up.
    Q_PROPERTY(QVariantMap profile READ profileMap NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(bool goalReached READ goalReached NOTIFY changed)
    Q_PROPERTY(bool selectedIsToday READ selectedIsToday NOTIFY changed)
    // "Today", "Yesterday" or "Mon 9 Mar" in the user's language.
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    // Rows {mealId, name, label (the name as one short line), kcal, time}
    // of the day looked at, newest first.
    Q_PROPERTY(vantrel::RowListModel* dayMeals READ dayMealsModel CONSTANT)
    Q_PROPERTY(int dayKcal READ dayKcal NOTIFY changed)
    // Rows {name, label, kcal}: the quick-add suggestions.
    Q_PROPERTY(vantrel::RowListModel* chips READ chipsModel CONSTANT)
    // The last seven days for the chart, today last: weekday names, the
    // energy eaten, and whether a day shows as too sparse to count.
    Q_PROPERTY(QStringList weekLabels READ weekLabels NOTIFY changed)
    Q_PROPERTY(QList<double> weekKcal READ weekKcal NOTIFY changed)
    Q_PROPERTY(QList<bool> weekSparse READ weekSparse NOTIFY changed)
    Q_PROPERTY(int weekDeficit READ weekDeficit NOTIFY changed)
    Q_PROPERTY(int allTimeDeficit READ allTimeDeficit NOTIFY changed)
    Q_PROPERTY(int avgDailyDeficit READ avgDailyDeficit NOTIFY changed)
    Q_PROPERTY(int loggedDays READ loggedDays NOTIFY changed)
    Q_PROPERTY(int incompleteDays READ incompleteDays NOTIFY changed)
    // "goal around 12 Aug", "log a few more days to project", …
    Q_PROPERTY(QString projectionText READ projectionText NOTIFY changed)
    // The weigh-ins for the chart, oldest first: when (ms since the epoch)
    // and the weight in kg.
    Q_PROPERTY(QList<double> weightTimes READ weightTimes NOTIFY changed)
    Q_PROPERTY(QList<double> weightKgs READ weightKgs NOTIFY changed)
    // "Remove last weigh-in (72.5 kg, 9 Mar 2025)"; empty without weigh-ins.
    Q_PROPERTY(QString lastWeightHelp READ lastWeightHelp NOTIFY changed)

public:
    using Profile = calories::Profile;
    using Meal = calories::Meal;
    using WeightPoint = calories::WeightPoint;
    using DayBar = calories::DayBar;
    using Chip = calories::Chip;

    struct ActivityLevel {
        const char* label;
        double multiplier;
    };
    // The labels are translated where they are shown.
    static constexpr ActivityLevel activityLevels[] = {
        //: Activity level in the calorie profile: little or no exercise
        {QT_TRANSLATE_NOOP("CaloriesStore", "Sedentary"), 1.2},
        //: Activity level in the calorie profile: light exercise 1–3 days a week
        {QT_TRANSLATE_NOOP("CaloriesStore", "Light"), 1.375},
        //: Activity level in the calorie profile: moderate exercise 3–5 days a week
        {QT_TRANSLATE_NOOP("CaloriesStore", "Moderate"), 1.55},
        //: Activity level in the calorie profile: hard exercise 6–7 days a week
        {QT_TRANSLATE_NOOP("CaloriesStore", "Active"), 1.725},
        //: Activity level in the calorie profile: very hard exercise or a physical job
        {QT_TRANSLATE_NOOP("CaloriesStore", "Very active"), 1.9}};
    static constexpr double completeShare = calories::completeShare;
    static constexpr qint64 maxMealKcal = Meal::maxKcal;
    static constexpr double minWeightKg = WeightPoint::minKg;
    static constexpr double maxWeightKg = WeightPoint::maxKg;
    static constexpr double projectionLimitDays = calories::projectionLimitDays;

    // "Today" moves on when `day` says the day has changed.
    // setAsideFolders: where meals and weigh-ins that cannot be saved at quit
    // are kept.
    CaloriesStore(Database& db, Clock& clock, DayClock& day, QStringList setAsideFolders = {},
                  QObject* parent = nullptr);

    StoreWrites& writes() { return writes_; }
    static constexpr const char* mealRecord = "meal";
    static constexpr const char* weightRecord = "weight";

    const std::optional<Profile>& profile() const { return profile_; }
    QDateTime now() const;
    bool hasProfile() const { return profile_.has_value(); }
    bool goalReached() const;
    QDate selectedDay() const { return selectedDay_; }
    QDate today() const;
    bool selectedIsToday() const { return selectedDay_ == today_; }
    QString dayLabel() const;
    const std::vector<Meal>& dayMeals() const { return dayMeals_; }
    int dayKcal() const { return int(dayKcal_); }
    const std::vector<Chip>& chips() const { return chips_; }
    const std::vector<DayBar>& week() const { return week_; }
    int weekDeficit() const { return int(weekDeficit_); }
    int allTimeDeficit() const { return int(allTimeDeficit_); }
    int avgDailyDeficit() const { return int(avgDailyDeficit_); }
    std::optional<QDate> projectedGoalDate() const { return projectedGoalDate_; }
    int loggedDays() const { return loggedDays_; }
    int incompleteDays() const { return incompleteDays_; }
    const std::vector<WeightPoint>& weights() const { return weights_; }

    QVariantMap profileMap() const;
    RowListModel* dayMealsModel() { return &mealRows_; }
    RowListModel* chipsModel() { return &chipRows_; }
    QStringList weekLabels() const;
    QList<double> weekKcal() const;
    QList<bool> weekSparse() const;
    QList<double> weightTimes() const;
    QList<double> weightKgs() const;
    QString projectionText() const;
    QString lastWeightHelp() const;

    // A weight in the profile's unit: "72.5 kg" or "159.8 lb".
    Q_INVOKABLE QString formatWeight(double kg) const;
    // "−3850 kcal" under budget, "+770 kcal" over.
    Q_INVOKABLE static QString formatDeficit(int kcal) { return calories::formatDeficit(kcal); }
    // "≈ 0.5 kg lost", "≈ 0.1 lb gained".
    Q_INVOKABLE QString deficitWeight(int kcal) const;

    // Typed numbers in the user's language: the value, or undefined.
    Q_INVOKABLE static QVariant parseWhole(const QString& text);
    Q_INVOKABLE static QVariant parseDecimal(const QString& text);

    Q_INVOKABLE void refresh();
    // Moves the day looked at; never past today.
    Q_INVOKABLE void shiftDay(int days);
    Q_INVOKABLE void showToday();
    // True when the meal is in the table now; one that cannot be written yet
    // is kept and tried again.
    Q_INVOKABLE bool logMeal(const QString& name, qint64 kcal);
    // The meal of the shown day with this id gets a new name and energy;
    // false when that could not be saved.
    Q_INVOKABLE bool updateMeal(double id, const QString& name, qint64 kcal);
    Q_INVOKABLE void deleteMeal(double id);
    bool update(const Meal& meal, const QString& name, qint64 kcal);
    void remove(const Meal& meal);
    // False when nothing was saved.
    bool saveProfile(Profile profile);
    Q_INVOKABLE void logWeight(double kg);
    // Removes the newest weigh-in as last shown.
    Q_INVOKABLE void deleteLastWeight();
    Q_INVOKABLE void resetAll();

    // 1 for each day from `first` to `last` with meals whose total stayed
    // within that day's budget, 0 for one that went over; none when the read
    // failed. No days before there is a profile.
    std::optional<QMap<QDate, qint64>> underBudgetDays(QDate first, QDate last) const;
    // The kilocalories eaten on each day.
    std::optional<QMap<QDate, qint64>> kcalPerDay(QDate first, QDate last) const;

Q_SIGNALS:
    void changed();

private:
    std::optional<Meal> dayMeal(qint64 id) const;
    // Today's budget kept as the profile now says, by Julian day.
    calories::ByDay budgetsWithToday(QDate today, qint64 currentBudget);
    void showFigures(QDate today);

    Clock& clock_;
    CaloriesRepository repository_;
    StoreWrites writes_;
    RowList<Meal> mealRows_;
    RowList<Chip, QString> chipRows_;

    std::optional<Profile> profile_;
    QDate today_;
    QDate selectedDay_;
    std::vector<Meal> dayMeals_;
    qint64 dayKcal_ = 0;
    std::vector<Chip> chips_;
    std::vector<DayBar> week_;
    qint64 weekDeficit_ = 0;
    qint64 allTimeDeficit_ = 0;
    qint64 avgDailyDeficit_ = 0;
    std::optional<QDate> projectedGoalDate_;
    int loggedDays_ = 0;
    int incompleteDays_ = 0;
    std::vector<WeightPoint> weights_;
    // The weigh-in the remove button names; taken when it is used, so a
    // second press before the list is read again removes nothing older.
    std::optional<qint64> lastWeightId_;
};

} // namespace vantrel
