# data: design
# A refused design changes nothing on screen and says why and where; unknown inputs are named and skipped.
edit rxNapon "13.8"
edit txtDuzina "6"
open "broken.quenlor"
open "sheet.quenlor"
open "future.quenlor"
open "number.quenlor"
open "missing.quenlor"
open .
get rxNapon
get txtNapon
get txtDuzina
get txtDuzinaKrajnjePloce
index radSistem
open extra.quenlor
get rxNapon
get txtNapon
get txtDuzina
