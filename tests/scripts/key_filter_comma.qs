# The numeric key filter with "," as decimal separator: "." types ",".
# args: --decimal-separator , --thousand-separator .
edit rxNapon ""
type rxNapon "13.8"
get rxNapon
type rxNapon ","
get txtNapon
edit txtRadniA "5.5"
get txtTotalAmps
