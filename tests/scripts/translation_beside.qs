# A catalogue beside the executable, chosen with --lang: it translates the interface texts and, while
# the window loads, the window's own captions, hints and texts by their TFRMKALKULATOR identifiers.
# data: beside
# program-in: bin
# args: --lang de --decimal-separator . --thousand-separator ,
get frmKalkulator
get lblTotalDepth
get lblStacks1
get TabSheet2
hint Panel2
get txtBrojCeviU
get lblActiveRectangle1
get lblActiveRound1
get lblActiveRectangle
# The creation handler writes this caption from the interface texts, so its translation never shows.
get lblPlateLength
