# The unipolar lists A, B and C write "0" into a panel's H2 and O2 litres per minute right after its
# HHO litres per minute.
# List B: an emptied plate length of the rectangle panel.
get txtLPMP1
get txtH4
get txtO4
edit txtDuzina1 ""
get txtLPMP1
get txtH4
get txtO4
edit txtDuzina1 "4"
get txtH4
# List C: an emptied round gasket diameter.
get txtH2K1
edit txtDuzinaK1 ""
get txtLPMPK1
get txtH2K1
get txtO2K1
edit txtDuzinaK1 "4"
get txtO2K1
# List A, of the volts, plates and columns handlers: an emptied volts field empties both panels.
edit rxNapon1 ""
get txtLPMP1
get txtH4
get txtO4
get txtLPMPK1
get txtH2K1
get txtO2K1
