# Emptying the volts field: the series "0" list, then the tube outputs' "0" list. The stack count and the
# tube's own sizes are what the user typed, and no "0" list overwrites them.
spin txtStak up
edit txtPrecnikU "2"
edit rxNapon ""
get txtStak
value txtStak
get txtPrecnikU
get txtDuzinaU
get txtOperativniU
get txtCelija
get txtSeparationGaskets
get txtNapon
get txtPovrsinaKruga
get txtPovrsinaK
get txtOptimalniAK
get txtVatiK
# The dispatcher of the second block rewrote the rectangle plate up to the watts, which need the volts.
get txtPovrsina
get txtOptimalniA
get txtTotalAmps
get txtLPMP
get txtH2
get txtVati
# The tube's outputs are reset; its total amps and its inputs are not in that list.
get txtPovrsinaU
get txtOptimalniU
get txtLPMPC
get txtVati1
get txtH3
get txtO3
get txtTotalAmpsTube
# Typing the volts back recomputes everything but the round gasket's surface, which waits for its diameter.
type rxNapon "12"
get txtNapon
get txtCelija
get txtLPMP
get txtPovrsinaKruga
get txtOptimalniAK
get txtPovrsinaU
# The same text again changes nothing; another text for the same diameter recomputes.
edit txtDuzinaK "4"
edit txtDuzinaK "4.0"
get txtPovrsinaKruga
get txtPovrsinaK
get txtOptimalniAK
