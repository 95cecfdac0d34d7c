# A catalogue in Latin-2 is converted to UTF-8.
# env: --unset=LC_ALL LANG=sr_RS.ISO-8859-2
# data: latin2
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
get lblPlateWidth
get kmdZatvori
