# --version prints the version and the licence and ends with 0 before any script runs.
# args: --version
get frmKalkulator
