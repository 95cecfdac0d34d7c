# data: design
# Opening a design starts from the first-run state, selects its units and enters its inputs in order.
edit rxNapon "24"
edit rxBrojPloca1 "9"
open "tank.quenlor"
index radSistem
get rxNapon
get rxBrojPloca
get txtCelija
get txtNapon
get txtPovrsina
get txtTotalAmps
get txtLPMP
get txtBrojDihtunga
get txtUkupno
get txtDuzinaKrajnjePloce
get rxBrojPloca1
get txtCelija1
