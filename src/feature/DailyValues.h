#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace vantrel {

// What a per-day value can be taken of, where it has more than one (a
// project's minutes).
struct DailySubject {
    qint64 id = 0;
    QString name;
    bool archived = false;
};

// One number a tool keeps per local day that other tools may follow (a habit
// ticks itself once it reaches a goal). The owning tool answers from its own
// tables; followers never read them. Each function is bound to the store
// that answers it when the tool declares the value.
struct DailyValue {
    // "<tool id>.<what>" ("hydration.millilitres"), never changed once
    // released: habits store it.
    QString id;
    // The value of each local day from `first` to `last`, both included; days
    // with nothing are left out. `subject` picks one of `subjects` where the
    // value has them. None: the read failed.
    std::function<std::optional<QMap<QDate, qint64>>(QDate first, QDate last, qint64 subject)> perDay;
    // What the value can be taken of; unset when it is one number.
    std::function<QList<DailySubject>()> subjects = {};
    // A goal the owning tool keeps itself (the water goal), read each time;
    // unset, or none at the moment, when the follower sets its own.
    std::function<std::optional<qint64>()> goal = {};
    // An amount of it as the person reads it, in the unit they chose
    // ("2.5 L", "85 oz"); unset: the bare number does.
    std::function<QString(qint64 amount)> shown = {};
    // How a follower lists it ("Breathe minutes"); empty: it is not offered
    // for others to follow.
    QString label = {};
    // What a target set against it counts ("min"; empty: plain times), and
    // how much of the value one of those is (60 seconds in a minute).
    QString unit = {};
    qint64 perUnit = 1;
    // Where the goal comes from, for a follower to say so ("your Hydration
    // goal"); empty: nothing to say.
    QString goalSource = {};
    // What one of its subjects is called ("project").
    QString subject = {};
};

namespace dailyvalue {
inline const QString waterMillilitres = QStringLiteral("hydration.millilitres");
inline const QString breathingSeconds = QStringLiteral("breathe.seconds");
inline const QString pomodoros = QStringLiteral("timers.pomodoros");
inline const QString projectMinutes = QStringLiteral("projects.minutes");
// 1 on a day that ended (or so far is) within the calorie budget, else 0.
inline const QString underCalorieBudget = QStringLiteral("calories.underBudget");
// Its goal is today's budget (0 without a profile).
inline const QString caloriesEaten = QStringLiteral("calories.eaten");
inline const QString screenTimeMinutes = QStringLiteral("screentime.minutes");
// Its goal is how many habits are due today.
inline const QString habitsDone = QStringLiteral("habits.done");
} // namespace dailyvalue

// Every tool's daily values.
class DailyValues {
public:
    void add(const DailyValue& value);
    bool has(const QString& id) const;

    // None when no tool offers `id` or its read failed.
    std::optional<QMap<QDate, qint64>> perDay(const QString& id, QDate first, QDate last, qint64 subject = 0) const;
    std::optional<qint64> on(const QString& id, QDate day, qint64 subject = 0) const;
    QList<DailySubject> subjects(const QString& id) const;
    std::optional<qint64> goal(const QString& id) const;
    // None when the value has no text of its own.
    std::optional<QString> shown(const QString& id, qint64 amount) const;
    // What the value says of itself; none when no tool offers `id`.
    const DailyValue* find(const QString& id) const;
    // Every value offered for others to follow (with a label), in the order
    // the tools were added.
    QList<const DailyValue*> followable() const;

private:
    std::map<QString, DailyValue> values_;
    QStringList order_;
};

} // namespace vantrel
