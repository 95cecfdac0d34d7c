// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/check.h"

#include <cmath>
#include <limits>

#include "designcheck/constants.h"
#include "designcheck/formulas.h"
#include "model/errors.h"

namespace quenlor::designcheck {
namespace {

// Empty fields are common here, so a text that is no number is an answer, not an error.
Value number(const std::string& text, const Separators& separators) { return TryParseFloat(text, separators); }

// A formula over values that all exist; none when one is missing or the formula raises an error.
template <class Formula, class... Values>
auto compute(Formula formula, const Values&... values) -> std::optional<decltype(formula(*values...))>
{
    if (!(values.has_value() && ...))
        return std::nullopt;
    try {
        return formula(*values...);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// A count of stacks: a whole number from 1.
Count count(const std::string& text, const Separators& separators)
{
    const Value value = number(text, separators);
    if (!value || *value < 1 || *value > std::numeric_limits<std::int32_t>::max() || std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

Value share(const std::string& percentText, const Separators& separators)
{
    return compute([](Extended percent) { return div(percent, kPercent); }, number(percentText, separators));
}

} // namespace

CheckResults checkDesign(const CheckTexts& texts, const Separators& separators)
{
    const Value gas = number(texts.gas, separators);
    const Value watts = number(texts.watts, separators);
    const Value efficiencyShare = share(texts.currentEfficiency, separators);
    const Value reservoir = number(texts.reservoirLitres, separators);
    const Value enclosure = number(texts.enclosureLitres, separators);

    CheckResults results;
    results.voltsPerCell = number(texts.voltsPerCell, separators);
    results.load = compute([](Extended amps, Extended maximum) { return mul(kPercent, div(amps, maximum)); },
                           number(texts.amps, separators), number(texts.maximumAmps, separators));
    results.gasStandard = compute(gasAtStandard, gas, efficiencyShare);
    results.gasReal = compute(gasAtConditions, results.gasStandard, number(texts.gasCelsius, separators),
                              number(texts.kilopascals, separators));
    results.millilitresPerWatt = compute(millilitresPerMinutePerWatt, results.gasStandard, watts);
    results.millilitresPerWattReal = compute(millilitresPerMinutePerWatt, results.gasReal, watts);
    results.efficiency = compute(energyEfficiency, results.gasStandard, watts);
    results.heatWatts = compute(heatWatts, watts, results.efficiency);
    results.wattHoursPerLitre = compute(wattHoursPerLitre, watts, results.gasStandard);
    results.waterGramsPerHour = compute(waterGramsPerHour, results.gasStandard);
    results.refillHours = compute(refillHours, reservoir, results.waterGramsPerHour);
    const auto minutesTo = [&](Extended limit) {
        return compute(
            [limit](Extended litres, Extended gasReal) { return minutesToHydrogenShare(limit, litres, gasReal); },
            enclosure, results.gasReal);
    };
    results.minutesToQuarterLimit = minutesTo(kQuarterFlammableLimit);
    results.minutesToFlammable = minutesTo(kLowerFlammableLimit);
    return results;
}

ReverseResults reverseDesign(const ReverseTexts& texts, Value currentDensity, const Separators& separators)
{
    ReverseResults results;
    results.supplyVolts = number(texts.supplyVolts, separators);
    results.stacks = count(texts.stacks, separators);
    const Value stacks = compute([](std::int32_t n) { return Extended(n); }, results.stacks);
    results.waterCells = compute(waterCellsFor, results.supplyVolts, number(texts.voltsPerCell, separators));
    results.plates = compute(
        [](std::int32_t cells) {
            if (cells == std::numeric_limits<std::int32_t>::max())
                throw OverflowError();
            return cells + 1;
        },
        results.waterCells);
    results.voltsPerCell = compute([](Extended supply, std::int32_t cells) { return div(supply, cells); },
                                   results.supplyVolts, results.waterCells);
    results.amps = compute(ampsPerStack, number(texts.targetGas, separators), results.waterCells, stacks,
                           share(texts.currentEfficiency, separators));
    results.plateArea = compute(plateArea, results.amps, currentDensity);
    results.plateSide = compute(squareSide, results.plateArea);
    results.watts = compute(supplyWatts, results.supplyVolts, results.amps, stacks);
    return results;
}

std::vector<Warning> warningsFor(const CheckResults& results)
{
    std::vector<Warning> warnings;
    if (const Value volts = results.voltsPerCell) {
        if (*volts < kThermoneutralVolts)
            warnings.push_back(Warning::BelowThermoneutral);
        else if (*volts < kLowVoltsPerCell)
            warnings.push_back(Warning::LowVolts);
        else if (*volts > kHighVoltsPerCell)
            warnings.push_back(Warning::HighVolts);
    }
    if (results.load && *results.load > kPercent)
        warnings.push_back(Warning::Overload);
    if (results.efficiency && *results.efficiency > kPercent)
        warnings.push_back(Warning::ImpossibleEfficiency);
    if (results.minutesToFlammable && *results.minutesToFlammable < kLeakWarningMinutes)
        warnings.push_back(Warning::FlammableSoon);
    return warnings;
}

} // namespace quenlor::designcheck
