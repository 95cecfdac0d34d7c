# The Design Check page with "," as decimal separator and in centimetres: its defaults, outputs and
# warnings follow the locale, the reverse design sizes the plate in square centimetres, and Apply enters
# it as a user of this locale types it.
# args: --decimal-separator , --thousand-separator .
get chkPressure
get revSupplyVolts
get chkMMW
get chkGasStp
get chkWarnings
click radSistem 0
get revAmps
get revPlateArea
get revPlateSide
type chkGasTemp "\b\b80.5"
type chkGasTemp ","
get chkGasTemp
get chkGasReal
edit chkPressure "101.325"
get chkGasReal
edit chkPressure "150,0"
get chkGasReal
edit revSupplyVolts "12,6"
get revWaterCells
get revActualVoltsPerCell
click revApply
get rxNapon
get rxBrojPloca
get txtDuzina
get txtSirina
get txtRadniA
get txtNapon
get txtPovrsina
get txtOptimalniA
get txtLPMP
get chkGasStp
get chkLoad
