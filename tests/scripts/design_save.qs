# Saving and opening again gives back every input and what it computes; saving where no file can be
# written says so and changes nothing.
click radSistem 0
edit rxNapon "13.8"
edit rxBrojPloca "8"
edit txtDuzina "12.5"
edit txtRadniA1 "7"
edit txtDuzinaKrajnjePloce "20"
save "cell.quenlor"
edit rxNapon "24"
click radSistem 1
edit txtDuzinaKrajnjePloce "3"
open "cell.quenlor"
index radSistem
get rxNapon
get rxBrojPloca
get txtDuzina
get txtRadniA1
get txtDuzinaKrajnjePloce
get txtNapon
get txtLPMP
get txtLPMP1
get txtUkupno
save "no such folder/cell.quenlor"
export "no such folder/sheet.html"
get rxNapon
