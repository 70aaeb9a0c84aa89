#include "features/breathe/BreathePattern.h"

#include <QStringList>

namespace vantrel {

namespace {

using K = BreathePattern::PhaseKind;
using M = BreathePattern::Mood;

BreathePattern::Phase in(double s, const char* label = "Breathe in")
{
    return {K::inhale, s, QString::fromUtf8(label)};
}
BreathePattern::Phase hold(double s)
{
    return {K::hold, s, QStringLiteral("Hold")};
}
BreathePattern::Phase out(double s)
{
    return {K::exhale, s, QStringLiteral("Breathe out")};
}

} // namespace

const std::vector<BreathePattern>& BreathePattern::all()
{
    static const std::vector<BreathePattern> patterns{
        {QStringLiteral("sigh"), QStringLiteral("Physiological sigh"), QStringLiteral("Fastest way to calm down"),
         M::calm, {in(2), in(1, "A little more"), out(6)}},
        {QStringLiteral("box"), QStringLiteral("Box"), QStringLiteral("Steady focus before hard work"), M::focus,
         {in(4), hold(4), out(4), hold(4)}},
        {QStringLiteral("478"), QStringLiteral("4-7-8"), QStringLiteral("Wind down, before sleep"), M::sleep,
         {in(4), hold(7), out(8)}},
        {QStringLiteral("coherent"), QStringLiteral("Coherent"), QStringLiteral("Slow, even breaths for 5 to 10 min"),
         M::calm, {in(5.5), out(5.5)}},
        {QStringLiteral("exhale"), QStringLiteral("Extended exhale"), QStringLiteral("Settle a spike, no holding"),
         M::calm, {in(4), out(8)}},
        {QStringLiteral("energise"), QStringLiteral("Energise"), QStringLiteral("Short lift before a meeting"),
         M::energy, {in(6), out(2)}},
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
    case M::calm: return QStringLiteral("Calm");
    case M::focus: return QStringLiteral("Focus");
    case M::sleep: return QStringLiteral("Sleep");
    case M::energy: return QStringLiteral("Energy");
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
