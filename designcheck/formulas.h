// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formulas of the design check, on working values. Each uses the checked arithmetic of the model, so a
// zero divisor, an undefined or an infinite result raises its error instead of giving a number.

#include <cstdint>

#include "model/numbers.h"

namespace quenlor::designcheck {

// Gas: litres per minute. The calculator's gas is at 0 °C and 1 atm with every amp making gas; a current
// (Faraday) efficiency, a share from 0 to 1, scales it.
Extended gasAtStandard(Extended calculatorGas, Extended currentEfficiency);
// The same gas at a temperature (°C) and an absolute pressure (kPa), by the ideal gas law.
Extended gasAtConditions(Extended standardGas, Extended celsius, Extended kilopascals);
// Millilitres per minute for each watt of the supply.
Extended millilitresPerMinutePerWatt(Extended gas, Extended watts);
// The share of the supply's power, in %, that the hydrogen stores as its heating value.
Extended energyEfficiency(Extended standardGas, Extended watts);
// The watts that warm the cell: the power that the gas does not store.
Extended heatWatts(Extended watts, Extended efficiencyPercent);
// Watt-hours of supply energy for each litre of gas at 0 °C and 1 atm.
Extended wattHoursPerLitre(Extended watts, Extended standardGas);
// Grams of water split per hour.
Extended waterGramsPerHour(Extended standardGas);
// Hours until the reservoir's litres of water are used up.
Extended refillHours(Extended reservoirLitres, Extended waterGramsPerHour);
// Minutes until a leak of all the gas (at its real conditions) into a closed space of the given litres
// brings the space's hydrogen to a volume share (0.04 for the flammable limit).
Extended minutesToHydrogenShare(Extended share, Extended enclosureLitres, Extended realGas);

// The reverse design: what to build for a target gas from a supply.
// Water cells per stack: the supply over the target volts per water cell, rounded half up, at least one;
// OverflowError when the count does not fit.
std::int32_t waterCellsFor(Extended supplyVolts, Extended targetVoltsPerCell);
// Amps per stack for the target gas at 0 °C and 1 atm, with the calculator's own gas per amp, so that the
// flat plate page gives the target back.
Extended ampsPerStack(Extended targetGas, std::int32_t waterCells, Extended stacks, Extended currentEfficiency);
// The smallest plate area per side that carries the amps at a current density (amps per area unit).
Extended plateArea(Extended amps, Extended currentDensity);
// The side of a square of that area; InvalidOpError for a negative area.
Extended squareSide(Extended area);
// The supply's watts for all stacks.
Extended supplyWatts(Extended supplyVolts, Extended ampsPerStack, Extended stacks);
// A size or a current rounded up to whole hundredths, so that what is built is never less than asked for.
Extended upToHundredths(Extended value);

} // namespace quenlor::designcheck
