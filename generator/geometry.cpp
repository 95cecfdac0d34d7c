// SPDX-License-Identifier: GPL-3.0-or-later
// Series cell plate and gasket geometry: plate sizes, the round gasket's surfaces and the end plates.

#include "generator/constants.h"
#include "generator/kalkulator.h"

namespace quenlor {

void TfrmKalkulator::plateSizeChange()
{
    zeroRule(plateSizeZeros, [&] {
        PlateLength = stored(parse(txtDuzina));
        PlateWidth = stored(parse(txtSirina));
        txtPovrsina.write(fixed2(mul(PlateWidth, PlateLength)));
        writeEndPlateSizes(txtDuzina, txtSirina, txtDuzinaK);
        runDispatcher();
    });
}

void TfrmKalkulator::txtDuzinaChange(Control*) { plateSizeChange(); }
void TfrmKalkulator::txtSirinaChange(Control*) { plateSizeChange(); }

void TfrmKalkulator::txtDuzinaKChange(Control*)
{
    zeroRule(gasketDiameterZeros, [&] {
        writeGasketSurfaces(txtDuzinaK, txtPovrsinaKruga, txtPovrsinaK, txtCelija);
        writeEndPlateSizes(txtDuzina, txtSirina, txtDuzinaK);
        runDispatcher();
    });
}

void TfrmKalkulator::txtRadniAChange(Control*)
{
    zeroRule(rectangleAmpsZeros, [&] { runDispatcher(); });
}

void TfrmKalkulator::txtRadniAKChange(Control*)
{
    zeroRule(circleAmpsZeros, [&] { runDispatcher(); });
}

// Bound to the rectangle's litres per minute, which nothing recomputes from.
void TfrmKalkulator::txtLPMPChange(Control*) {}

} // namespace quenlor
