#pragma once

#include "features/calories/CalorieRecords.h"

namespace vantrel::test {

// The worked example: a man of 30, 175 cm, moderately active (1.375);
// at 80 kg his maintenance is 2405 and losing 0.5 kg a week gives 1855.
inline calories::Profile exampleProfile(double weightKg, double goalKg, double paceKgPerWeek, QDateTime startedAt)
{
    calories::Profile p;
    p.sex = QStringLiteral("male");
    p.age = 30;
    p.heightCm = 175;
    p.weightKg = weightKg;
    p.goalKg = goalKg;
    p.activity = 1.375;
    p.paceKgPerWeek = paceKgPerWeek;
    p.startedAt = std::move(startedAt);
    return p;
}

} // namespace vantrel::test
