// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating point from the checked panel's figures, the cell's sizes and the texts of the page's
// inputs to the values it shows and the points of its charts: each result is a number, none when it cannot
// be computed, or held back when an input lies outside what the formulas hold for.

#include <optional>
#include <string>
#include <vector>

#include "designcheck/check.h"
#include "designcheck/compute.h"
#include "designcheck/panel.h"
#include "model/numbers.h"
#include "operatingpoint/constants.h"
#include "operatingpoint/heating.h"

namespace quenlor::operatingpoint {

using designcheck::Figure;
using designcheck::Value;

// The page's inputs as typed.
struct PointTexts {
    std::string concentration;     // KOH, g/L
    std::string ambient;           // °C
    std::string electrolyteLitres; // in the cells and the reservoir
    std::string onset;             // volts per water cell at 25 °C
    std::string bubbles;           // the gas bubbles' resistance factor
    std::string cooling;           // W/(m² K)
    std::string currentLimit;      // the panel's amps; empty: none
    std::string minutes;           // the run
    std::string wireLength;        // the supply wire's loop, metres
    std::string wireDrop;          // %
    std::string alternator;        // %
    std::string engine;            // %

    bool operator==(const PointTexts&) const = default;
};

// What the cell dimension page and the generator size say, in units of the selected system, and the
// Design Check's current efficiency (%) and pressure (kPa) as typed.
struct CellTexts {
    std::string gap;            // the gasket thickness between neighbouring plates
    std::string plateThickness; //
    std::string outerLength;    // the generator: a round one's diameter for its length and width
    std::string outerWidth;
    std::string outerDepth;
    std::string currentEfficiency;
    std::string kilopascals;

    bool operator==(const CellTexts&) const = default;
};

// The inputs held back outside their range, in the order they are named.
enum class Input {
    Ambient,
    ElectrolyteLitres,
    Onset,
    Bubbles,
    Cooling,
    CurrentLimit,
    Minutes,
    WireLength,
    WireDrop,
    Alternator,
    Engine,
    CurrentEfficiency,
    Pressure,
};

struct Refusal {
    Input input;
    designcheck::Range range;
};

// A chart's points: each row the x value, then each curve's y value in the legend's order.
struct ChartRows {
    std::vector<std::vector<Extended>> rows;
    std::optional<Extended> markX; // the operating point, or the recommended maximum
    std::optional<Extended> markY;
    std::optional<Extended> limit; // the current limit's amps
};

// What the charts are drawn from: the cell in its surroundings through its run, the supply's volts, and
// the panel's amps at the end of the run and at the recommended maximum, none where they cannot be
// computed. The wire, the fuse, the alternator and the engine change none of it.
struct ChartsOf {
    Cell cell;
    Surroundings around;
    Extended minutes;
    Extended supplyVolts;
    Value ampsHot;
    Value recommendedAmps;

    bool operator==(const ChartsOf&) const = default;
};

struct Charts {
    ChartRows currentVoltage; // supply volts: cold amps, hot amps
    ChartRows warmUp;         // minutes: °C, amps
    ChartRows gas;            // amps: L/min, efficiency %
};

enum class Warning {
    Concentration, // outside 0 to 12 mol/L
    Runaway,       // the hot amps more than 1.25 times the cold
    NoSteady,      // no steady temperature below boiling
    Boiling,       // the run boils
    Overload,      // above the recommended maximum amps
    BeyondTables,  // more amps than the largest fuse or wire of the tables carries
};

struct PointResults {
    Figure molarity;
    Figure ampsCold; // the panel's operating amps
    Figure ampsHot;
    Figure steadyCelsius;         // infinity: above boiling
    Figure minutesToHot;          // infinity: never
    Figure minutesToBoil;         // infinity: never
    Figure boilsFrom;             // °C
    Figure gasHot;                // L/min dry at 0 °C and 1 atm
    Figure efficiencyHot;         // % of the supply's power as hydrogen's higher heating value
    Figure recommendedAmps;       // the panel's amps at the recommended maximum current density
    Figure hotPlateAmps;          // through one plate or one path at the end of the run
    Figure plateMaximum;          // what one plate or path carries at the recommended maximum current density
    Figure wireSquareMillimetres; // the cross-section the drop asks for
    std::optional<WireSize> wire;
    Figure fuse;
    Figure supplyAmpsHot; // what the supply gives at the end of the run, all stacks
    Figure engineFuelWatts;
    Figure gasEnergyWatts; // on hydrogen's lower heating value
    Figure gasEnergyShare; // of the engine's fuel, %
    std::vector<Refusal> refusals;
    std::vector<Warning> warnings;
    std::optional<ChartsOf> chartsOf; // none: the charts show no points
};

// The panel's kind says how its water cells are wired; centimetres per unit of the selected system, none
// before one is selected. The warm-up and the temperatures come from `heating`, which keeps the last ones.
PointResults operatingPoint(designcheck::PanelKind kind, const designcheck::PanelValues& panel, const CellTexts& cell,
                            const PointTexts& texts, Value centimetresPerUnit, const Separators& separators,
                            Heating& heating);

// The charts' points, all three empty where one cannot be computed whole. The warm-up comes from `heating`.
Charts charts(const ChartsOf& of, Heating& heating);

// The reverse design's KOH in g/L: the concentration at which its plates, the gap and its volts per water
// cell draw its amps at the page's ambient temperature; none where no concentration up to 6 mol/L does
// (below the onset, too), held back where an input is missing or refused. The peak of the conductivity at
// that temperature comes from `heating`, which keeps the last one.
Figure reverseConcentration(const designcheck::ReverseResults& reverse, const CellTexts& cell, const PointTexts& texts,
                            Value centimetresPerUnit, const Separators& separators, Heating& heating);

} // namespace quenlor::operatingpoint
