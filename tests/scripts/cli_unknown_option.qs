# A mistyped option is a usage error: one line and the usage hint on standard error, exit code 2, and
# neither the window nor the script runs.
# args: --scirpt
# exit: 2
get frmKalkulator
