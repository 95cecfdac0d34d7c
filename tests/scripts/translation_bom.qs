# A leading byte-order mark is no error.
# env: LC_ALL=de_DE.UTF-8
# data: bom
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
