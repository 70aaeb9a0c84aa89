#pragma once

#include "features/calories/CalorieRecords.h"
#include "panel/StoreWrites.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QVariantList>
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
// profile change does not rewrite the past.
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
    // [{id, name, kcal, time}] newest first; ids as doubles for the views.
    Q_PROPERTY(QVariantList dayMeals READ dayMealsList NOTIFY changed)
    Q_PROPERTY(int dayKcal READ dayKcal NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chipsList NOTIFY changed) // [{name, kcal}]
    Q_PROPERTY(QVariantList week READ weekList NOTIFY changed)   // [{id, label, kcal, logged, complete}]
    Q_PROPERTY(int weekDeficit READ weekDeficit NOTIFY changed)
    Q_PROPERTY(int allTimeDeficit READ allTimeDeficit NOTIFY changed)
    Q_PROPERTY(int avgDailyDeficit READ avgDailyDeficit NOTIFY changed)
    Q_PROPERTY(int loggedDays READ loggedDays NOTIFY changed)
    Q_PROPERTY(int incompleteDays READ incompleteDays NOTIFY changed)
    // "goal around 12 Aug", "log a few more days to project", …
    Q_PROPERTY(QString projectionText READ projectionText NOTIFY changed)
    // [{date (ms since the epoch), kg}] oldest first.
    Q_PROPERTY(QVariantList weights READ weightsList NOTIFY changed)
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
    static constexpr ActivityLevel activityLevels[] = {
        {"Sedentary", 1.2}, {"Light", 1.375}, {"Moderate", 1.55}, {"Active", 1.725}, {"Very active", 1.9}};
    // A day counts as fully logged from this share of its budget on.
    static constexpr double completeShare = 0.4;
    static constexpr qint64 maxMealKcal = Meal::maxKcal;
    static constexpr double minWeightKg = WeightPoint::minKg;
    static constexpr double maxWeightKg = WeightPoint::maxKg;
    // Projections further out than this are not shown.
    static constexpr double projectionLimitDays = 3650;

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
    QVariantList dayMealsList() const;
    QVariantList chipsList() const;
    QVariantList weekList() const;
    QVariantList weightsList() const;
    QString projectionText() const;
    QString lastWeightHelp() const;

    // A weight in the profile's unit: "72.5 kg" or "159.8 lb".
    Q_INVOKABLE QString formatWeight(double kg) const;
    // "−3850 kcal" under budget, "+770 kcal" over.
    Q_INVOKABLE static QString formatDeficit(int kcal);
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
    // When a meal added now to the day being looked at was eaten.
    QDateTime timestampOnSelectedDay() const;
    std::optional<Meal> dayMeal(qint64 id) const;

    Database& db_;
    Clock& clock_;
    StoreWrites writes_;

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
