// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The electrolyte: potassium hydroxide's conductivity and the concentration that gives a conductivity.
// The formulas use the checked arithmetic of the model: a zero divisor or an overflow raises its error.

#include <optional>

#include "model/numbers.h"

namespace quenlor::operatingpoint {

// Moles per litre of KOH from grams per litre.
Extended kohMolarity(Extended gramsPerLitre);
// Grams per litre from moles per litre.
Extended kohGramsPerLitre(Extended molarity);
// Whether the conductivity correlation holds: 0 to 12 mol/L, 0 to 100 °C.
bool withinCorrelation(Extended molarity, Extended celsius);
// Specific conductivity of KOH at a molarity and a temperature (°C), S/cm (Gilliam et al. 2007).
Extended kohConductivity(Extended molarity, Extended celsius);
// The conductivity rises with the molarity to a highest value and falls after it: near 5 mol/L at 0 °C,
// beyond 6 mol/L from 25 °C. The molarity of that peak at a temperature (°C), within 0 to 6 mol/L.
Extended kohPeakMolarity(Extended celsius);
// The least molarity with a conductivity (S/cm) at a temperature (°C), found below the peak molarity of
// that temperature; none where no molarity up to the peak reaches it.
std::optional<Extended> kohMolarityFor(Extended conductivity, Extended celsius, Extended peakMolarity);

} // namespace quenlor::operatingpoint
