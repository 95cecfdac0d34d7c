# The numeric key filter, with "." as decimal separator.
edit txtDuzina ""
type txtDuzina "1,5"
get txtDuzina
type txtDuzina "."
get txtDuzina
type txtDuzina "x +\t"
caret txtDuzina 0
type txtDuzina "-"
get txtDuzina
type txtDuzina "-"
caret txtDuzina 2
edit txtSirina "5"
type txtSirina "-"
caret txtSirina 0 1
type txtSirina "."
get txtSirina
# The whole text counts for the twice check, the selected part included.
caret txtDuzina 0 4
type txtDuzina "-"
# The plates box lets a leading minus through, and drops the decimal separator silently.
caret rxBrojPloca 0
type rxBrojPloca "-"
get rxBrojPloca
type rxBrojPloca ".+"
get rxBrojPloca
# Read-only boxes that carry the filter still answer keys.
type txtUkupno "."
type txtUkupno "a"
