# Figures of a page behind that are brought up to date are no change of the person's: a button that
# only reads them, or a write that they replace, makes no step, and undo takes back the edit before it.
edit opMinutes "0"
get opAmpsHot
edit revVoltsPerCell "3"
# Nothing to use: a run of no time has no hot current.
click opApply
undo
get revVoltsPerCell
edit chkFaraday "50"
# The concentration the Design Check page shows replaces what is written into it.
write revConcentration "9"
get revConcentration
undo
get chkFaraday
get revConcentration
