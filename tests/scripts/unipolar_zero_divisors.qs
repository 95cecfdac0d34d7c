# Zero water cells and zero columns on the unipolar page.
# Plates typed as 1 while they were 5: the value clamps to 2, the handler runs on the text "1": gaskets 2,
# water cells 0, then the amps per path divide by zero, which is reported; the dimensioning, the volts
# per water cell and the dispatcher do not run for that change.
edit rxBrojPloca1 "5"
edit rxBrojPloca1 "1"
get txtBrojDihtunga
get txtCelija1
get txtPovrsina1
get txtNapon1
get txtUkupno
# Columns typed as 0 while they are 2 and the plates 5: the value becomes 1, the columns handler
# divides the volts by the text "0" and the report is shown.
edit rxBrojPloca1 "5"
edit txtStak1 "2"
get txtNapon1
edit txtStak1 "0"
value txtStak1
get txtCelija1
get txtNapon1
# A plates change now meets the zero columns in its volts per water cell: that step is skipped, the
# plates the user typed stay, and the handler goes on to the dispatcher.
edit rxBrojPloca1 "6"
get rxBrojPloca1
value rxBrojPloca1
get txtBrojDihtunga
get txtCelija1
get txtNapon1
get txtOptimalniA1
get txtUkupno
# Zero volts over zero columns is an invalid operation, which the plates handler does not catch.
edit rxNapon1 "0"
edit rxBrojPloca1 "7"
get txtCelija1
