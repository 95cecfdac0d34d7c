// SPDX-License-Identifier: GPL-3.0-or-later
// Cell dimensioning: the depth of the assembled cell and of a separation cell, and the generator size
// boxes of both cell pages. Lengths are taken in whatever unit they were typed in.

#include "calculator/calculator.h"

namespace quenlor {

void Calculator::recalculateDimensions()
{
    writeDimensions();
    // Without a unit system the kept depths are written again (0.00 before the first computation).
    txtKrajnjaPlocaDebljina.write(fixed2(EndPlatesDepth));
    txtDebljinaPloca.write(fixed2(PlatesDepth));
    txtDebljinaDihtunga1.write(fixed2(GasketsDepth));
    txtUkupno.write(fixed2(TotalDepth));
}

void Calculator::writeDimensions()
{
    if (!currentDensity())
        return; // both unit systems compute alike; only a selection is needed
    // Every parse comes before the first write, so a bad text changes no field.
    EndPlateLength = stored(parse(txtDuzinaKrajnjePloce));
    EndPlateWidth = stored(parse(txtSirinaKrajnjePloce));
    EndPlateDiameter = stored(parse(txtPrecnikKrajnjePloce));
    EndPlateThickness = stored(parse(txtDebljinaKrajnjePloce));
    EndPlateCount = stored(parse(txtBrojKrajnjihPloca));
    PlateThickness = stored(parse(txtDebljinaPloce));
    PlateSpacing = stored(parse(txtRazmakPloce));
    GasketThickness = stored(parse(txtDebljinaDihtunga));
    GasketCount = stored(parse(txtBrojDihtunga));

    EndPlatesDepth = stored(mul(EndPlateCount, EndPlateThickness));
    const Extended plates = parse(rxBrojPloca);
    PlatesDepth = stored(mul(parse(txtStak), mul(plates, PlateThickness)));
    GasketsDepth = stored(mul(GasketCount, GasketThickness));
    TotalDepth = stored(add(mul(parse(txtStak), GasketsDepth), add(PlatesDepth, EndPlatesDepth)));
    // A separation cell adds one gasket in every water cell.
    SeparationCellDepthFlat = stored(add(mul(parse(txtCelija), GasketThickness), TotalDepth));
    SeparationCellDepthRound = stored(add(mul(parse(txtCelija), GasketThickness), TotalDepth));

    writeGeneratorSizes(txtGDuzina, txtGSirina, txtGPrecnik, txtSeparationCellFlat, txtSeparationCellRound);
    writeGeneratorSizes(txtGDuzina1, txtGSirina1, txtGPrecnik1, txtSeparationCellFlat2, txtSeparationCellRound2);
}

void Calculator::writeGeneratorSizes(TextBox& length, TextBox& width, TextBox& diameter, TextBox& flat, TextBox& round)
{
    // The generator is as large as its end plates, which are given in the unit the user typed them in.
    length.write(txtDuzinaKrajnjePloce.text());
    width.write(txtSirinaKrajnjePloce.text());
    diameter.write(txtPrecnikKrajnjePloce.text());
    flat.write(general(SeparationCellDepthFlat));
    round.write(general(SeparationCellDepthRound));
}

void Calculator::txtDuzinaKrajnjePloceChange(Control*) { recalculateDimensions(); }
void Calculator::txtSirinaKrajnjePloceChange(Control*) { recalculateDimensions(); }
void Calculator::txtPrecnikKrajnjePloceChange(Control*) { recalculateDimensions(); }
void Calculator::txtDebljinaKrajnjePloceChange(Control*) { recalculateDimensions(); }
void Calculator::txtBrojKrajnjihPlocaChange(Control*) { recalculateDimensions(); }
void Calculator::txtDebljinaPloceChange(Control*) { recalculateDimensions(); }

void Calculator::txtDebljinaDihtungaChange(Control*)
{
    txtRazmakPloce.write(txtDebljinaDihtunga.text());
    recalculateDimensions();
}

void Calculator::txtUkupnoChange(Control*)
{
    txtGDebljina.write(txtUkupno.text());
    txtGDebljina1.write(txtUkupno.text());
    txtGDebljina2.write(txtUkupno.text());
    txtGDebljina3.write(txtUkupno.text());
}

void Calculator::txtSeparationCellFlatChange(Control*) { txtSeparationCellFlat1.write(txtSeparationCellFlat.text()); }
void Calculator::txtSeparationCellRoundChange(Control*)
{
    txtSeparationCellRound1.write(txtSeparationCellRound.text());
}

} // namespace quenlor
