// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatingpoint/heating.h"

#include "model/errors.h"
#include "operatingpoint/electrolyte.h"

namespace quenlor::operatingpoint {
namespace {

// The kept result of `compute` from `from`, computed again when `from` differs from what it was kept for.
// Every error of the model is a figure that cannot be computed, whatever its kind: one kind stands for all.
template <class Kept, class Key, class Compute>
const auto& keptOrComputed(std::optional<Kept>& kept, const Key& from, Compute compute)
{
    if (!kept || !(kept->from == from)) {
        kept.reset();
        try {
            kept = Kept{from, compute()};
        } catch (const CalcError&) {
            kept = Kept{from, std::nullopt};
        }
    }
    if (!kept->result)
        throw InvalidOpError();
    return *kept->result;
}

} // namespace

Extended Heating::boilsFromCelsius(const Surroundings& around)
{
    return keptOrComputed(boils_, around.kilopascals, [&] { return operatingpoint::boilsFromCelsius(around); });
}

std::optional<Extended> Heating::steadyCelsius(const Cell& cell, const Surroundings& around)
{
    return keptOrComputed(steady_, CellIn{cell, around}, [&] { return operatingpoint::steadyCelsius(cell, around); });
}

const WarmUp& Heating::warmUp(const Cell& cell, const Surroundings& around, Extended minutes)
{
    return keptOrComputed(run_, RunOf{cell, around, minutes},
                          [&] { return operatingpoint::warmUp(cell, around, minutes); });
}

Extended Heating::peakMolarity(Extended celsius)
{
    return keptOrComputed(peak_, celsius, [&] { return kohPeakMolarity(celsius); });
}

} // namespace quenlor::operatingpoint
