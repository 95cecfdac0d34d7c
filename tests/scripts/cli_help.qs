# --help prints the usage, the options, the script mode and the exit codes, and ends with 0 before any
# script runs.
# args: --help
get frmKalkulator
