// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatingpoint/point.h"

#include <cmath>
#include <limits>

#include "designcheck/constants.h"
#include "designcheck/formulas.h"
#include "model/errors.h"
#include "operatingpoint/cell.h"
#include "operatingpoint/electrolyte.h"
#include "operatingpoint/wiring.h"

namespace quenlor::operatingpoint {
namespace {

using designcheck::compute;
using designcheck::figure;
using designcheck::inRange;
using designcheck::kPercent;
using designcheck::Range;

constexpr Range kPositive{0, false, std::nullopt};
constexpr Range kNotNegative{0, true, std::nullopt};
constexpr Range kAtLeastOne{1, true, std::nullopt};
constexpr Range kShareOfHundred{0, false, kPercent};
constexpr Range kCelsius{kLowestCelsius, true, kHighestCelsius};
// A run of up to a day.
constexpr Range kRunMinutes{0, false, 1440};
constexpr Range kKilopascals{0, false, designcheck::kHighestKilopascals};

// The charts' points: the supply's volts from 0 to 1.5 times the panel's, the amps from 0 to twice the
// recommended maximum, in so many steps.
constexpr int kChartSteps = 60;
constexpr Extended kVoltsReach = 1.5L;
constexpr Extended kAmpsReach = 2.0L;

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

using Inputs = designcheck::RangedInputs<Refusal>;

Extended share(Extended percent) { return div(percent, kPercent); }

// How the panel's water cells are wired: on the flat plate page each stack is one path through its water
// cells; on the unipolar page the columns are in series and the water cells of a column are the paths
// that share its current.
struct Wiring {
    Value seriesCells;
    Value paths;
    Value panelAmpsPerPathAmp;
};

Wiring wiringOf(designcheck::PanelKind kind, const designcheck::PanelValues& panel)
{
    using enum designcheck::PanelKind;
    if (kind == UnipolarRectangle || kind == UnipolarCircle)
        return {panel.stacks, panel.waterCells, panel.waterCells};
    return {panel.waterCells, panel.stacks, Value(1)};
}

} // namespace

PointResults operatingPoint(designcheck::PanelKind kind, const designcheck::PanelValues& panel,
                            const CellTexts& cellTexts, const PointTexts& texts, Value centimetresPerUnit,
                            const Separators& separators, Heating& heating)
{
    PointResults results;
    const Inputs inputs(separators, results.refusals);
    const auto number = [&](const std::string& text) { return TryParseFloat(text, separators); };

    const Value grams = number(texts.concentration);
    const Value molarity = compute(kohMolarity, grams);
    results.molarity = molarity;
    if (molarity && !inRange(*molarity, {0, true, kHighestMolarity})) {
        results.warnings.push_back(Warning::Concentration);
        results.molarity = Figure::heldBack();
    }
    const Figure ambient = inputs.read(texts.ambient, Input::Ambient, kCelsius);
    const Figure litres = inputs.read(texts.electrolyteLitres, Input::ElectrolyteLitres, kPositive);
    const Figure onset = inputs.read(texts.onset, Input::Onset, kPositive);
    const Figure bubbles = inputs.read(texts.bubbles, Input::Bubbles, kAtLeastOne);
    const Figure cooling = inputs.read(texts.cooling, Input::Cooling, kNotNegative);
    const Figure limit =
        blank(texts.currentLimit) ? Figure() : inputs.read(texts.currentLimit, Input::CurrentLimit, kPositive);
    const bool limited = !blank(texts.currentLimit);
    const Figure minutes = inputs.read(texts.minutes, Input::Minutes, kRunMinutes);
    const Figure wireLength = inputs.read(texts.wireLength, Input::WireLength, kPositive);
    const Figure wireDrop = inputs.read(texts.wireDrop, Input::WireDrop, kShareOfHundred);
    const Figure alternator = figure(share, inputs.read(texts.alternator, Input::Alternator, kShareOfHundred));
    const Figure engine = figure(share, inputs.read(texts.engine, Input::Engine, kShareOfHundred));
    const Figure efficiency =
        figure(share, inputs.read(cellTexts.currentEfficiency, Input::CurrentEfficiency, kShareOfHundred));
    const Figure kilopascals = inputs.read(cellTexts.kilopascals, Input::Pressure, kKilopascals);

    // The sizes in centimetres.
    const auto centimetres = [&](const std::string& text) { return compute(mul, number(text), centimetresPerUnit); };
    const Value gap = centimetres(cellTexts.gap);
    const Value thickness = centimetres(cellTexts.plateThickness);
    const Value squareCentimetresPerUnit = compute(mul, centimetresPerUnit, centimetresPerUnit);
    const Value areaCm2 = compute(mul, panel.area, squareCentimetresPerUnit);
    const Value outerM2 = compute(
        [](Extended l, Extended w, Extended d) {
            const Extended faces = mul(2, add(add(mul(l, w), mul(l, d)), mul(w, d)));
            return mul(faces, kSquareMetresPerSquareCentimetre);
        },
        centimetres(cellTexts.outerLength), centimetres(cellTexts.outerWidth), centimetres(cellTexts.outerDepth));
    // Every water cell of every stack has two plate sides; the plates are the water cells and one more, per
    // stack or per column.
    const Value plateCm3 = compute([](Extended a, Extended t, Extended cells,
                                      Extended stacks) { return mul(mul(mul(a, t), add(cells, 1)), stacks); },
                                   areaCm2, thickness, panel.waterCells, panel.stacks);

    const Wiring wiring = wiringOf(kind, panel);
    const Figure limitAmps = limited ? limit : Figure(Value(0));
    // The cell, when every figure it needs is there: a stand-in figure carries whether it is, is not, or
    // is held back with an input, into the formulas below.
    std::optional<Cell> cell;
    const Figure cellReady = figure(
        [&](Extended m, Extended area, Extended d, Extended b, Extended e, Extended vc, Extended series, Extended paths,
            Extended perPath, Extended cap) {
            if (area <= 0 || d <= 0 || series <= 0 || paths <= 0)
                throw InvalidOpError();
            cell = Cell{m, area, d, b, e, vc, series, paths, perPath, limited ? std::optional(cap) : std::nullopt};
            return Extended(0);
        },
        results.molarity, Figure(areaCm2), Figure(gap), bubbles, onset, Figure(panel.voltsPerCell),
        Figure(wiring.seriesCells), Figure(wiring.paths), Figure(wiring.panelAmpsPerPathAmp), limitAmps);
    std::optional<Surroundings> around;
    const Figure aroundReady = figure(
        [&](Extended, Extended t, Extended l, Extended plates, Extended u, Extended outer, Extended eff, Extended kpa) {
            around = Surroundings{t, heatCapacity(l, plates), mul(u, outer), eff, kpa};
            return Extended(0);
        },
        cellReady, ambient, litres, Figure(plateCm3), cooling, Figure(outerM2), efficiency, kilopascals);
    const WarmUp* run = nullptr;
    const Figure runReady = figure(
        [&](Extended, Extended m) {
            run = &heating.warmUp(*cell, *around, m);
            return Extended(0);
        },
        aroundReady, minutes);
    const auto ofRun = [&](auto read) { return figure([&](Extended) { return read(*run); }, runReady); };
    const auto minutesOr = [](const std::optional<Extended>& when) {
        return when.value_or(std::numeric_limits<Extended>::infinity());
    };

    results.ampsCold =
        figure([&](Extended, Extended t) { return panelAmps(*cell, pathAmps(*cell, t)); }, cellReady, ambient);
    results.ampsHot = ofRun([&](const WarmUp& w) { return panelAmps(*cell, w.endPathAmps); });
    results.steadyCelsius = figure(
        [&](Extended) {
            const std::optional<Extended> steady = heating.steadyCelsius(*cell, *around);
            if (!steady)
                throw InvalidOpError(); // below freezing, outside the correlation
            return *steady;
        },
        aroundReady);
    results.minutesToHot = ofRun([&](const WarmUp& w) { return minutesOr(w.minutesToHot); });
    results.minutesToBoil = ofRun([&](const WarmUp& w) { return minutesOr(w.minutesToBoil); });
    results.boilsFrom = figure([&](Extended) { return heating.boilsFromCelsius(*around); }, aroundReady);
    const Figure hotPathAmps = ofRun([](const WarmUp& w) { return w.endPathAmps; });
    results.gasHot =
        figure([&](Extended i, Extended eff) { return gasLitresPerMinute(*cell, i, eff); }, hotPathAmps, efficiency);
    const Figure supplyVolts = Figure(panel.supplyVolts);
    const Figure hotSupplyAmps = figure([&](Extended i) { return supplyAmps(*cell, i); }, hotPathAmps);
    const Figure hotWatts = figure(mul, supplyVolts, hotSupplyAmps);
    results.efficiencyHot = figure(designcheck::energyEfficiency, results.gasHot, hotWatts);
    results.recommendedAmps = figure([&](Extended, Extended perPath) { return panelAmps(*cell, perPath); }, cellReady,
                                     Figure(panel.recommendedAmps));

    // The wire carries the supply's amps; it is sized for the voltage drop and to carry what its fuse
    // lets through, so that the fuse protects it.
    results.fuse = figure(
        [](Extended amps) {
            const std::optional<Extended> rating = fuseFor(amps);
            if (!rating)
                throw OverflowError();
            return *rating;
        },
        hotSupplyAmps);
    results.wireSquareMillimetres = figure(dropSquareMillimetres, wireLength, hotSupplyAmps, supplyVolts, wireDrop);
    if (results.wireSquareMillimetres && results.fuse)
        results.wire = wireFor(*results.wireSquareMillimetres, *results.fuse);
    results.supplyAmpsHot = hotSupplyAmps;
    if (hotSupplyAmps && (!results.fuse || (results.wireSquareMillimetres && !results.wire)))
        results.warnings.push_back(Warning::BeyondTables);

    results.engineFuelWatts =
        figure([](Extended w, Extended a, Extended e) { return div(w, mul(a, e)); }, hotWatts, alternator, engine);
    results.gasEnergyWatts = figure(
        [](Extended gas) {
            const Extended hydrogenMolesPerSecond = div(
                mul(div(gas, designcheck::kMolarVolume), designcheck::kHydrogenShare), designcheck::kSecondsPerMinute);
            return mul(hydrogenMolesPerSecond, kHydrogenLowerHeatingValue);
        },
        results.gasHot);
    results.gasEnergyShare = figure([](Extended gas, Extended fuel) { return mul(kPercent, div(gas, fuel)); },
                                    results.gasEnergyWatts, results.engineFuelWatts);

    if (run && panel.supplyVolts)
        results.chartsOf =
            ChartsOf{*cell, *around, *minutes, *panel.supplyVolts, results.ampsHot, results.recommendedAmps};

    if (results.ampsCold && results.ampsHot && *results.ampsHot > mul(*results.ampsCold, kRunawayRatio))
        results.warnings.push_back(Warning::Runaway);
    if (results.steadyCelsius && std::isinf(*results.steadyCelsius))
        results.warnings.push_back(Warning::NoSteady);
    if (results.minutesToBoil && minutes && *results.minutesToBoil <= *minutes)
        results.warnings.push_back(Warning::Boiling);
    results.hotPlateAmps = hotPathAmps;
    results.plateMaximum = Figure(panel.recommendedAmps);
    if (hotPathAmps && panel.recommendedAmps && *hotPathAmps > *panel.recommendedAmps)
        results.warnings.push_back(Warning::Overload);
    return results;
}

Charts charts(const ChartsOf& of, Heating& heating)
{
    Charts charts;
    const Cell& cell = of.cell;
    try {
        const WarmUp& run = heating.warmUp(cell, of.around, of.minutes);
        const Extended cold = of.around.ambientCelsius;
        const Extended hot = run.endCelsius;
        const Extended series = cell.seriesCells;
        const Extended top = mul(of.supplyVolts, kVoltsReach);
        for (int step = 0; step <= kChartSteps; ++step) {
            const Extended volts = div(mul(top, step), kChartSteps);
            const Extended perCell = div(volts, series);
            charts.currentVoltage.rows.push_back({volts, panelAmps(cell, pathAmpsAt(cell, perCell, cold)),
                                                  panelAmps(cell, pathAmpsAt(cell, perCell, hot))});
        }
        charts.currentVoltage.markX = of.supplyVolts;
        charts.currentVoltage.markY = of.ampsHot;
        charts.currentVoltage.limit = cell.panelAmpsLimit;
        for (const WarmUpPoint& point : run.points)
            charts.warmUp.rows.push_back({point.minutes, point.celsius, point.panelAmps});
        if (of.recommendedAmps) {
            // At each current the volts per water cell it needs at the end of the run's temperature.
            const Extended topAmps = mul(*of.recommendedAmps, kAmpsReach);
            for (int step = 1; step <= kChartSteps; ++step) {
                const Extended amps = div(mul(topAmps, step), kChartSteps);
                const Extended perPath = div(amps, cell.panelAmpsPerPathAmp);
                const Extended perCell = add(onsetVoltsAt(cell, hot), mul(perPath, cellOhms(cell, hot)));
                const Extended gas = gasLitresPerMinute(cell, perPath, of.around.currentEfficiency);
                const Extended watts = mul(mul(perCell, series), supplyAmps(cell, perPath));
                charts.gas.rows.push_back({amps, gas, designcheck::energyEfficiency(gas, watts)});
            }
            charts.gas.markX = of.recommendedAmps;
        }
    } catch (const CalcError&) {
        // A chart that cannot be computed whole shows no points.
        return {};
    }
    return charts;
}

Figure reverseConcentration(const designcheck::ReverseResults& reverse, const CellTexts& cellTexts,
                            const PointTexts& texts, Value centimetresPerUnit, const Separators& separators,
                            Heating& heating)
{
    const auto number = [&](const std::string& text) { return TryParseFloat(text, separators); };
    const Value ambient = number(texts.ambient);
    const Value bubbles = number(texts.bubbles);
    const Value onset = number(texts.onset);
    const Value gap = number(cellTexts.gap);
    const bool given = reverse.voltsPerCell && reverse.amps && reverse.plateArea && centimetresPerUnit && ambient &&
                       bubbles && onset && gap;
    // What the page refuses, or cannot read, it names itself: held back, not a concentration that is missing.
    if (!given || !inRange(*ambient, kCelsius) || *bubbles < 1 || *onset <= 0 || *gap <= 0 || *reverse.amps <= 0)
        return Figure::heldBack();
    return compute(
        [&heating](Extended vc, Extended amps, Extended area, Extended cmPerUnit, Extended d, Extended b, Extended e,
                   Extended t) -> Extended {
            // R = (V_c - E(t)) / I, sigma = d b / (R A), then the molarity of that sigma.
            const Extended areaCm2 = mul(area, mul(cmPerUnit, cmPerUnit));
            const Cell atOnset{0, areaCm2, mul(d, cmPerUnit), b, e, vc, 1, 1, 1, std::nullopt};
            const Extended ohms = div(sub(vc, onsetVoltsAt(atOnset, t)), amps);
            if (ohms <= 0)
                throw InvalidOpError();
            const Extended sigma = div(mul(atOnset.gapCm, b), mul(ohms, areaCm2));
            const std::optional<Extended> molarity = kohMolarityFor(sigma, t, heating.peakMolarity(t));
            if (!molarity)
                throw InvalidOpError();
            return kohGramsPerLitre(*molarity);
        },
        Value(reverse.voltsPerCell), Value(reverse.amps), Value(reverse.plateArea), centimetresPerUnit, gap, bubbles,
        onset, ambient);
}

} // namespace quenlor::operatingpoint
