// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physical constants of the calculations, as 80-bit extended values of the decimal numbers.

#include "model/numbers.h"
#include "model/units.h"

namespace quenlor {

// Maximum current a plate carries without excess heat: 0.54 amps per square inch of one side,
// and the same per square centimetre (0.54 / 6.4516), kept to 15 digits rather than computed.
inline constexpr Extended kInchCurrentDensity = 0.54L;
inline constexpr Extended kMetricCurrentDensity = 0.0837001674003348L;

// Gas per amp per water cell, in cubic feet per minute, and cubic feet to litres.
inline constexpr Extended kHhoFactor = 0.0003689L;
inline constexpr Extended kH2Factor = 0.000246L;
inline constexpr Extended kO2Factor = 0.0001229L;
inline constexpr Extended kLitresPerCubicFoot = 28.3L;

// Pi as the round gaskets use it, and as the tube uses it.
inline constexpr Extended kGasketCircle = 3.14L;
inline constexpr Extended kTubeCircle = 3.1416L;

// What an end plate adds to each plate size: 2 cm, or 1 inch.
inline constexpr Extended kMetricEndPlateMargin = 2.0L;
inline constexpr Extended kInchEndPlateMargin = 1.0L;

// The unit switch's items.
inline constexpr int kMetric = unitItem(Units::Centimetres);
inline constexpr int kInches = unitItem(Units::Inches);

} // namespace quenlor
