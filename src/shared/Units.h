#pragma once

namespace vantrel::units {

// Energy in one kilogram of body weight.
inline constexpr double kcalPerKilogram = 7700.0;
inline constexpr double poundsPerKilogram = 2.20462;
inline constexpr double centimetresPerInch = 2.54;
// Water is stored in millilitres; ounces are for display only.
inline constexpr double millilitresPerFluidOunce = 29.5735;

constexpr double kilogramsToPounds(double kg) { return kg * poundsPerKilogram; }
constexpr double poundsToKilograms(double lb) { return lb / poundsPerKilogram; }
constexpr double inchesToCentimetres(double in) { return in * centimetresPerInch; }
constexpr double centimetresToInches(double cm) { return cm / centimetresPerInch; }
constexpr double millilitresToOunces(double ml) { return ml / millilitresPerFluidOunce; }

} // namespace vantrel::units
