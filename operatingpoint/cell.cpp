// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatingpoint/cell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "designcheck/constants.h"
#include "designcheck/formulas.h"
#include "designcheck/panel.h"
#include "model/errors.h"
#include "operatingpoint/bisection.h"
#include "operatingpoint/constants.h"
#include "operatingpoint/electrolyte.h"

namespace quenlor::operatingpoint {
namespace {

using designcheck::kSecondsPerMinute;

constexpr Extended kSecondsPerHour = 3600.0L;

// Water cells through which the panel's current makes gas: every one of every path.
Extended waterCells(const Cell& cell) { return mul(cell.seriesCells, cell.paths); }

// The latent heat the gas carries off as vapour at a temperature (°C), watts.
Extended vapourWatts(const Cell& cell, const Surroundings& around, Extended amps, Extended celsius)
{
    const Extended gas = gasLitresPerMinute(cell, amps, around.currentEfficiency);
    const Extended gramsPerHour =
        designcheck::vapourWaterGramsPerHour(gas, around.kilopascals, designcheck::vapourPressure(celsius));
    const Extended joulesPerGram = sub(kLatentHeatAtZero, mul(kLatentHeatPerKelvin, celsius));
    return div(mul(gramsPerHour, joulesPerGram), kSecondsPerHour);
}

// One water cell's resistance at a conductivity (S/cm), ohms.
Extended ohmsAt(const Cell& cell, Extended sigma)
{
    return div(mul(cell.gapCm, cell.bubbleFactor), mul(sigma, cell.areaCm2));
}

} // namespace

Extended onsetVoltsAt(const Cell& cell, Extended celsius)
{
    return sub(cell.onsetVolts, mul(kOnsetVoltsPerKelvin, sub(celsius, kOnsetCelsius)));
}

Extended cellOhms(const Cell& cell, Extended celsius)
{
    const Extended sigma = kohConductivity(cell.molarity, celsius);
    if (sigma <= 0)
        throw OverflowError(); // no conduction: an infinite resistance
    return ohmsAt(cell, sigma);
}

Extended pathAmpsAt(const Cell& cell, Extended voltsPerCell, Extended celsius)
{
    const Extended drive = sub(voltsPerCell, onsetVoltsAt(cell, celsius));
    if (drive <= 0)
        return 0;
    // The conductivity once: it is most of a step of the warm-up.
    const Extended sigma = kohConductivity(cell.molarity, celsius);
    if (sigma <= 0)
        return 0;
    const Extended amps = div(drive, ohmsAt(cell, sigma));
    if (cell.panelAmpsLimit)
        return std::min(amps, div(*cell.panelAmpsLimit, cell.panelAmpsPerPathAmp));
    return amps;
}

Extended pathAmps(const Cell& cell, Extended celsius) { return pathAmpsAt(cell, cell.voltsPerCell, celsius); }

Extended panelAmps(const Cell& cell, Extended pathAmps) { return mul(pathAmps, cell.panelAmpsPerPathAmp); }

Extended supplyAmps(const Cell& cell, Extended pathAmps) { return mul(pathAmps, cell.paths); }

Extended gasLitresPerMinute(const Cell& cell, Extended pathAmps, Extended currentEfficiency)
{
    return mul(mul(mul(pathAmps, waterCells(cell)), designcheck::gasPerAmp()), currentEfficiency);
}

Extended heatCapacity(Extended electrolyteLitres, Extended plateCubicCentimetres)
{
    const Extended electrolyte = mul(mul(electrolyteLitres, kKilogramsPerLitre), kElectrolyteJoulesPerKilogramKelvin);
    const Extended plates = mul(mul(plateCubicCentimetres, kSteelGramsPerCubicCentimetre), kSteelJoulesPerGramKelvin);
    return add(electrolyte, plates);
}

Extended boilingCelsius(Extended kilopascals)
{
    // The vapour pressure rises with the temperature: bisection to the last bit.
    if (designcheck::vapourPressure(kHighestCelsius) <= kilopascals)
        return kHighestCelsius;
    if (designcheck::vapourPressure(kLowestCelsius) >= kilopascals)
        return kLowestCelsius;
    return bisect({kLowestCelsius, kHighestCelsius},
                  [&](Extended celsius) { return designcheck::vapourPressure(celsius) < kilopascals; })
        .low;
}

Extended boilsFromCelsius(const Surroundings& around)
{
    return sub(boilingCelsius(around.kilopascals), kBoilingMargin);
}

Extended netHeatWatts(const Cell& cell, const Surroundings& around, Extended celsius)
{
    // Above the thermoneutral voltage every volt more per water cell is heat; below it the cell takes heat in.
    const Extended amps = pathAmps(cell, celsius);
    const Extended electric =
        mul(mul(waterCells(cell), amps), sub(cell.voltsPerCell, designcheck::kThermoneutralVolts));
    const Extended loss = mul(around.coolingWattsPerKelvin, sub(celsius, around.ambientCelsius));
    return sub(sub(electric, vapourWatts(cell, around, amps, celsius)), loss);
}

std::optional<Extended> steadyCelsius(const Cell& cell, const Surroundings& around)
{
    const Extended boils = boilsFromCelsius(around);
    if (netHeatWatts(cell, around, boils) > 0)
        return std::numeric_limits<Extended>::infinity();
    // Warming: the balance lies between the ambient and boiling; cooling, between 0 °C and the ambient.
    Bracket bracket{around.ambientCelsius, boils};
    if (netHeatWatts(cell, around, around.ambientCelsius) < 0) {
        bracket = {kLowestCelsius, around.ambientCelsius};
        if (netHeatWatts(cell, around, kLowestCelsius) < 0)
            return std::nullopt;
    }
    bracket = bisect(bracket, [&](Extended celsius) { return netHeatWatts(cell, around, celsius) > 0; });
    return div(add(bracket.low, bracket.high), 2);
}

WarmUp warmUp(const Cell& cell, const Surroundings& around, Extended minutes)
{
    WarmUp run;
    const Extended boils = boilsFromCelsius(around);
    const std::optional<Extended> steady = steadyCelsius(cell, around);
    // Beyond the run the steps go on only to find a time that comes: the steady temperature lies above it.
    const auto comes = [&](Extended celsius) { return steady && *steady >= celsius; };
    const Extended runSeconds = mul(minutes, kSecondsPerMinute);
    Extended celsius = std::min(around.ambientCelsius, boils);
    const auto reached = [&](std::optional<Extended>& when, Extended threshold, Extended seconds) {
        if (!when && celsius >= threshold)
            when = div(seconds, kSecondsPerMinute);
    };
    // The steps are counted as well: a whole minute is every 60th of them, with no division to find it.
    const auto stepsPerMinute = static_cast<long>(kSecondsPerMinute / kStepSeconds);
    long step = 0;
    for (Extended seconds = 0;; seconds = add(seconds, kStepSeconds), ++step) {
        reached(run.minutesToHot, kHotCelsius, seconds);
        reached(run.minutesToBoil, boils, seconds);
        if (seconds <= runSeconds && step % stepsPerMinute == 0)
            run.points.push_back({div(seconds, kSecondsPerMinute), celsius, panelAmps(cell, pathAmps(cell, celsius))});
        if (seconds == runSeconds || (seconds < runSeconds && seconds + kStepSeconds > runSeconds)) {
            run.endCelsius = celsius;
            run.endPathAmps = pathAmps(cell, celsius);
        }
        const bool hotPending = !run.minutesToHot && comes(kHotCelsius);
        const bool boilPending = !run.minutesToBoil && comes(boils);
        if (seconds >= runSeconds && (!(hotPending || boilPending) || seconds >= kLongestRunSeconds))
            break;
        if (celsius < boils) {
            celsius = add(celsius, div(mul(kStepSeconds, netHeatWatts(cell, around, celsius)), around.joulesPerKelvin));
            celsius = std::min(celsius, boils);
            if (celsius < kLowestCelsius)
                throw InvalidOpError(); // the correlation does not reach below freezing
        }
    }
    return run;
}

} // namespace quenlor::operatingpoint
