// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/formulas.h"

#include <cmath>
#include <limits>

#include "designcheck/constants.h"
#include "calculator/constants.h"
#include "model/errors.h"

namespace quenlor::designcheck {

Extended gasAtStandard(Extended calculatorGas, Extended currentEfficiency)
{
    return mul(calculatorGas, currentEfficiency);
}

Extended gasAtConditions(Extended standardGas, Extended celsius, Extended kilopascals)
{
    const Extended warmer = div(mul(standardGas, add(kZeroCelsius, celsius)), kZeroCelsius);
    return div(mul(warmer, kStandardPressure), kilopascals);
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

Extended waterGramsPerHour(Extended standardGas)
{
    const Extended molesPerHour = div(mul(standardGas, kMinutesPerHour), kMolarVolume);
    return mul(mul(molesPerHour, kHydrogenShare), kWaterMolarMass);
}

Extended refillHours(Extended reservoirLitres, Extended waterGramsPerHour)
{
    return div(mul(kGramsPerLitreOfWater, reservoirLitres), waterGramsPerHour);
}

Extended minutesToHydrogenShare(Extended share, Extended enclosureLitres, Extended realGas)
{
    return div(mul(share, enclosureLitres), mul(kHydrogenShare, realGas));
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

Extended plateArea(Extended amps, Extended currentDensity) { return div(amps, currentDensity); }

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

} // namespace quenlor::designcheck
