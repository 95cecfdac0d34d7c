# Inputs of the Design Check page outside what its formulas hold for: each is refused by a line that names
# it by its caption and gives its range, and what needs it is empty; never a negative time.
edit chkFaraday "120"
get chkGasStp
get chkWarnings
edit chkFaraday "0"
get chkWarnings
edit chkFaraday "100"
edit chkGasTemp "-300"
get chkGasReal
get chkTimeTo4
get chkWarnings
edit chkGasTemp "25"
edit chkPressure "-5"
get chkGasReal
get chkWaterUse
get chkWarnings
edit chkPressure "1001"
get chkWarnings
edit chkPressure "101.325"
edit chkEnclosure "-200"
get chkTimeTo1
get chkTimeTo4
get chkWarnings
edit chkEnclosure "200"
edit chkVentilation "-1"
get chkSteadyShare
get chkWarnings
edit chkVentilation "0"
edit chkReservoir "-1"
get chkRefill
get chkWarnings
edit chkReservoir "1"
edit chkBottleSeconds "-60"
get chkMeasuredGas
get chkWarnings
edit chkBottleSeconds "60"
edit chkBottleLitres "-1"
get chkWarnings
edit chkBottleLitres "1"
edit chkBottleTemp "120"
get chkWarnings
edit chkBottleTemp "25"
edit revLoadTarget "150"
get revPlateArea
get chkWarnings
edit revLoadTarget "80"
# Negative amps and volts on the flat plate page: that page shows what it computes, the check refuses them.
edit txtRadniA "-5"
get txtLPMP
get chkGasStp
get chkTimeTo4
get chkWarnings
edit txtRadniA "5"
edit rxNapon "-12"
get txtNapon
get chkVoltsPerCell
get chkWarnings
