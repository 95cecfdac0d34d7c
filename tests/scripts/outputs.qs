# Series outputs in both unit systems.
# Metric: only the maximum amps and the format of the rectangle watts change.
click radSistem 0
get txtOptimalniA
get txtOptimalniAK
get txtVati
get txtVatiK
get txtLPMP
get txtTotalAmps
# Negative amps are computed as they are.
edit txtRadniA "-5"
get txtTotalAmps
get txtLPMP
get txtH2
get txtO2
get txtVati
# A zero product with a negative factor keeps its sign.
edit rxNapon "0"
get txtVati
get txtVatiK
# Stacks of "0" (typed, so the value stays 1 and nothing runs) take part when the next edit recomputes.
edit rxNapon "12"
edit txtRadniA "5"
edit txtStak "0"
value txtStak
get txtTotalAmps
edit txtRadniAK "7"
get txtTotalAmps
get txtTotalAmpsK
get txtLPMPK
get txtVati
click radSistem 1
get txtVati
# An empty operating amps field of the round plate stops the outputs after the whole rectangle plate.
edit txtStak "1"
edit txtStak "3"
edit txtRadniAK ""
get txtTotalAmps
get txtVati
get txtOptimalniAK
get txtTotalAmpsK
get txtLPMPK
get txtVatiK
get txtH2K
get txtTotalAmpsTube
