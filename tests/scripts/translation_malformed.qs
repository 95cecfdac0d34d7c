# A catalogue with a syntax error is ignored as a whole.
# env: LC_ALL=de_DE.UTF-8
# data: malformed
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
get kmdZatvori
