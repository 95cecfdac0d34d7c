// SPDX-License-Identifier: GPL-3.0-or-later
// The unipolar page: columns of plates in series, the water cells of a column sharing its current as
// parallel paths. Its handlers keep the derived settings and then recompute both gasket panels.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::unipolarOutputs()
{
    const std::optional<Extended> density = currentDensity();
    if (!density)
        return;
    // Each panel is its own protected block: a bad text in one panel zeroes that panel's results
    // and leaves the other panel computed.
    zeroRule(rectanglePathZeros, [&] { rectangleGasketPath(*density); });
    zeroRule(circlePathZeros, [&] { circleGasketPath(*density); });
}

void Calculator::rectangleGasketPath(Extended density)
{
    const double width = stored(parse(txtSirina1));
    const double length = stored(parse(txtDuzina1));
    txtPovrsina1.write(fixed2(mul(width, length)));
    unipolarPanelOutputs(rectanglePanel, density);
}

void Calculator::circleGasketPath(Extended density)
{
    // The inch page keeps the circle area its diameter handler wrote; centimetres recompute it here.
    if (radSistem.itemIndex() == kMetric) {
        const double radius = stored(div(parse(txtDuzinaK1), 2.0L));
        const double area = stored(mul(mul(radius, radius), kGasketCircle));
        txtPovrsinaKruga1.write(fixed2(area));
    }
    unipolarPanelOutputs(circlePanel, density);
}

void Calculator::unipolarPanelOutputs(const UnipolarPanel& panel, Extended density)
{
    {
        // The operating amps are shared by the water cells of a column.
        const Extended amps = parse(panel.amps);
        const Extended waterCells = parse(txtCelija1);
        panel.ampsPerPath.write(fixed2(div(amps, waterCells)));
    }
    // The maximum is what one path carries: one plate's or one opening's area, as the page shows it.
    panel.maximumAmpsPerPath.write(fixed2(mul(parse(panel.maximumArea), density)));
    panel.totalAmps.write(panel.amps.text());
    {
        // The gas of one path, from the two-decimal amps per path.
        const Extended ampsPerPath = parse(panel.ampsPerPath);
        const Extended columns = parse(txtStak1);
        panel.hhoPerPath.write(fixed3(mul(mul(mul(ampsPerPath, kHhoFactor), kLitresPerCubicFoot), columns)));
    }
    panel.lpm.write(fixed3(gas(panel.ampsPerPath, kHhoFactor, txtCelija1, txtStak1)));
    panel.h2.write(fixed3(gas(panel.ampsPerPath, kH2Factor, txtCelija1, txtStak1)));
    panel.o2.write(fixed3(gas(panel.ampsPerPath, kO2Factor, txtCelija1, txtStak1)));
    const Extended volts = parse(rxNapon1);
    const Extended amps = parse(panel.totalAmps);
    panel.watts.write(fixed2(mul(volts, amps)));
}

void Calculator::rxBrojPloca1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        txtBrojDihtunga.write(general(add(parse(rxBrojPloca1), 1)));
        writeUnipolarWaterCells();
        unipolarOutputs();
        recalculateDimensions();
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

void Calculator::rxNapon1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        writeUnipolarWaterCells();
        const Extended volts = parse(rxNapon1);
        const Extended columns = integer(txtStak1);
        txtNapon1.write(general(div(volts, columns)));
        unipolarOutputs();
    });
}

void Calculator::txtStak1Change(Control*)
{
    zeroRule(unipolarSettingsZeros, [&] {
        writeUnipolarWaterCells();
        const Extended volts = parse(rxNapon1);
        const Extended columns = integer(txtStak1);
        txtNapon1.write(fixed2(div(volts, columns)));
        unipolarOutputs();
        recalculateDimensions();
    });
}

void Calculator::unipolarPlateSizeChange()
{
    zeroRule(unipolarPlateSizeZeros, [&] {
        writeEndPlateSizes(txtDuzina1, txtSirina1, txtDuzinaK1);
        unipolarOutputs();
    });
}

void Calculator::txtDuzina1Change(Control*) { unipolarPlateSizeChange(); }
void Calculator::txtSirina1Change(Control*) { unipolarPlateSizeChange(); }

void Calculator::txtDuzinaK1Change(Control*)
{
    zeroRule(unipolarDiameterZeros, [&] {
        writeGasketSurfaces(txtDuzinaK1, txtPovrsinaKruga1, txtPovrsinaK1, txtCelija1);
        writeEndPlateSizes(txtDuzina1, txtSirina1, txtDuzinaK1);
        unipolarOutputs();
    });
}

void Calculator::txtRadniA1Change(Control*) { unipolarOutputs(); }
void Calculator::txtRadniAK1Change(Control*) { unipolarOutputs(); }

} // namespace quenlor
