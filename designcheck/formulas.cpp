// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/formulas.h"

#include <cmath>
#include <limits>

#include "calculator/constants.h"
#include "designcheck/constants.h"
#include "model/errors.h"

namespace quenlor::designcheck {

Extended vapourPressure(Extended celsius)
{
    const Extended exponent = mul(sub(kBuckB, div(celsius, kBuckC)), div(celsius, add(kBuckD, celsius)));
    return mul(kBuckKilopascals, std::exp(exponent));
}

Extended gasAtStandard(Extended calculatorGas, Extended currentEfficiency)
{
    return mul(calculatorGas, currentEfficiency);
}

Extended gasAtConditions(Extended standardGas, Extended celsius, Extended kilopascals)
{
    const Extended warmer = div(mul(standardGas, add(kZeroCelsius, celsius)), kZeroCelsius);
    return div(mul(warmer, kStandardPressure), kilopascals);
}

Extended wetGas(Extended dryGas, Extended kilopascals, Extended vapourKilopascals)
{
    return div(mul(dryGas, kilopascals), sub(kilopascals, vapourKilopascals));
}

Extended millilitresPerMinutePerWatt(Extended gas, Extended watts)
{
    return div(mul(kMillilitresPerLitre, gas), watts);
}

Extended energyEfficiency(Extended standardGas, Extended watts)
{
    const Extended molesPerMinute = div(standardGas, kMolarVolume);
    const Extended hydrogenPerMinute = mul(molesPerMinute, kHydrogenShare);
    const Extended storedWatts = div(mul(hydrogenPerMinute, kHydrogenHeatingValue), kSecondsPerMinute);
    return div(mul(kPercent, storedWatts), watts);
}

Extended heatWatts(Extended watts, Extended efficiencyPercent)
{
    return mul(watts, sub(1, div(efficiencyPercent, kPercent)));
}

Extended wattHoursPerLitre(Extended watts, Extended standardGas)
{
    return div(watts, mul(kMinutesPerHour, standardGas));
}

Extended electrolysisWaterGramsPerHour(Extended standardGas)
{
    const Extended molesPerHour = div(mul(standardGas, kMinutesPerHour), kMolarVolume);
    return mul(mul(molesPerHour, kHydrogenShare), kWaterMolarMass);
}

Extended vapourWaterGramsPerHour(Extended standardGas, Extended kilopascals, Extended vapourKilopascals)
{
    // Each mole of dry gas carries p_w / (p - p_w) moles of vapour.
    const Extended gasMolesPerHour = div(mul(standardGas, kMinutesPerHour), kMolarVolume);
    const Extended vapourPerGas = div(vapourKilopascals, sub(kilopascals, vapourKilopascals));
    return mul(mul(gasMolesPerHour, vapourPerGas), kWaterMolarMass);
}

Extended refillHours(Extended reservoirLitres, Extended waterGramsPerHour)
{
    return div(mul(kGramsPerLitreOfWater, reservoirLitres), waterGramsPerHour);
}

Extended steadyHydrogenShare(Extended leakGas, Extended ventilation)
{
    if (leakGas == 0)
        return 0; // no gas comes in, whatever air passes
    return div(mul(kHydrogenShare, leakGas), add(leakGas, ventilation));
}

Extended minutesToHydrogenShare(Extended share, Extended enclosureLitres, Extended leakGas, Extended ventilation)
{
    if (steadyHydrogenShare(leakGas, ventilation) <= share)
        return std::numeric_limits<Extended>::infinity();
    // The share rises as H / (Q + Qv) (1 - exp(-(Q + Qv) t / V)); solved for t.
    const Extended flow = add(leakGas, ventilation);
    const Extended hydrogen = mul(kHydrogenShare, leakGas);
    return mul(-div(enclosureLitres, flow), std::log1p(-div(mul(share, flow), hydrogen)));
}

Extended ventilationForShare(Extended share, Extended leakGas)
{
    return sub(div(mul(kHydrogenShare, leakGas), share), leakGas);
}

Extended measuredGas(Extended litres, Extended seconds, Extended celsius)
{
    // The bottle holds vapour at p_w(t) besides the gas, at one atmosphere and t.
    const Extended perMinute = mul(div(litres, seconds), kSecondsPerMinute);
    const Extended dryShare = div(sub(kStandardPressure, vapourPressure(celsius)), kStandardPressure);
    return div(mul(mul(perMinute, dryShare), kZeroCelsius), add(kZeroCelsius, celsius));
}

std::int32_t waterCellsFor(Extended supplyVolts, Extended targetVoltsPerCell)
{
    const Extended rounded = std::floor(add(div(supplyVolts, targetVoltsPerCell), 0.5L));
    if (rounded > std::numeric_limits<std::int32_t>::max())
        throw OverflowError();
    return rounded < 1 ? 1 : static_cast<std::int32_t>(rounded);
}

Extended ampsPerStack(Extended targetGas, std::int32_t waterCells, Extended stacks, Extended currentEfficiency)
{
    const Extended gasPerAmp = mul(kHhoFactor, kLitresPerCubicFoot);
    return div(targetGas, mul(mul(mul(gasPerAmp, waterCells), stacks), currentEfficiency));
}

Extended plateArea(Extended amps, Extended currentDensity, Extended loadShare)
{
    return div(amps, mul(currentDensity, loadShare));
}

Extended squareSide(Extended area)
{
    if (area < 0)
        throw InvalidOpError();
    return std::sqrt(area);
}

Extended supplyWatts(Extended supplyVolts, Extended ampsPerStack, Extended stacks)
{
    return mul(mul(supplyVolts, ampsPerStack), stacks);
}

Extended upToHundredths(Extended value) { return div(std::ceil(mul(value, 100)), 100); }

VoltsRegion voltsRegion(Extended voltsPerCell)
{
    if (voltsPerCell < kReversibleVolts)
        return VoltsRegion::BelowReversible;
    if (voltsPerCell < kThermoneutralVolts)
        return VoltsRegion::TakesHeatIn;
    if (voltsPerCell < kLowVoltsPerCell)
        return VoltsRegion::Low;
    if (voltsPerCell <= kHighVoltsPerCell)
        return VoltsRegion::Recommended;
    return VoltsRegion::High;
}

} // namespace quenlor::designcheck
