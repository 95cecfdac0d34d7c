# The circle panel's maximum amps per path is what one gasket opening carries: the current density
# times the area of one circle, as the rectangle panel takes the area of one plate. The hidden total
# active area (water cells times the circle) still follows the plates, but no single path carries it.
# 11 plates, 10 water cells; a circle 4 across: 12.56 square inches, 12.56 x 0.54 = 6.78 amps, not the
# 125.6 x 0.54 = 67.82 of all ten paths. The rectangle's 4 by 4 plate: 16 x 0.54 = 8.64.
edit rxBrojPloca1 "11"
get txtCelija1
get txtPovrsinaKruga1
get txtPovrsinaK1
get txtMaximumAmpsPerPathCircle
get txtMaximumAmpsPerPath
# 10 across: 78.5 square inches, 78.5 x 0.54 = 42.39; the 50 operating amps share 10 paths, 5.00 each.
edit txtDuzinaK1 "10"
edit txtRadniAK1 "50"
get txtPovrsinaKruga1
get txtPovrsinaK1
get txtOptimalniAK1
get txtMaximumAmpsPerPathCircle
# Centimetres write the circle with two decimals, and the maximum follows that text:
# 78.50 x 0.0837001674 = 6.57, not the 785 x 0.0837001674 = 65.70 of all ten paths.
click radSistem 0
edit txtDuzinaK1 "10.0"
get txtPovrsinaKruga1
get txtPovrsinaK1
get txtMaximumAmpsPerPathCircle
