// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatingpoint/electrolyte.h"

#include "designcheck/constants.h"
#include "operatingpoint/bisection.h"
#include "operatingpoint/constants.h"

namespace quenlor::operatingpoint {

Extended kohMolarity(Extended gramsPerLitre) { return div(gramsPerLitre, kKohMolarMass); }

Extended kohGramsPerLitre(Extended molarity) { return mul(molarity, kKohMolarMass); }

bool withinCorrelation(Extended molarity, Extended celsius)
{
    return molarity >= 0 && molarity <= kHighestMolarity && celsius >= kLowestCelsius && celsius <= kHighestCelsius;
}

Extended kohConductivity(Extended molarity, Extended celsius)
{
    const Extended m = molarity;
    const Extended t = add(celsius, designcheck::kZeroCelsius);
    const Extended m2 = mul(m, m);
    Extended sigma = mul(kGilliamA, m);
    sigma = add(sigma, mul(kGilliamB, m2));
    sigma = add(sigma, mul(kGilliamC, mul(m2, m)));
    sigma = add(sigma, mul(kGilliamD, mul(m, t)));
    sigma = add(sigma, div(mul(kGilliamE, m), t));
    return add(sigma, mul(kGilliamF, mul(m2, mul(t, t))));
}

Extended kohPeakMolarity(Extended celsius)
{
    // Ternary search, 100 rounds: they leave a bracket of 6 mol/L x (2/3)^100, 1.5 x 10^-17 mol/L. It
    // shrinks by a third a round, so unlike a bisection it does not settle before its last round.
    Extended low = 0;
    Extended high = kHighestReverseMolarity;
    for (int round = 0; round < 100; ++round) {
        const Extended third = div(sub(high, low), 3);
        if (kohConductivity(add(low, third), celsius) < kohConductivity(sub(high, third), celsius))
            low = add(low, third);
        else
            high = sub(high, third);
    }
    return low;
}

std::optional<Extended> kohMolarityFor(Extended conductivity, Extended celsius, Extended peakMolarity)
{
    if (conductivity <= 0 || conductivity > kohConductivity(peakMolarity, celsius))
        return std::nullopt;
    const Bracket found =
        bisect({0, peakMolarity}, [&](Extended molarity) { return kohConductivity(molarity, celsius) < conductivity; });
    return div(add(found.low, found.high), 2);
}

} // namespace quenlor::operatingpoint
