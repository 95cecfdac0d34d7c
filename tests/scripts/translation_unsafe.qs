# A language identifier that could lead out of the executable's folder is refused: no catalogue is
# looked for with it.
# data: unsafe
# program-in: bin
# env: LANG=../de
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
