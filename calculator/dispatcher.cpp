// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculation dispatcher: the series cell and the tube, for the selected unit system.

#include "calculator/constants.h"
#include "calculator/calculator.h"

namespace quenlor {

void Calculator::radSistemClick(Control*)
{
    switch (radSistem.itemIndex()) {
    case -1: form_.host().showMessage(lblSelectUnits.caption()); break;
    case kMetric:
        metricOutputs();
        metricTubeOutputs();
        break;
    case kInches:
        inchOutputs();
        inchTubeOutputs();
        break;
    default: break;
    }
}

} // namespace quenlor
