// SPDX-License-Identifier: GPL-3.0-or-later
// Series cell plate and gasket geometry: plate sizes, the round gasket's surfaces and the end plates.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::plateSizeChange()
{
    zeroRule(plateSizeZeros, [&] {
        PlateLength = stored(parse(txtDuzina));
        PlateWidth = stored(parse(txtSirina));
        txtPovrsina.write(fixed2(mul(PlateWidth, PlateLength)));
        writeEndPlateSizes(txtDuzina, txtSirina, txtDuzinaK);
        runDispatcher();
    });
}

void Calculator::txtDuzinaChange(Control*) { plateSizeChange(); }
void Calculator::txtSirinaChange(Control*) { plateSizeChange(); }

void Calculator::txtDuzinaKChange(Control*)
{
    zeroRule(gasketDiameterZeros, [&] {
        writeGasketSurfaces(txtDuzinaK, txtPovrsinaKruga, txtPovrsinaK, txtCelija);
        writeEndPlateSizes(txtDuzina, txtSirina, txtDuzinaK);
        runDispatcher();
    });
}

void Calculator::txtRadniAChange(Control*)
{
    zeroRule(rectangleAmpsZeros, [&] { runDispatcher(); });
}

void Calculator::txtRadniAKChange(Control*)
{
    zeroRule(circleAmpsZeros, [&] { runDispatcher(); });
}

// Bound to the rectangle's litres per minute, which nothing recomputes from.
void Calculator::txtLPMPChange(Control*) {}

} // namespace quenlor
