# Errors on the unipolar page. Each gasket panel is computed on its own: a bad text in one panel
# zeroes that panel's six results and the other panel is still computed, in either unit system.
click radSistem 0
edit txtRadniA1 "6"
edit txtRadniAK1 ""
get txtOptimalniA1
get txtTotalAmps1
get txtVati2
get txtOptimalniAK1
get txtTotalAmpsK1
get txtVatiK1
get txtH2K1
get txtO2K1
get txtLPMPK1
get txtPovrsinaKruga1
get txtMaximumAmpsPerPathCircle
get txtHHOPerPath1
click radSistem 1
edit txtRadniAK1 "5"
edit txtSirina1 ""
get txtPovrsina1
get txtOptimalniA1
get txtTotalAmps1
get txtVati2
get txtH4
get txtO4
get txtLPMP1
get txtMaximumAmpsPerPath
get txtOptimalniAK1
get txtVatiK1
# The empty width also fails the end plate sizes: list B.
get txtDuzinaKrajnjePloce
get txtSirinaKrajnjePloce
get txtPrecnikKrajnjePloce
# With the width still empty, an amps change fails in the rectangle panel only.
edit txtRadniA1 "7"
get txtOptimalniA1
get txtH4
get txtO4
get txtLPMP1
get txtOptimalniAK1
get txtLPMPK1
edit txtSirina1 "4"
# An empty diameter: list C.
edit txtDuzinaK1 ""
get txtPovrsinaKruga1
get txtPovrsinaK1
get txtOptimalniAK1
get txtTotalAmpsK1
get txtLPMPK1
get txtVatiK1
get txtPrecnikKrajnjePloce
edit txtDuzinaK1 "4"
# Clearing the volts: list A; the columns stay as the user typed them.
spin txtStak1 up
spin txtStak1 up
edit rxNapon1 ""
get txtStak1
value txtStak1
get txtCelija1
get txtNapon1
get txtPovrsina1
get txtPovrsinaKruga1
get txtVatiK1
edit rxNapon1 "12"
get txtNapon1
get txtCelija1
get txtVati2
