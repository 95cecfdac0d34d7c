# The same with the language given on the command line.
# data: unsafe
# program-in: bin
# args: --lang ../de --decimal-separator . --thousand-separator ,
get frmKalkulator
