#include "features/breathe/BreathePattern.h"

#include <QCoreApplication>
#include <QStringList>

namespace vantrel {

namespace {

using K = BreathePattern::PhaseKind;
using M = BreathePattern::Mood;

// The cues are kept in English: they name the voice's recordings. What
// the circle shows is their translation (BreathePattern::cue).
//: Breathing cue, shown in the circle while the person breathes in
const char* const breatheIn = QT_TRANSLATE_NOOP("BreathePattern", "Breathe in");
//: Breathing cue of the physiological sigh: a second, short breath in on top of the first
const char* const littleMore = QT_TRANSLATE_NOOP("BreathePattern", "A little more");
//: Breathing cue, shown in the circle while the person holds the breath
const char* const holdBreath = QT_TRANSLATE_NOOP("BreathePattern", "Hold");
//: Breathing cue, shown in the circle while the person breathes out
const char* const breatheOut = QT_TRANSLATE_NOOP("BreathePattern", "Breathe out");

BreathePattern::Phase in(double s, const char* label = breatheIn)
{
    return {K::inhale, s, QString::fromUtf8(label)};
}
BreathePattern::Phase hold(double s)
{
    return {K::hold, s, QString::fromUtf8(holdBreath)};
}
BreathePattern::Phase out(double s)
{
    return {K::exhale, s, QString::fromUtf8(breatheOut)};
}

QString translated(const QString& text)
{
    return QCoreApplication::translate("BreathePattern", text.toUtf8().constData());
}

} // namespace

const std::vector<BreathePattern>& BreathePattern::all()
{
    // Names and benefits in English; shownName and shownBenefit translate them.
    static const std::vector<BreathePattern> patterns{
        {QStringLiteral("sigh"),
         //: A breathing pattern: two breaths in through the nose, one long breath out
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Physiological sigh")),
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Fastest way to calm down")), M::calm,
         {in(2), in(1, littleMore), out(6)}},
        {QStringLiteral("box"),
         //: A breathing pattern: in, hold, out, hold, four seconds each (box breathing)
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Box")),
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Steady focus before hard work")), M::focus,
         {in(4), hold(4), out(4), hold(4)}},
        {QStringLiteral("478"),
         //: A breathing pattern named after its seconds: in 4, hold 7, out 8
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "4-7-8")),
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Wind down, before sleep")), M::sleep,
         {in(4), hold(7), out(8)}},
        {QStringLiteral("coherent"),
         //: A breathing pattern: about six slow, even breaths a minute (coherent breathing)
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Coherent")),
         //: min: minutes
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Slow, even breaths for 5 to 10 min")), M::calm,
         {in(5.5), out(5.5)}},
        {QStringLiteral("exhale"),
         //: A breathing pattern: breathing out twice as long as in
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Extended exhale")),
         //: Calm a sudden rise of stress, without holding the breath
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Settle a spike, no holding")), M::calm,
         {in(4), out(8)}},
        {QStringLiteral("energise"),
         //: A breathing pattern: long breath in, short breath out, to wake up
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Energise")),
         QStringLiteral(QT_TRANSLATE_NOOP("BreathePattern", "Short lift before a meeting")), M::energy,
         {in(6), out(2)}},
    };
    return patterns;
}

const BreathePattern& BreathePattern::named(const QString& id)
{
    for (const BreathePattern& p : all())
        if (p.id == id)
            return p;
    return all().front();
}

QString BreathePattern::shownName() const
{
    return translated(name);
}

QString BreathePattern::shownBenefit() const
{
    return translated(benefit);
}

QString BreathePattern::cue(const Phase& phase)
{
    return translated(phase.label);
}

QString BreathePattern::rhythm() const
{
    QStringList parts;
    for (const Phase& phase : phases)
        parts << QString::asprintf("%g", phase.seconds);
    return parts.join(QChar(0x00B7));
}

double BreathePattern::cycleSeconds() const
{
    double sum = 0;
    for (const Phase& phase : phases)
        sum += phase.seconds;
    return sum;
}

QString BreathePattern::moodTitle(Mood mood)
{
    switch (mood) {
    //: What a breathing pattern is for, on its card
    case M::calm: return QCoreApplication::translate("BreathePattern", "Calm");
    case M::focus: return QCoreApplication::translate("BreathePattern", "Focus");
    case M::sleep: return QCoreApplication::translate("BreathePattern", "Sleep");
    case M::energy: return QCoreApplication::translate("BreathePattern", "Energy");
    }
    return {};
}

QColor BreathePattern::moodColor(Mood mood)
{
    switch (mood) {
    case M::calm: return QColor::fromRgbF(0.45f, 0.70f, 1.00f);
    case M::focus: return QColor::fromRgbF(1, 1, 1);
    case M::sleep: return QColor::fromRgbF(0.70f, 0.55f, 1.00f);
    case M::energy: return QColor::fromRgbF(1.00f, 0.65f, 0.35f);
    }
    return QColor(Qt::white);
}

} // namespace vantrel
