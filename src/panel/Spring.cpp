/*
 * Builds damped-spring easing curves and their durations from a response and a damping fraction.
 * Each named curve instantiates the curve template on its response constant. That template maps
 * progress to seconds through the same settle time that gives the duration, so the curve ends
 * where the spring has settled.
 */
#include "panel/Spring.h"

#include <cmath>
#include <numbers>

namespace vantrel {

namespace {
constexpr double damping = 0.8;
constexpr double panelResponse = 0.38, tabResponse = 0.3, glassResponse = 0.6;

int durationOf(double response)
{
    return int(std::lround(Spring::settleTime(response, damping) * 1000));
}

// QEasingCurve takes plain functions of progress, so one per spring.
template <const double& response>
qreal curve(qreal progress)
{
    // Progress 1 is pinned to exactly 1, because the spring is only within 0.1 % of its target at
    // that point.
    return progress >= 1 ? 1 : Spring::position(response, damping, progress * durationOf(response) / 1000.0);
}

template <const double& response>
QEasingCurve easing()
{
    QEasingCurve easing;
    easing.setCustomType(curve<response>);
    return easing;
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
    // ln(1000) ≈ 6.91 divided by the decay rate. For the panel, 0.8·2π/0.38 ≈ 13.23 per second,
    // which gives about 0.522 s, so panelDuration is 522.
    return std::log(1000.0) / decay;
}

QEasingCurve Spring::panel() { return easing<panelResponse>(); }
int Spring::panelDuration() { return durationOf(panelResponse); }
QEasingCurve Spring::tab() { return easing<tabResponse>(); }
int Spring::tabDuration() { return durationOf(tabResponse); }
QEasingCurve Spring::glass() { return easing<glassResponse>(); }
int Spring::glassDuration() { return durationOf(glassResponse); }

} // namespace vantrel
