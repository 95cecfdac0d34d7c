# The first screen after start-up with "." as decimal separator: every field, inches selected.
index radSistem
items radSistem
get frmKalkulator
dump
