# Plate and gasket sizes of the series cell.
# In centimetres a size edit adds 2 to every end plate size, read from its own input.
click radSistem 0
get txtDuzinaKrajnjePloce
edit txtDuzina "10"
get txtDuzinaKrajnjePloce
get txtSirinaKrajnjePloce
get txtPrecnikKrajnjePloce
get txtGDuzina
get txtGDuzina1
get txtPovrsina
get txtOptimalniA
# Switching units reruns the series cell and the tube, not the end plates.
click radSistem 1
get txtDuzinaKrajnjePloce
get txtOptimalniA
get txtVati
# A diameter of 3 with 11 water cells.
edit rxBrojPloca "12"
edit txtDuzinaK "3"
get txtPovrsinaKruga
get txtPovrsinaK
get txtOptimalniAK
get txtPrecnikKrajnjePloce
# An empty plate length: the end plates, the stored sizes and the rectangle outputs become "0".
edit txtDuzina ""
get txtDuzinaKrajnjePloce
get txtSirinaKrajnjePloce
get txtPrecnikKrajnjePloce
get txtPovrsina
get txtOptimalniA
get txtTotalAmps
get txtLPMP
get txtVati
get txtH2
get txtOptimalniAK
get txtUkupno
get txtGDuzina
# With the sizes reset, the surface stays 0.00 through any recalculation.
edit txtRadniA "6"
get txtPovrsina
get txtOptimalniA
get txtTotalAmps
# An empty diameter while the length is edited: the third end plate size fails, so the length
# handler's whole "0" list is written although the length and width are valid.
edit txtDuzina "4"
get txtPovrsina
edit txtDuzinaK ""
get txtPovrsinaKruga
get txtOptimalniAK
edit txtDuzina "5"
get txtDuzinaKrajnjePloce
get txtSirinaKrajnjePloce
get txtPrecnikKrajnjePloce
get txtPovrsina
