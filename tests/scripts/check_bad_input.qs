# Bad input on the Design Check page: outputs that cannot be computed are empty and the warnings name
# them; no message box and no report of uncaught errors, only the numeric key filter's own message.
type chkFaraday "x"
get chkFaraday
edit chkFaraday ""
get chkGasStp
get chkGasReal
get chkMMW
get chkWaterUse
get chkTimeTo4
get revAmps
get revPlateArea
get revPlateSide
get revWatts
get revWaterCells
get chkWarnings
edit chkFaraday "100"
edit chkPressure "0"
get chkGasStp
get chkGasReal
get chkMMWReal
get chkTimeTo1
get chkWarnings
edit chkPressure "101.325"
edit chkReservoir "-"
get chkRefill
get chkWarnings
edit chkReservoir "1"
# The reverse design: no volts per water cell, a stacks count that is no whole number.
edit revVoltsPerCell "0"
get revWaterCells
get revPlates
get revActualVoltsPerCell
get revAmps
edit revVoltsPerCell "2"
edit revStacks "1.5"
get revWaterCells
get revAmps
get revPlateArea
get revWatts
get chkWarnings
# Apply without a design changes nothing.
click revApply
get rxBrojPloca
get txtRadniA
edit revStacks "1"
# A flat plate field that is not a number: that page writes its zeros, this page shows what follows.
edit txtRadniA "-"
get txtLPMP
get chkLoad
get chkEfficiency
get chkWarnings
