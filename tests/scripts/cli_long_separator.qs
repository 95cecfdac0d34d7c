# A separator of more than one character is a usage error: exit code 2 and the usage hint, no script.
# args: --decimal-separator ab
# exit: 2
get frmKalkulator
