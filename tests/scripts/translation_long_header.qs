# A valid catalogue whose header is over 4 KiB long (a translator tool's list of keywords) is read
# like any other: its translations show.
# env: LC_ALL=de_DE.UTF-8
# data: long_header
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
get kmdZatvori
