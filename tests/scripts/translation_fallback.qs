# A German system with only the language's catalogue in Jezik: its translations show, texts it lacks
# show their defaults.
# env: LC_ALL=de_DE.UTF-8
# data: fallback
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
get kmdZatvori
get lblStacks
items radSistem
get lblRadSistem1
# The source-text entry translates every text whose default it is.
get lblTotalAmp
get lblTotalAmpsRonud
get lblTotalAmpsTube
# Texts 51 and 52 are overwritten by "Depth Size" and "Total Depth".
get lblDepthSize
get lblTotalDepth
# An empty translation, and an entry without a reference, translate nothing.
get lblWat
get lblTubesCell1
type txtDuzina "x"
