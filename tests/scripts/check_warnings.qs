# Each warning of the Design Check page for a design that earns it, in the order the page lists them.
# 12 V over 9 water cells: 1.33 V, between the reversible and the thermoneutral voltage: the cell takes
# heat in.
edit rxBrojPloca "10"
get chkVoltsPerCell
get chkWarnings
# Over 7 water cells: 1.71 V, too low for a good current.
edit rxBrojPloca "8"
get chkVoltsPerCell
get chkWarnings
# Over 5 water cells: 2.40 V, inside the window, and the gas makes a closed space of 200 litres
# flammable in 43 minutes.
edit rxBrojPloca "6"
get chkVoltsPerCell
get chkTimeTo4
get chkWarnings
# A larger space takes longer than an hour: no warning.
edit chkEnclosure "300"
get chkTimeTo4
get chkWarnings
# 10 amps on plates whose recommended maximum is 8.64: overloaded.
edit txtRadniA "10"
get chkLoad
get chkWarnings
# A current efficiency no cell has is refused, and what needs it is empty.
edit txtRadniA "5"
edit chkFaraday "1000"
get chkEfficiency
get chkHeat
get chkWarnings
# Back to one water cell: 12 V, mostly heat.
edit chkFaraday "100"
edit rxBrojPloca "2"
get chkVoltsPerCell
get chkEfficiency
get chkWarnings
# No current: no gas and no power, so the heat share cannot be named, and what needs it is empty.
edit txtRadniA "0"
get chkGasStp
get chkEfficiency
get chkHeat
get chkWhPerLitre
get chkRefill
get chkTimeTo1
get chkTimeTo4
get chkWarnings
