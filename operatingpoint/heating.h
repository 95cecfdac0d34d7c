// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The slow part of the model, kept between recalculations: the boiling point of the last pressure, the
// steady temperature of the last cell in its surroundings and the warm-up of the last run, each computed
// again only when exactly what it is computed from changes. The warm-up steps once a second through the
// run (7,200 steps for two hours, up to a day of them to find when 60 °C or boiling comes) and was nearly
// all of the page's time, though the wire, the fuse, the alternator and the engine change none of it.
// Beside them the peak of the conductivity at the last temperature: the reverse design's concentration
// searches below it at the ambient temperature whenever its figures change, and finding the peak was two
// thirds of that search.

#include <optional>

#include "operatingpoint/cell.h"

namespace quenlor::operatingpoint {

class Heating {
public:
    // As boilsFromCelsius, steadyCelsius and warmUp; where they raised an error, an InvalidOpError again.
    Extended boilsFromCelsius(const Surroundings& around);
    std::optional<Extended> steadyCelsius(const Cell& cell, const Surroundings& around);
    const WarmUp& warmUp(const Cell& cell, const Surroundings& around, Extended minutes);
    // As kohPeakMolarity.
    Extended peakMolarity(Extended celsius);

private:
    // What a result was computed from, and the result: none where it raised an error.
    template <class Key, class Result>
    struct Kept {
        Key from;
        std::optional<Result> result;
    };
    struct RunOf {
        Cell cell;
        Surroundings around;
        Extended minutes;
        bool operator==(const RunOf&) const = default;
    };
    struct CellIn {
        Cell cell;
        Surroundings around;
        bool operator==(const CellIn&) const = default;
    };
    std::optional<Kept<Extended, Extended>> boils_; // by the kilopascals
    std::optional<Kept<Extended, Extended>> peak_;  // by the temperature
    std::optional<Kept<CellIn, std::optional<Extended>>> steady_;
    std::optional<Kept<RunOf, WarmUp>> run_;
};

} // namespace quenlor::operatingpoint
