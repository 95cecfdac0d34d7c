# A click that changes the unit system recomputes the unipolar page after the series cell and the tube,
# so its maximum amps per path follow the new unit's current density at once.
# 7 plates, a 10 by 8 rectangle at 30 amps and a circle 10 across at 24 amps, in inches:
# 80 x 0.54 = 43.20 and 78.5 x 0.54 = 42.39 amps per path.
edit rxBrojPloca1 "7"
edit txtDuzina1 "10"
edit txtSirina1 "8"
edit txtRadniA1 "30"
edit txtDuzinaK1 "10"
edit txtRadniAK1 "24"
get txtMaximumAmpsPerPath
get txtMaximumAmpsPerPathCircle
get txtPovrsinaKruga1
# Centimetres: the flat plate page's 16 cm² carry 1.34 amps; the unipolar rectangle 80 x 0.0837001674 =
# 6.70, the circle, written with two decimals, 78.50 x 0.0837001674 = 6.57.
click radSistem 0
get txtOptimalniA
get txtMaximumAmpsPerPath
get txtPovrsinaKruga1
get txtMaximumAmpsPerPathCircle
# Nothing else on the page depends on the unit.
get txtOptimalniA1
get txtLPMP1
get txtVati2
get txtOptimalniAK1
get txtLPMPK1
get txtVatiK1
# A click on the selected item runs nothing, and the program's own run of the dispatcher recomputes
# the series cell and the tube only: a text written into the page stays through both.
write txtMaximumAmpsPerPath "1"
click radSistem 0
get txtMaximumAmpsPerPath
run radSistem
get txtMaximumAmpsPerPath
# Back to inches, the inch figures again; the circle keeps the text centimetres wrote.
click radSistem 1
get txtMaximumAmpsPerPath
get txtPovrsinaKruga1
get txtMaximumAmpsPerPathCircle
# Zero water cells: the page's routine divides by them and reports it, on the click as on the plates
# edit before it; the unit system is switched all the same.
edit rxBrojPloca1 "5"
edit rxBrojPloca1 "1"
click radSistem 0
index radSistem
