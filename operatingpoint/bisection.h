// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bisection to the last bit of an extended number. Each round halves the bracket by a test of its middle,
// a pure function of the bracket, so once a round leaves the bracket as it was every later round would
// too: the search stops there, with exactly what all of its rounds would give.

#include "model/numbers.h"

namespace quenlor::operatingpoint {

struct Bracket {
    Extended low;
    Extended high;
};

// `below(middle)` tells whether the value sought lies above the middle; then the middle is the new low end,
// else the new high end. Up to 100 rounds: from a bracket of 100 °C or 6 mol/L some 70 reach neighbouring
// extended numbers, all of them where the value sought lies near 0, where extended numbers are denser.
template <class Below>
Bracket bisect(Bracket bracket, Below below)
{
    for (int round = 0; round < 100; ++round) {
        const Extended middle = div(add(bracket.low, bracket.high), 2);
        const Bracket next = below(middle) ? Bracket{middle, bracket.high} : Bracket{bracket.low, middle};
        if (next.low == bracket.low && next.high == bracket.high)
            break;
        bracket = next;
    }
    return bracket;
}

} // namespace quenlor::operatingpoint
