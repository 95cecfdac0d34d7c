# The numeric key filter with "," as decimal separator: "." types ",", and the messages show the key
# as it was converted.
# args: --decimal-separator , --thousand-separator .
edit rxNapon ""
type rxNapon "13.8"
get rxNapon
type rxNapon ","
type rxNapon "."
type rxNapon "-"
caret rxNapon 0
type rxNapon "-"
type rxNapon "-"
type rxNapon "e"
get rxNapon
get txtNapon
# A pasted text with the other separator is no number here.
edit txtRadniA "5.5"
get txtTotalAmps
edit txtRadniA "5,5"
get txtTotalAmps
