#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantrel {

// Damped-spring easing for the panel's motion, described like a designer
// would: the response (period of the undamped spring, seconds) and the
// damping fraction (1 = no overshoot). Views animate with the curve over
// `duration` milliseconds, by which time the spring has settled.
class Spring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Opening and closing: response 0.38 s, damping fraction 0.8.
    Q_PROPERTY(QEasingCurve panel READ panel CONSTANT)
    Q_PROPERTY(int panelDuration READ panelDuration CONSTANT)
    // Switching tabs: response 0.3 s, damping fraction 0.8.
    Q_PROPERTY(QEasingCurve tab READ tab CONSTANT)
    Q_PROPERTY(int tabDuration READ tabDuration CONSTANT)
    // The hydration glass filling: response 0.6 s, damping fraction 0.8.
    Q_PROPERTY(QEasingCurve glass READ glass CONSTANT)
    Q_PROPERTY(int glassDuration READ glassDuration CONSTANT)

public:
    using QObject::QObject;

    static QEasingCurve panel();
    static int panelDuration();
    static QEasingCurve tab();
    static int tabDuration();
    static QEasingCurve glass();
    static int glassDuration();

    // Position (0 → 1) of a spring released from rest, t seconds in.
    static double position(double response, double dampingFraction, double t);
    // Time after which the spring stays within 0.1 % of its target.
    static double settleTime(double response, double dampingFraction);
};

} // namespace vantrel
