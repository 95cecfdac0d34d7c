# One series plate makes no water cell.
edit rxBrojPloca "3"
get txtNapon
# The plates go from 3 to "1": the value clamps to 2, so the handler runs on the text "1", meets the
# division by zero, and puts the plates back to 2 and the gaskets to 3. The water cells stay 0 and the
# volts per water cell keep their text; the dispatcher computes the gas with 0 water cells.
edit rxBrojPloca "1"
get rxBrojPloca
value rxBrojPloca
get txtBrojDihtunga
get txtCelija
get txtSeparationGaskets
get txtNapon
get txtLPMP
get txtPovrsinaK
# "1" typed while the value is already 2 runs nothing; the next volts change divides by zero, which the
# volts handler does not catch: the report, and the dispatcher does not run.
edit rxBrojPloca "5"
edit rxBrojPloca "2"
edit rxBrojPloca "1"
get txtCelija
edit rxNapon "13"
get txtCelija
get txtNapon
get txtLPMP
# Zero volts over no water cell is an invalid operation.
edit rxNapon "0"
get txtNapon
