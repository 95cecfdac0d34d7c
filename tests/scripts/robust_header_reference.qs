# A catalogue whose header carries a reference line: the header is never a translation, so the texts
# whose default is empty keep what they have, and the catalogue's own entry still translates.
# env: LC_ALL=de_DE.UTF-8
# data: header_reference
get kmdZatvori
get pgVrstaElektrode
get lblDepthSize
get lblTotalDepth
