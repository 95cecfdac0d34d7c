# The Design Check page on the first screen: 12 V over one water cell, 5 amps on 4 x 4 inch plates.
# Its inputs and their hints, the panel switch, every output and the one warning this design earns.
get pgDesignCheck
get chkSource
items chkSource
index chkSource
hint chkSource
get chkFaraday
hint chkFaraday
get chkGasTemp
hint chkGasTemp
get chkPressure
hint chkPressure
get chkEnclosure
hint chkEnclosure
get chkReservoir
hint chkReservoir
get chkVoltsPerCell
get chkLoad
get chkGasStp
get chkGasReal
get chkMMW
get chkMMWReal
get chkEfficiency
get chkHeat
get chkWhPerLitre
get chkWaterUse
get chkRefill
get chkTimeTo1
get chkTimeTo4
get chkWarnings
get revTargetLpm
hint revTargetLpm
get revSupplyVolts
hint revSupplyVolts
get revVoltsPerCell
hint revVoltsPerCell
get revStacks
hint revStacks
get revWaterCells
get revPlates
get revActualVoltsPerCell
get revAmps
get revPlateArea
get revPlateSide
get revWatts
get revApply
hint revApply
get lblDesignCheck
# The other panels: round gaskets (the same volts and gas), the tube, the unipolar page's two panels.
click chkSource 1
index chkSource
get chkLoad
get chkGasStp
click chkSource 2
get chkLoad
get chkGasStp
get chkEfficiency
click chkSource 3
get chkVoltsPerCell
get chkLoad
get chkGasStp
click chkSource 4
get chkLoad
get chkGasStp
