// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculation dispatcher: the series cell and the tube, for the selected unit system; and, when
// the unit system itself changed, the unipolar page.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::radSistemClick(Control* sender)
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
    // The unit switch names itself only when its selection has just changed; the handlers that run the
    // dispatcher after an edit pass no sender. A new unit changes the unipolar page's current density, and
    // with it both its maximum amps per path.
    if (sender == &radSistem)
        unipolarOutputs();
}

} // namespace quenlor
