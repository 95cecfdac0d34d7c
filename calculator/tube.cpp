// SPDX-License-Identifier: GPL-3.0-or-later
// The tube electrode set: surface, maximum and total amps, gas and watts of a centre tube.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::metricTubeOutputs() { tubeOutputs(kMetricCurrentDensity); }
void Calculator::inchTubeOutputs() { tubeOutputs(kInchCurrentDensity); }

Extended Calculator::tubeGas(Extended factor) const
{
    const Extended perAmp = mul(parse(txtOperativniU), factor);
    const Extended perStack = mul(mul(parse(txtCelija), perAmp), kLitresPerCubicFoot);
    return mul(parse(txtStak), perStack);
}

void Calculator::tubeOutputs(Extended density)
{
    zeroRule(tubeCalculationZeros, [&] {
        TubeDiameter = stored(parse(txtPrecnikU));
        TubeLength = stored(parse(txtDuzinaU));
        TubeSurface = stored(mul(mul(TubeLength, TubeDiameter), kTubeCircle));
        // The maximum follows the full surface, not the two decimals shown.
        TubeOptimalAmps = stored(mul(TubeSurface, density));
        const Extended amps = parse(txtOperativniU);
        TubeTotalAmps = stored(mul(parse(txtStak), amps));
        TubeLPM = stored(tubeGas(kHhoFactor));
        TubeWatts = stored(mul(parse(rxNapon), TubeTotalAmps));
        txtPovrsinaU.write(fixed2(TubeSurface));
        txtOptimalniU.write(fixed2(TubeOptimalAmps));
        txtVati1.write(fixed2(TubeWatts));
        txtLPMPC.write(fixed3(TubeLPM));
        TubeH2 = stored(tubeGas(kH2Factor));
        TubeO2 = stored(tubeGas(kO2Factor));
        txtH3.write(fixed3(TubeH2));
        txtO3.write(fixed3(TubeO2));
        txtTotalAmpsTube.write(fixed2(TubeTotalAmps));
    });
}

void Calculator::txtPrecnikUChange(Control*) { runDispatcher(); }
void Calculator::txtDuzinaUChange(Control*) { runDispatcher(); }
void Calculator::txtBrojCeviUChange(Control*) { runDispatcher(); }

void Calculator::txtOperativniUChange(Control*)
{
    zeroRule(tubeAmpsZeros, [&] { runDispatcher(); });
}

// Bound to tube outputs that nothing recomputes from.
void Calculator::txtPovrsinaUChange(Control*) {}
void Calculator::txtOptimalniUChange(Control*) {}
void Calculator::txtLPMPCChange(Control*) {}

} // namespace quenlor
