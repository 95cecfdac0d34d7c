// The unipolar page: columns of plates in series, the water cells of a column sharing its current as
// parallel paths. Its handlers keep the derived settings and then recompute both gasket panels.

#include "constants.h"
#include "kalkulator.h"

namespace quenlor {

void TfrmKalkulator::Unipolar()
{
    const std::optional<Extended> density = currentDensity();
    if (!density)
        return;
    // Each panel is its own protected block: a bad text in one panel zeroes that panel's results
    // and leaves the other panel computed.
    zeroRule(rectanglePathZeros, [&] { rectangleGasketPath(*density); });
    zeroRule(circlePathZeros, [&] { circleGasketPath(*density); });
}

void TfrmKalkulator::rectangleGasketPath(Extended density)
{
    const double width = stored(parse(txtSirina1));
    const double length = stored(parse(txtDuzina1));
    txtPovrsina1.write(fixed2(mul(width, length)));
    {
        const Extended amps = parse(txtRadniA1);
        const Extended waterCells = parse(txtCelija1);
        txtOptimalniA1.write(fixed2(div(amps, waterCells)));
    }
    // The maximum follows the two-decimal area the user sees.
    txtMaximumAmpsPerPath.write(fixed2(mul(parse(txtPovrsina1), density)));
    txtTotalAmps1.write(txtRadniA1.text());
    {
        // The gas of one path, from the two-decimal amps per path.
        const Extended ampsPerPath = parse(txtOptimalniA1);
        const Extended columns = parse(txtStak1);
        txtHHOPerPath.write(fixed3(mul(mul(mul(ampsPerPath, kHhoFactor), kLitresPerCubicFoot), columns)));
    }
    txtLPMP1.write(fixed3(gas(txtOptimalniA1, kHhoFactor, txtCelija1, txtStak1)));
    txtH4.write(fixed3(gas(txtOptimalniA1, kH2Factor, txtCelija1, txtStak1)));
    txtO4.write(fixed3(gas(txtOptimalniA1, kO2Factor, txtCelija1, txtStak1)));
    {
        const Extended volts = parse(rxNapon1);
        const Extended amps = parse(txtTotalAmps1);
        txtVati2.write(fixed2(mul(volts, amps)));
    }
}

void TfrmKalkulator::circleGasketPath(Extended density)
{
    if (radSistem.itemIndex() == kMetric) {
        const double radius = stored(div(parse(txtDuzinaK1), 2.0L));
        const double area = stored(mul(mul(radius, radius), kGasketCircle));
        txtPovrsinaKruga1.write(fixed2(area));
    }
    {
        const Extended amps = parse(txtRadniAK1);
        const Extended waterCells = parse(txtCelija1);
        txtOptimalniAK1.write(fixed2(div(amps, waterCells)));
    }
    // The circle's maximum comes from the total active area of all water cells.
    txtMaximumAmpsPerPathCircle.write(fixed2(mul(parse(txtPovrsinaK1), density)));
    txtTotalAmpsK1.write(txtRadniAK1.text());
    {
        const Extended ampsPerPath = parse(txtOptimalniAK1);
        const Extended columns = parse(txtStak1);
        txtHHOPerPath1.write(fixed3(mul(mul(mul(ampsPerPath, kHhoFactor), kLitresPerCubicFoot), columns)));
    }
    txtLPMPK1.write(fixed3(gas(txtOptimalniAK1, kHhoFactor, txtCelija1, txtStak1)));
    txtH2K1.write(fixed3(gas(txtOptimalniAK1, kH2Factor, txtCelija1, txtStak1)));
    txtO2K1.write(fixed3(gas(txtOptimalniAK1, kO2Factor, txtCelija1, txtStak1)));
    {
        const Extended volts = parse(rxNapon1);
        const Extended amps = parse(txtTotalAmpsK1);
        txtVatiK1.write(fixed2(mul(volts, amps)));
    }
}

void TfrmKalkulator::rxBrojPloca1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        txtBrojDihtunga.write(general(add(parse(rxBrojPloca1), 1)));
        writeUnipolarWaterCells();
        Unipolar();
        Dimenzionisanje();
        try {
            const Extended volts = parse(rxNapon1);
            const Extended columns = integer(txtStak1);
            txtNapon1.write(fixed2(div(volts, columns)));
        } catch (const DivByZeroError&) {
            // No columns: the volts per water cell cannot be shown and keep their text. The plates the
            // user typed are valid and stay as they are.
        }
        runDispatcher();
    });
}

void TfrmKalkulator::rxNapon1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        writeUnipolarWaterCells();
        const Extended volts = parse(rxNapon1);
        const Extended columns = integer(txtStak1);
        txtNapon1.write(general(div(volts, columns)));
        Unipolar();
    });
}

void TfrmKalkulator::txtStak1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        writeUnipolarWaterCells();
        const Extended volts = parse(rxNapon1);
        const Extended columns = integer(txtStak1);
        txtNapon1.write(fixed2(div(volts, columns)));
        Unipolar();
        Dimenzionisanje();
    });
}

void TfrmKalkulator::unipolarPlateSizeChange()
{
    zeroRule(unipolarPlateSizeZeros, [&] {
        writeEndPlateSizes(txtDuzina1, txtSirina1, txtDuzinaK1);
        Unipolar();
    });
}

void TfrmKalkulator::txtDuzina1Change(Control*) { unipolarPlateSizeChange(); }
void TfrmKalkulator::txtSirina1Change(Control*) { unipolarPlateSizeChange(); }

void TfrmKalkulator::txtDuzinaK1Change(Control*)
{
    zeroRule(unipolarDiameterZeros, [&] {
        GasketRadius = stored(mul(parse(txtDuzinaK1), 0.5L));
        txtPovrsinaKruga1.write(general(mul(mul(GasketRadius, GasketRadius), kGasketCircle)));
        writeTotalActiveArea(txtPovrsinaK1, txtPovrsinaKruga1, txtCelija1);
        writeEndPlateSizes(txtDuzina1, txtSirina1, txtDuzinaK1);
        Unipolar();
    });
}

void TfrmKalkulator::txtRadniA1Change(Control*) { Unipolar(); }
void TfrmKalkulator::txtRadniAK1Change(Control*) { Unipolar(); }

} // namespace quenlor
