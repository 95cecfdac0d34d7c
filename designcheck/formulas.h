// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formulas of the design check, on working values, each with its units. Each uses the checked arithmetic
// of the model, so a zero divisor, an undefined or an infinite result raises its error instead of giving a
// number. The gases are ideal, the gas leaves the electrolyte saturated with water vapour at its temperature,
// and a closed space mixes whatever enters it at once (docs/design-check.md gives the reasons).

#include <cstdint>

#include "model/numbers.h"

namespace quenlor::designcheck {

// Vapour pressure of water at a temperature (°C), kPa.
Extended vapourPressure(Extended celsius);

// Gas: litres per minute. The calculator's gas is dry, at 0 °C and 1 atm, with every amp making gas; a
// current (Faraday) efficiency, a share from 0 to 1, scales it.
Extended gasAtStandard(Extended calculatorGas, Extended currentEfficiency);
// The same dry gas at a temperature (°C) and an absolute pressure (kPa), by the ideal gas law.
Extended gasAtConditions(Extended standardGas, Extended celsius, Extended kilopascals);
// Dry gas at an absolute pressure (kPa) with the vapour (kPa) it carries added: what a bottle over water
// collects there. The vapour takes its share p_w / p of the volume.
Extended wetGas(Extended dryGas, Extended kilopascals, Extended vapourKilopascals);
// Millilitres per minute for each watt of the supply.
Extended millilitresPerMinutePerWatt(Extended gas, Extended watts);
// The share of the supply's power, in %, that the hydrogen stores as its higher heating value. Above 100 %
// between the reversible and the thermoneutral voltage, where the cell takes heat in.
Extended energyEfficiency(Extended standardGas, Extended watts);
// The watts that warm the cell: the power that the gas does not store. Negative where it takes heat in.
Extended heatWatts(Extended watts, Extended efficiencyPercent);
// Watt-hours of supply energy for each litre of gas at 0 °C and 1 atm.
Extended wattHoursPerLitre(Extended watts, Extended standardGas);
// Grams of water split into gas per hour.
Extended electrolysisWaterGramsPerHour(Extended standardGas);
// Grams of water per hour that leave as vapour in the gas, at the gas's absolute pressure and vapour
// pressure (kPa).
Extended vapourWaterGramsPerHour(Extended standardGas, Extended kilopascals, Extended vapourKilopascals);
// Hours until the reservoir's litres of water are used up.
Extended refillHours(Extended reservoirLitres, Extended waterGramsPerHour);

// A leak of all the gas into a closed space of V litres at one atmosphere, mixed at once, through which Qv
// litres per minute of fresh air pass and as much mixture leaves: Q litres per minute of dry gas at
// 101.325 kPa come in, two thirds of it hydrogen (H). The hydrogen's share settles at H / (Q + Qv).
Extended steadyHydrogenShare(Extended leakGas, Extended ventilation);
// Minutes until the share reaches s: -V / (Q + Qv) ln(1 - s (Q + Qv) / H); infinity when the share settles
// at or below s and so never reaches it.
Extended minutesToHydrogenShare(Extended share, Extended enclosureLitres, Extended leakGas, Extended ventilation);
// Litres per minute of fresh air that keep the share below s for good: H / s - Q.
Extended ventilationForShare(Extended share, Extended leakGas);

// The bottle test: litres of gas collected over water at a temperature (°C) and one atmosphere in some
// seconds, as litres per minute of dry gas at 0 °C and 1 atm.
Extended measuredGas(Extended litres, Extended seconds, Extended celsius);

// The reverse design: what to build for a target gas from a supply.
// Water cells per stack: the supply over the target volts per water cell, rounded half up, at least one;
// OverflowError when the count does not fit.
std::int32_t waterCellsFor(Extended supplyVolts, Extended targetVoltsPerCell);
// Amps per stack for the target gas at 0 °C and 1 atm, with the calculator's own gas per amp, so that the
// flat plate page gives the target back.
Extended ampsPerStack(Extended targetGas, std::int32_t waterCells, Extended stacks, Extended currentEfficiency);
// The plate area per side that carries the amps at a share (0 to 1) of the recommended current density
// (amps per area unit).
Extended plateArea(Extended amps, Extended currentDensity, Extended loadShare);
// The side of a square of that area; InvalidOpError for a negative area.
Extended squareSide(Extended area);
// The supply's watts for all stacks.
Extended supplyWatts(Extended supplyVolts, Extended ampsPerStack, Extended stacks);
// A size or a current rounded up to whole hundredths, so that what is built is never less than asked for.
Extended upToHundredths(Extended value);

// Where volts per water cell lie, lowest first.
enum class VoltsRegion {
    BelowReversible, // below 1.229: no electrolysis
    TakesHeatIn,     // 1.229 to below 1.481
    Low,             // 1.481 to below 1.8
    Recommended,     // 1.8 to 2.5
    High,            // above 2.5: mostly heat
};
VoltsRegion voltsRegion(Extended voltsPerCell);

} // namespace quenlor::designcheck
