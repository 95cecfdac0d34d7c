# The unipolar gas uses the amps per path as shown, and the maximum the area as shown.
edit rxBrojPloca1 "1000"
edit txtRadniA1 "1000"
get txtCelija1
get txtOptimalniA1
get txtLPMP1
edit txtSirina1 "1.234"
edit txtDuzina1 "1"
get txtPovrsina1
get txtMaximumAmpsPerPath
