# The first screen with "," as decimal separator: the thickness defaults follow the locale and every
# page is computed with them.
# args: --decimal-separator , --thousand-separator .
dump
