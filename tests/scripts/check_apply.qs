# Apply enters the reverse design on the flat plate page, and that page gives the target gas back.
# 1 L/min from 13.8 V at 2 V per water cell, one stack, inches: 7 water cells, 8 plates, 13.68 A.
click revApply
get rxNapon
get rxBrojPloca
get txtStak
get txtDuzina
get txtSirina
get txtRadniA
get txtCelija
get txtNapon
get txtLPMP
get txtOptimalniA
get chkGasStp
get chkLoad
get chkWarnings
# 3 L/min from 24 V at 2.2 V per water cell in two stacks, at 90 % current efficiency.
edit revTargetLpm "3"
type revSupplyVolts "\b\b\b\b24"
edit revVoltsPerCell "2.2"
edit revStacks "2"
edit chkFaraday "90"
get revWaterCells
get revPlates
get revActualVoltsPerCell
get revAmps
get revPlateArea
get revPlateSide
get revWatts
click revApply
get rxNapon
get rxBrojPloca
get txtStak
get txtDuzina
get txtRadniA
get txtLPMP
get txtTotalAmps
get txtVati
get chkGasStp
get chkVoltsPerCell
get chkLoad
