# With both Jezik/Quenlor.de.po and Jezik/Quenlor.de_DE.po, the full identifier's catalogue alone decides.
# env: --unset=LC_ALL LC_MESSAGES=de_DE.UTF-8@euro
# data: both
# args: --decimal-separator . --thousand-separator ,
get frmKalkulator
get lblStacks
get kmdZatvori
get lblTotalAmp
