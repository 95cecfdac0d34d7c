# The catalogue beside the executable is applied first; the program's own catalogue for the system's
# language comes after and alone decides the interface texts. The window's captions keep their translation.
# env: LC_ALL=de_DE.UTF-8
# data: beside
# program-in: bin
# args: -l de --decimal-separator . --thousand-separator ,
get frmKalkulator
get lblTotalDepth
get lblStacks1
get TabSheet2
