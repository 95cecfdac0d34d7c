// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instructions.h"

namespace quenlor {

const std::vector<std::string_view>& instructionLines()
{
    static const std::vector<std::string_view> lines{
        "Cell Configuration Instructions",
        "",
        "Red Numbers are the only fields you change.",
        "",
        "1. Operating voltage: enter the voltage of your power source: a battery, a running",
        "alternator (about 13.8 volts in a car) or a rectified DC supply. Measure it at the cell",
        "terminals while the cell runs if you can.",
        "",
        "2. Number of plates: the plates of one stack, counted from end to end. A stack",
        "written + n n n - (positive, three neutrals, negative) has five plates and four",
        "water cells.",
        "",
        "3. Calculate buttons: there are none to press. Every change you type updates every",
        "page at once.",
        "",
        "4. Volts per water cell: a water cell is the gap between two plates, so there is one",
        "water cell fewer than plates. Aim for 2 to 2.5 volts per water cell: less makes little",
        "gas, more makes mostly heat and steam. Add or remove neutral plates to get there.",
        "The hint of the field lists the reference figures.",
        "",
        "5. Number of stacks: identical stacks wired in parallel. Total amps, litres per minute",
        "and watts grow with them. A plain parallel cell is entered as 2 plates and, for four",
        "plate pairs, 4 stacks.",
        "",
        "6. Active plate length and width: the inside size of a square or rectangle gasket, the",
        "plate surface that touches the water. It sets the maximum amps; it does not change the",
        "litres per minute.",
        "",
        "7. Inside diameter of round gaskets: the same for round gaskets; it is used only for",
        "the maximum amps.",
        "",
        "8. Maximum amps per stack: the current the plate surface carries without running hot,",
        "0.54 amps per square inch of one plate side. Stay below it for a cool cell that keeps",
        "its water.",
        "",
        "9. Operating amps per stack: the current you plan to run. It drives the litres per",
        "minute and the watts.",
        "",
        "10. Total amps: operating amps times stacks, the current your supply, fuse and wiring",
        "must carry.",
        "",
        "11. Centimetres: choose Metric at the top to type sizes in centimetres. The maximum amps",
        "then use the same current density per square centimetre; sizes you typed are not",
        "converted, so type them again in the new unit.",
        "",
        "12. HHO amounts: the gas splits into two parts hydrogen (H2) and one part oxygen (O2).",
        "The H2 and O2 figures size the outputs of a separation cell, which keeps the two gases",
        "apart with a membrane. All litres per minute are estimates: measure your own cell.",
    };
    return lines;
}

} // namespace quenlor
