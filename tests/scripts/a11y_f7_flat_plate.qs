# A "0" list that writes "0" into a panel's HHO litres per minute writes "0" into that panel's H2 and
# O2 litres per minute right after it, so no panel shows gas shares of a flow it no longer shows.
# The rectangle amps list: an emptied operating amps field.
get txtLPMP
get txtH2
get txtO2
edit txtRadniA ""
get txtLPMP
get txtH2
get txtO2
edit txtRadniA "5"
get txtH2
# The round amps list.
get txtH2K
edit txtRadniAK ""
get txtLPMPK
get txtH2K
get txtO2K
edit txtRadniAK "5"
get txtO2K
# The plate-size list: an emptied plate width.
edit txtSirina ""
get txtLPMP
get txtH2
get txtO2
edit txtSirina "4"
get txtH2
# The diameter list: an emptied round gasket diameter.
edit txtDuzinaK ""
get txtLPMPK
get txtH2K
get txtO2K
edit txtDuzinaK "4"
get txtH2K
# The series list of the volts, plates and stacks handlers: an emptied volts field. The volts handler's
# second block rewrites the rectangle panel (no water cells: 0.000) and stops at its watts; the round
# panel keeps its "0".
edit rxNapon ""
get txtLPMP
get txtH2
get txtLPMPK
get txtH2K
get txtO2K
edit rxNapon "12"
get txtLPMPK
get txtH2K
get txtO2K
# The plates and stacks handlers end in the series list too, here after the dimensioning met an
# emptied plate thickness (its own report comes first).
edit txtDebljinaPloce ""
spin rxBrojPloca up
get txtLPMP
get txtH2
get txtO2
get txtLPMPK
get txtH2K
get txtO2K
# The stacks handler: first a valid run, then one that meets the emptied thickness again.
edit txtDebljinaPloce "0.065"
spin txtStak up
get txtH2
get txtH2K
edit txtDebljinaPloce ""
spin txtStak up
get txtLPMP
get txtH2
get txtO2
get txtLPMPK
get txtH2K
get txtO2K
