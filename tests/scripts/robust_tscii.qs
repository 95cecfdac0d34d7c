# A catalogue in TSCII, where one byte can become twelve bytes of UTF-8, is converted whole.
# env: LC_ALL=ta_IN.TSCII
# data: tscii
get frmKalkulator
get kmdZatvori
