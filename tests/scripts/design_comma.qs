# args: --decimal-separator , --thousand-separator .
# With a comma as the decimal separator, texts are saved and opened as they were typed.
edit rxNapon "13,8"
edit txtDebljinaPloce "0,1"
save "comma.quenlor"
edit rxNapon "20"
edit txtDebljinaPloce "0,2"
open "comma.quenlor"
get rxNapon
get txtNapon
get txtDebljinaPloce
get txtUkupno
