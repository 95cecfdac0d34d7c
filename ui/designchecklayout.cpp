// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designchecklayout.h"

namespace quenlor::ui {

const std::vector<Placement>& designCheckLayout()
{
    // Two columns above, the panel switch and the operating conditions on the left, the results on the
    // right; the reverse design across the page below them, the warnings at the bottom. Rows are 24
    // pixels apart. Last, the Instructions page's paragraph on this page, below that page's memo.
    static const std::vector<Placement> placements{
        {"pgDesignCheck", 0, 0, 949, 603, Font{}, -1, 0},
        {"chkSource", 0, 0, 468, 146, Font{13, false, Colour::Red}, 0, kStacked},
        {"gbCheckConditions", 0, 150, 468, 143, Font{13, false, Colour::Black}, 1, 0},
        {"lblChkFaraday", 8, 9, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkFaraday", 350, 6, 100, 22, Font{13, true, Colour::Red}, 0, 0},
        {"lblChkGasTemp", 8, 33, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkGasTemp", 350, 30, 100, 22, Font{13, true, Colour::Red}, 1, 0},
        {"lblChkPressure", 8, 57, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkPressure", 350, 54, 100, 22, Font{13, true, Colour::Red}, 2, 0},
        {"lblChkEnclosure", 8, 81, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkEnclosure", 350, 78, 100, 22, Font{13, true, Colour::Red}, 3, 0},
        {"lblChkReservoir", 8, 105, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkReservoir", 350, 102, 100, 22, Font{13, true, Colour::Red}, 4, 0},
        {"gbCheckResults", 476, 0, 473, 335, Font{13, false, Colour::Black}, 2, 0},
        {"lblChkVoltsPerCell", 8, 9, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkVoltsPerCell", 372, 6, 90, 22, Font{13, true, Colour::Black}, 0, 0},
        {"lblChkLoad", 8, 33, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkLoad", 372, 30, 90, 22, Font{13, true, Colour::Black}, 1, 0},
        {"lblChkGasStp", 8, 57, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkGasStp", 372, 54, 90, 22, Font{13, true, Colour::Black}, 2, 0},
        {"lblChkGasReal", 8, 81, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkGasReal", 372, 78, 90, 22, Font{13, true, Colour::Black}, 3, 0},
        {"lblChkMMW", 8, 105, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkMMW", 372, 102, 90, 22, Font{13, true, Colour::Black}, 4, 0},
        {"lblChkMMWReal", 8, 129, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkMMWReal", 372, 126, 90, 22, Font{13, true, Colour::Black}, 5, 0},
        {"lblChkEfficiency", 8, 153, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkEfficiency", 372, 150, 90, 22, Font{13, true, Colour::Black}, 6, 0},
        {"lblChkHeat", 8, 177, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkHeat", 372, 174, 90, 22, Font{13, true, Colour::Black}, 7, 0},
        {"lblChkWhPerLitre", 8, 201, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkWhPerLitre", 372, 198, 90, 22, Font{13, true, Colour::Black}, 8, 0},
        {"lblChkWaterUse", 8, 225, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkWaterUse", 372, 222, 90, 22, Font{13, true, Colour::Black}, 9, 0},
        {"lblChkRefill", 8, 249, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkRefill", 372, 246, 90, 22, Font{13, true, Colour::Black}, 10, 0},
        {"lblChkTimeTo1", 8, 273, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkTimeTo1", 372, 270, 90, 22, Font{13, true, Colour::Black}, 11, 0},
        {"lblChkTimeTo4", 8, 297, 360, 17, Font{13, false, Colour::Black}, -1, 0},
        {"chkTimeTo4", 372, 294, 90, 22, Font{13, true, Colour::Black}, 12, 0},
        {"gbReverse", 0, 339, 949, 191, Font{13, false, Colour::Black}, 3, 0},
        {"lblRevTargetLpm", 8, 9, 300, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revTargetLpm", 320, 6, 100, 22, Font{13, true, Colour::Red}, 0, 0},
        {"lblRevSupplyVolts", 8, 33, 300, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revSupplyVolts", 320, 30, 100, 22, Font{13, true, Colour::Red}, 1, 0},
        {"lblRevVoltsPerCell", 8, 57, 300, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revVoltsPerCell", 320, 54, 100, 22, Font{13, true, Colour::Red}, 2, 0},
        {"lblRevStacks", 8, 81, 300, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revStacks", 320, 78, 100, 22, Font{13, true, Colour::Red}, 3, 0},
        {"revApply", 8, 110, 200, 30, Font{13, true, Colour::Black}, 4, 0},
        {"lblRevWaterCells", 480, 9, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revWaterCells", 830, 6, 100, 22, Font{13, true, Colour::Black}, 5, 0},
        {"lblRevPlates", 480, 33, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revPlates", 830, 30, 100, 22, Font{13, true, Colour::Black}, 6, 0},
        {"lblRevActualVoltsPerCell", 480, 57, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revActualVoltsPerCell", 830, 54, 100, 22, Font{13, true, Colour::Black}, 7, 0},
        {"lblRevAmps", 480, 81, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revAmps", 830, 78, 100, 22, Font{13, true, Colour::Black}, 8, 0},
        {"lblRevPlateArea", 480, 105, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revPlateArea", 830, 102, 100, 22, Font{13, true, Colour::Black}, 9, 0},
        {"lblRevPlateSide", 480, 129, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revPlateSide", 830, 126, 100, 22, Font{13, true, Colour::Black}, 10, 0},
        {"lblRevWatts", 480, 153, 330, 17, Font{13, false, Colour::Black}, -1, 0},
        {"revWatts", 830, 150, 100, 22, Font{13, true, Colour::Black}, 11, 0},
        {"lblChkWarnings", 4, 534, 300, 17, Font{13, true, Colour::Black}, -1, 0},
        {"chkWarnings", 0, 552, 949, 88, Font{13, false, Colour::Black}, 4, kReadOnly},
        {"lblDesignCheck", 4, 558, 937, 67, Font{13, false, Colour::Black}, -1, kWordWrap | kFixedSize},
    };
    return placements;
}

} // namespace quenlor::ui
