# The Design Check page's physics at its edges: the figures come from the panel's inputs, not from its
# rounded boxes; volts per water cell where the cell takes heat in and where no electrolysis runs; a
# boiling electrolyte; a ventilated space that never becomes flammable; the bottle test.
# A 0.04 A test cell over 6 water cells at 13.8 V: its page shows 0.003 L/min, the check 64.32 %.
edit rxNapon "13.8"
edit rxBrojPloca "7"
edit txtRadniA "0.04"
get txtLPMP
get chkGasStp
get chkEfficiency
get chkHeat
get chkWarnings
# 12.52 V over 5 water cells is above 2.5 V, whichever is typed first.
edit rxBrojPloca "6"
edit rxNapon "12.52"
get txtNapon
get chkVoltsPerCell
get chkWarnings
edit rxNapon "12"
edit rxBrojPloca "2"
edit rxNapon "12.52"
edit rxBrojPloca "6"
get txtNapon
get chkWarnings
# 1.47 V over one water cell: more than 100 %, and the heat is taken in.
edit rxBrojPloca "2"
edit rxNapon "1.47"
edit txtRadniA "5"
get chkEfficiency
get chkHeat
get chkWarnings
# 1.2 V: below the reversible voltage.
edit rxNapon "1.2"
get chkWarnings
# 80 °C: the gas over water carries 1.88 times the dry volume, and the water used is 2.3 times the split.
edit rxNapon "2.4"
edit chkGasTemp "80"
get chkGasReal
get chkGasWet
get chkWaterUse
get chkVapourShare
get chkRefill
# 90 °C at 60 kPa: the electrolyte boils; only what needs the wet gas is empty.
edit chkGasTemp "90"
edit chkPressure "60"
get chkGasReal
get chkGasWet
get chkWaterUse
get chkRefill
get chkWarnings
edit chkGasTemp "25"
edit chkPressure "101.325"
# At 200 kPa the leak still fills a space at one atmosphere: the times stay as they are.
get chkTimeTo4
edit chkPressure "200"
get chkTimeTo4
edit chkPressure "101.325"
# 10 amps into 10 L: flammable within minutes. 1 L/min of fresh air only slows it; 5 L/min keep the space
# below 4 % for good, not below 1 %; 8 L/min keep it below 1 %.
edit txtRadniA "10"
edit chkEnclosure "10"
get chkTimeTo4
get chkWarnings
edit chkVentilation "1"
get chkTimeTo4
get chkSteadyShare
get chkVentilationNeeded
edit chkVentilation "5"
get chkTimeTo1
get chkTimeTo4
get chkSteadyShare
get chkWarnings
edit chkVentilation "8"
get chkTimeTo1
get chkSteadyShare
# The bottle test shows nothing until its seconds are given. A litre over water at 25 °C in 600 seconds,
# of the 0.104 L/min the panel makes at 100 %: 85.01 %. The same litre over warmer water holds more vapour.
get chkMeasuredGas
get chkMeasuredEfficiency
edit chkBottleSeconds "600"
get chkMeasuredGas
get chkMeasuredEfficiency
edit chkBottleTemp "40"
get chkMeasuredGas
# A unipolar pack of 11 plates with circle gaskets: each of the 10 paths carries 5 of 50 A through one
# 4 in. opening, whose recommended maximum is 6.78 A.
click chkSource 4
edit rxBrojPloca1 "11"
edit txtRadniAK1 "50"
get chkLoad
get chkGasStp
# The reverse design: 1 V makes one cell at 1.0 V, which makes no gas.
edit revSupplyVolts "1"
get revActualVoltsPerCell
get revAmps
get chkWarnings
