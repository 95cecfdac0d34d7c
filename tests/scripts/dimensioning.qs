# The cell dimension page.
# Two stacks: plates depth 0.26, gaskets depth still 0.75, total 2.76, separation 3.01.
spin txtStak up
get txtKrajnjaPlocaDebljina
get txtDebljinaPloca
get txtDebljinaDihtunga1
get txtUkupno
get txtSeparationCellFlat
get txtSeparationCellRound
get txtSeparationCellFlat1
get txtSeparationCellRound2
get txtGDebljina
get txtGDebljina3
# Seven plates: 8 gaskets, 6 water cells; the separation boxes keep all their decimals.
spin txtStak down
edit rxBrojPloca "7"
get txtDebljinaPloca
get txtDebljinaDihtunga1
get txtUkupno
get txtSeparationCellFlat
get txtSeparationCellRound1
get txtSeparationCellFlat2
# The gasket thickness is copied into the plate spacing, which enters no formula.
edit txtDebljinaDihtunga "0.5"
get txtRazmakPloce
get txtDebljinaDihtunga1
get txtUkupno
# Fractional and negative counts are used as they stand.
edit txtBrojKrajnjihPloca "2.5"
get txtKrajnjaPlocaDebljina
edit txtBrojKrajnjihPloca "-2"
get txtKrajnjaPlocaDebljina
edit txtBrojKrajnjihPloca "2"
# An emptied input is reported and every output keeps its text.
edit txtDebljinaPloce ""
get txtDebljinaPloca
get txtUkupno
get txtSeparationCellFlat
# Switching units does not run the update.
edit txtDebljinaPloce "0.065"
click radSistem 0
get txtUkupno
# Typing into the separation gaskets changes nothing else.
edit txtSeparationGaskets "9"
get txtSeparationGaskets
get txtUkupno
# End plate sizes typed on this page go to the generator size boxes of both cell pages.
edit txtDuzinaKrajnjePloce "7.5"
get txtGDuzina
get txtGDuzina1
get txtGSirina
get txtGPrecnik1
