// SPDX-License-Identifier: GPL-3.0-or-later
// Series cell outputs: plate surface, maximum and total amps, gas and watts for both plate shapes.
// Conversion errors are not caught here; they end the run and reach the handler that ran the dispatcher.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::metricOutputs() { seriesOutputs(kMetricCurrentDensity, WattsFormat::Fixed); }

void Calculator::inchOutputs() { seriesOutputs(kInchCurrentDensity, WattsFormat::General); }

void Calculator::seriesOutputs(Extended density, WattsFormat rectangleWatts)
{
    // Rectangle plate. The maximum follows the two-decimal surface the user sees.
    txtPovrsina.write(fixed2(mul(PlateWidth, PlateLength)));
    txtOptimalniA.write(fixed2(mul(parse(txtPovrsina), density)));
    seriesPlateOutputs(rectanglePlate, rectangleWatts);
    // Round-gasket plate: the maximum of one gasket opening.
    txtOptimalniAK.write(fixed2(mul(parse(txtPovrsinaKruga), density)));
    seriesPlateOutputs(roundPlate, WattsFormat::Fixed);
}

void Calculator::seriesPlateOutputs(const SeriesPlate& plate, WattsFormat wattsFormat)
{
    {
        const Extended amps = parse(plate.amps);
        const Extended stacks = parse(txtStak);
        plate.totalAmps.write(fixed2(mul(amps, stacks)));
    }
    plate.lpm.write(fixed3(gas(plate.amps, kHhoFactor, txtCelija, txtStak)));
    plate.h2.write(fixed3(gas(plate.amps, kH2Factor, txtCelija, txtStak)));
    plate.o2.write(fixed3(gas(plate.amps, kO2Factor, txtCelija, txtStak)));
    const Extended volts = parse(rxNapon);
    const Extended amps = parse(plate.amps);
    const Extended stacks = parse(txtStak);
    const Extended watts = mul(mul(volts, amps), stacks);
    plate.watts.write(wattsFormat == WattsFormat::General ? general(watts) : fixed2(watts));
}

} // namespace quenlor
