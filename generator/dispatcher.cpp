// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculation dispatcher: the series cell and the tube, for the selected unit system.

#include "generator/constants.h"
#include "generator/kalkulator.h"

namespace quenlor {

void TfrmKalkulator::radSistemClick(Control*)
{
    switch (radSistem.itemIndex()) {
    case -1: form_.host().showMessage(lblSelectUnits.caption()); break;
    case kMetric:
        RacunajUMilimetrima();
        RacunajCevM();
        break;
    case kInches:
        RacunajUColovima();
        RacunajCevC();
        break;
    default: break;
    }
}

} // namespace quenlor
