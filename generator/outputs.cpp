// Series cell outputs: plate surface, maximum and total amps, gas and watts for both plate shapes.
// Conversion errors are not caught here; they end the run and reach the handler that ran the dispatcher.

#include "constants.h"
#include "kalkulator.h"

namespace quenlor {

void TfrmKalkulator::RacunajUMilimetrima()
{
    seriesOutputs(kMetricCurrentDensity, WattsFormat::Fixed);
}

void TfrmKalkulator::RacunajUColovima()
{
    seriesOutputs(kInchCurrentDensity, WattsFormat::General);
}

void TfrmKalkulator::seriesOutputs(Extended density, WattsFormat rectangleWatts)
{
    // Rectangle plate. The maximum follows the two-decimal surface the user sees.
    txtPovrsina.write(fixed2(mul(PlateWidth, PlateLength)));
    txtOptimalniA.write(fixed2(mul(parse(txtPovrsina), density)));
    {
        const Extended amps = parse(txtRadniA);
        const Extended stacks = parse(txtStak);
        txtTotalAmps.write(fixed2(mul(amps, stacks)));
    }
    txtLPMP.write(fixed3(gas(txtRadniA, kHhoFactor, txtCelija, txtStak)));
    txtH2.write(fixed3(gas(txtRadniA, kH2Factor, txtCelija, txtStak)));
    txtO2.write(fixed3(gas(txtRadniA, kO2Factor, txtCelija, txtStak)));
    {
        const Extended volts = parse(rxNapon);
        const Extended amps = parse(txtRadniA);
        const Extended stacks = parse(txtStak);
        const Extended watts = mul(mul(volts, amps), stacks);
        txtVati.write(rectangleWatts == WattsFormat::General ? general(watts) : fixed2(watts));
    }

    // Round-gasket plate: the maximum of one gasket opening.
    txtOptimalniAK.write(fixed2(mul(parse(txtPovrsinaKruga), density)));
    {
        const Extended amps = parse(txtRadniAK);
        const Extended stacks = parse(txtStak);
        txtTotalAmpsK.write(fixed2(mul(amps, stacks)));
    }
    txtLPMPK.write(fixed3(gas(txtRadniAK, kHhoFactor, txtCelija, txtStak)));
    txtH2K.write(fixed3(gas(txtRadniAK, kH2Factor, txtCelija, txtStak)));
    txtO2K.write(fixed3(gas(txtRadniAK, kO2Factor, txtCelija, txtStak)));
    {
        const Extended volts = parse(rxNapon);
        const Extended amps = parse(txtRadniAK);
        const Extended stacks = parse(txtStak);
        txtVatiK.write(fixed2(mul(mul(volts, amps), stacks)));
    }
}

} // namespace quenlor
