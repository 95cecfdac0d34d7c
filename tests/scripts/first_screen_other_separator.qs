# With a separator that is neither "." nor ",", the thickness defaults keep their "." and do not parse,
# so the first dimensioning ends the show handler with a conversion error.
# args: --decimal-separator ٫ --thousand-separator ٬
get txtDebljinaPloce
get txtUkupno
get txtNapon
get txtPovrsina
# The plates and stacks handlers of the first run met the same error and wrote their "0" lists; the
# volts handler that runs after them rewrote the water cells and the series outputs, but not the
# round gasket's surface.
get txtCelija
get txtPovrsinaKruga
get txtOptimalniAK
