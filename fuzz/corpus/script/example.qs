# The example of the automation guide: 7 plates, 13.8 volts
edit rxBrojPloca "7"
edit rxNapon "13.8"
get txtCelija
get txtNapon
type txtDuzina "x"
