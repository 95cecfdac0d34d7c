// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two unit systems a design is measured in, numbered once for every part of the program: the unit
// switch's items, design files, batch files and the calculations all go by this numbering.

#include <optional>
#include <string_view>

namespace quenlor {

// Numbered as the unit switch (kUnitSwitch, model/controlnames.h) lists its items, metric first.
enum class Units { Centimetres = 0, Inches = 1 };

// The unit switch's item that selects a unit system.
constexpr int unitItem(Units units) { return static_cast<int>(units); }

// "centimetres" or "inches", as design files and batch files name them.
std::string_view unitsName(Units units);
std::optional<Units> unitsNamed(std::string_view name);

} // namespace quenlor
