#include "panel/Spring.h"

#include <cmath>
#include <numbers>

namespace vantrel {

namespace {
constexpr double panelResponse = 0.38, tabResponse = 0.3, glassResponse = 0.6, damping = 0.8;

// QEasingCurve takes plain functions of progress.
qreal panelCurve(qreal progress)
{
    return progress >= 1 ? 1 : Spring::position(panelResponse, damping, progress * Spring::panelDuration() / 1000.0);
}
qreal tabCurve(qreal progress)
{
    return progress >= 1 ? 1 : Spring::position(tabResponse, damping, progress * Spring::tabDuration() / 1000.0);
}
qreal glassCurve(qreal progress)
{
    return progress >= 1 ? 1 : Spring::position(glassResponse, damping, progress * Spring::glassDuration() / 1000.0);
}
} // namespace

double Spring::position(double response, double dampingFraction, double t)
{
    const double omega = 2 * std::numbers::pi / response;
    if (dampingFraction >= 1) // critically damped
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double decay = dampingFraction * omega;
    const double omegaD = omega * std::sqrt(1 - dampingFraction * dampingFraction);
    return 1 - std::exp(-decay * t) * (std::cos(omegaD * t) + decay / omegaD * std::sin(omegaD * t));
}

double Spring::settleTime(double response, double dampingFraction)
{
    const double decay = std::min(1.0, dampingFraction) * 2 * std::numbers::pi / response;
    return std::log(1000.0) / decay;
}

QEasingCurve Spring::panel()
{
    QEasingCurve curve;
    curve.setCustomType(panelCurve);
    return curve;
}

int Spring::panelDuration()
{
    return int(std::lround(settleTime(panelResponse, damping) * 1000));
}

QEasingCurve Spring::tab()
{
    QEasingCurve curve;
    curve.setCustomType(tabCurve);
    return curve;
}

int Spring::tabDuration()
{
    return int(std::lround(settleTime(tabResponse, damping) * 1000));
}

QEasingCurve Spring::glass()
{
    QEasingCurve curve;
    curve.setCustomType(glassCurve);
    return curve;
}

int Spring::glassDuration()
{
    return int(std::lround(settleTime(glassResponse, damping) * 1000));
}

} // namespace vantrel
