#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace vantrel {

// One fixed breathing cycle: phases of breathing in, holding and breathing
// out that a session loops.
struct BreathePattern {
    enum class PhaseKind { inhale, hold, exhale };
    enum class Mood { calm, focus, sleep, energy };

    struct Phase {
        PhaseKind kind;
        double seconds;
        QString label; // in English: names the voice clip; cue() is what the circle shows
        bool operator==(const Phase&) const = default;
    };

    QString id;
    QString name;    // in English; shownName() for people
    QString benefit; // in English; shownBenefit() for people
    Mood mood;
    std::vector<Phase> phases; // one breath

    bool operator==(const BreathePattern&) const = default;

    // The catalogue in display order.
    static const std::vector<BreathePattern>& all();
    // The pattern with exactly this id; the first of all() for any other.
    static const BreathePattern& named(const QString& id);

    // In the person's language.
    QString shownName() const;
    QString shownBenefit() const;
    static QString cue(const Phase& phase);

    // Seconds per phase, "%g" each, joined by "·": "4·7·8", "5.5·5.5".
    QString rhythm() const;
    double cycleSeconds() const;

    static QString moodTitle(Mood mood);
    static QColor moodColor(Mood mood);
};

} // namespace vantrel
