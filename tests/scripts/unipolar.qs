# The unipolar page after start-up, in inches.
get txtPovrsinaKruga1
get txtPovrsinaK1
# 7 plates, 2 columns, a 10 by 8 rectangle at 30 amps and a circle of 10 across at 24 amps.
edit rxBrojPloca1 "7"
get txtBrojDihtunga
get txtCelija1
get txtNapon1
spin txtStak1 up
get txtNapon1
edit txtDuzina1 "10"
edit txtSirina1 "8"
edit txtRadniA1 "30"
edit txtDuzinaK1 "10"
edit txtRadniAK1 "24"
get txtPovrsina1
get txtOptimalniA1
get txtMaximumAmpsPerPath
get txtTotalAmps1
get txtHHOPerPath
get txtLPMP1
get txtH4
get txtO4
get txtVati2
get txtPovrsinaKruga1
get txtPovrsinaK1
get txtOptimalniAK1
get txtMaximumAmpsPerPathCircle
get txtTotalAmpsK1
get txtHHOPerPath1
get txtLPMPK1
get txtH2K1
get txtO2K1
get txtVatiK1
get txtDuzinaKrajnjePloce
get txtSirinaKrajnjePloce
get txtPrecnikKrajnjePloce
# Switching units recomputes the page at once; an input change then computes the same figures, and the
# end plates keep their inch sizes until a size changes.
click radSistem 0
get txtMaximumAmpsPerPath
edit txtRadniA1 "30.0"
get txtMaximumAmpsPerPath
get txtMaximumAmpsPerPathCircle
get txtPovrsinaKruga1
get txtTotalAmps1
get txtDuzinaKrajnjePloce
# 9 plates, 8 water cells: the total active area follows the plate count at once; the circle's maximum
# stays what one opening carries.
click radSistem 1
edit rxBrojPloca1 "9"
get txtPovrsinaK1
get txtMaximumAmpsPerPathCircle
# Volts over columns: general after a volts change, two decimals after a columns change.
edit rxNapon1 "24"
get txtNapon1
edit rxBrojPloca1 "3"
get txtNapon1
