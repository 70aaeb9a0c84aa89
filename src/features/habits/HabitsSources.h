#pragma once

#include "features/habits/HabitRecords.h"
#include "feature/DailyValues.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QVariantList>

#include <vector>

namespace vantrel {

// A source as the habit form offers it.
struct HabitSource {
    QString value; // Habit::rawSource
    QString label;
    QString unit;
    bool ownGoal = false;
    QString goalNote; // "uses your Hydration goal"
    bool takesSubject = false;
    QVariantList subjects; // [{value, label}]
    bool operator==(const HabitSource&) const = default;
};

// What the other tools offer a linked habit, through their daily values:
// which value a habit follows, its goal, how its amount reads, and the
// form's rules that depend on them.
class HabitsSources {
    Q_DECLARE_TR_FUNCTIONS(HabitsSources)

public:
    explicit HabitsSources(const DailyValues& values) : values_(values) {}

    const DailyValues& values() const { return values_; }
    // Reads again what each value can be taken of (projects).
    void reload();
    QList<DailySubject> subjectsOf(const QString& source) const { return subjects_.value(source); }

    // Whether its value takes a subject (a project) to be read.
    bool takesSubject(const QString& source) const;
    // Whether the habit follows a value it can read: a source, and the
    // subject where the value takes one.
    bool follows(const Habit& habit) const;
    // The owner's goal where it keeps one, else the habit's target in the
    // value's unit.
    qint64 goalOf(const Habit& habit) const;
    // "2.4 L", or "50 / 60 min" where the habit sets the target.
    QString linkedText(const Habit& habit, qint64 value) const;
    // How the form names a source ("Manual" for none).
    QString label(const QString& source) const;
    // The source with the subject followed: "Category minutes · Thesis".
    QString text(const Habit& habit) const;

    // The form's rules: only linked habits keep a source, check habits count
    // to 1, and a linked habit without a source is a check habit.
    Habit normalised(Habit habit) const;
    // Why the habit cannot be saved, as the save button says it; empty when it can.
    QString problem(const Habit& habit) const;

    // The subjects of `source` a habit can pick: active ones, and archived
    // ones some of `habits` follow.
    QVariantList subjectList(const QString& source, const std::vector<Habit>& habits) const;
    // None, then what the tools offer, then what habits still follow that no
    // tool offers now (so the form can show it).
    QList<HabitSource> offered(const std::vector<Habit>& habits) const;

private:
    const DailyValues& values_;
    QHash<QString, QList<DailySubject>> subjects_; // by source
};

} // namespace vantrel
