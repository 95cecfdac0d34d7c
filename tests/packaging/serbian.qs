# The installed program in Serbian: interface texts, the window's own captions and a hint, all from
# share/quenlor/translations/quenlor.sr.po.
get frmKalkulator
get kmdZatvori
get lblTotalDepth
get TabSheet2
hint Panel2
