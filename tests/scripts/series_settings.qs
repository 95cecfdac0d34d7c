# Volts, plates and stacks of the series cell.
edit rxBrojPloca "7"
get txtCelija
get txtBrojDihtunga
get txtSeparationGaskets
# The plates handler writes the volts per water cell with two decimals, the volts handler in general.
get txtNapon
edit rxNapon "13.8"
get txtNapon
spin txtStak up
get txtNapon
get txtTotalAmps
get txtLPMP
get txtUkupno
edit rxNapon "12"
edit rxBrojPloca "12"
get txtNapon
edit rxNapon "12.0"
get txtNapon
# The total active area follows the water cells at once.
get txtPovrsinaK
get txtOptimalniAK
# A plate text below the minimum reaches the handler when the value changes: -1 water cells.
edit rxBrojPloca "0"
value rxBrojPloca
get txtCelija
get txtNapon
get txtBrojDihtunga
