// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/units.h"

namespace quenlor {

std::string_view unitsName(Units units) { return units == Units::Centimetres ? "centimetres" : "inches"; }

std::optional<Units> unitsNamed(std::string_view name)
{
    for (const Units units : {Units::Centimetres, Units::Inches}) {
        if (name == unitsName(units))
            return units;
    }
    return std::nullopt;
}

} // namespace quenlor
