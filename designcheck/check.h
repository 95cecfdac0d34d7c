// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check from the texts of the fields it reads to the values it shows: each result is a number,
// or none when it cannot be computed (an input that is not a number, a zero divisor, an overflow).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/numbers.h"

namespace quenlor::designcheck {

using Value = std::optional<Extended>;
using Count = std::optional<std::int32_t>;

// The texts the check reads: the selected panel's fields and the page's operating conditions.
struct CheckTexts {
    std::string voltsPerCell;      // volts per water cell
    std::string gas;               // HHO litres per minute at 0 °C and 1 atm, every amp making gas
    std::string watts;             // the supply's watts
    std::string amps;              // operating amps
    std::string maximumAmps;       // the most amps the plates carry
    std::string currentEfficiency; // %
    std::string gasCelsius;        // °C
    std::string kilopascals;       // absolute
    std::string enclosureLitres;   // the closed space around the cell
    std::string reservoirLitres;   // usable water

    bool operator==(const CheckTexts&) const = default;
};

struct CheckResults {
    Value voltsPerCell;
    Value load;               // operating over maximum amps, %
    Value gasStandard;        // L/min at 0 °C and 1 atm
    Value gasReal;            // L/min at the gas's temperature and pressure
    Value millilitresPerWatt; // mL/min/W at 0 °C and 1 atm
    Value millilitresPerWattReal;
    Value efficiency; // % of the power stored as hydrogen's heating value
    Value heatWatts;  // W
    Value wattHoursPerLitre;
    Value waterGramsPerHour;
    Value refillHours;
    Value minutesToQuarterLimit; // to 1 % hydrogen in the closed space
    Value minutesToFlammable;    // to 4 %
};

CheckResults checkDesign(const CheckTexts& texts, const Separators& separators);

// The reverse design's inputs: the target gas at 0 °C and 1 atm, the supply's volts, the target volts per
// water cell, the stacks (a whole number from 1), and the page's current efficiency in %.
struct ReverseTexts {
    std::string targetGas;
    std::string supplyVolts;
    std::string voltsPerCell;
    std::string stacks;
    std::string currentEfficiency;

    bool operator==(const ReverseTexts&) const = default;
};

struct ReverseResults {
    Value supplyVolts; // as read, for entering the design elsewhere
    Count stacks;      // as read
    Count waterCells;  // per stack
    Count plates;      // per stack
    Value voltsPerCell;
    Value amps; // per stack
    Value plateArea;
    Value plateSide;
    Value watts;
};

// The current density of the selected unit system, none when no system is selected.
ReverseResults reverseDesign(const ReverseTexts& texts, Value currentDensity, const Separators& separators);

// What the check warns of, in the order the warnings are listed.
enum class Warning {
    BelowThermoneutral,   // volts per water cell below 1.481
    LowVolts,             // from 1.481 to below 1.8
    HighVolts,            // above 2.5
    Overload,             // operating amps above the maximum
    ImpossibleEfficiency, // above 100 %
    FlammableSoon,        // 4 % hydrogen in under an hour
};

std::vector<Warning> warningsFor(const CheckResults& results);

} // namespace quenlor::designcheck
