# The tube electrode set.
click radSistem 0
get txtPovrsinaU
get txtOptimalniU
get txtTotalAmpsTube
get txtLPMPC
get txtH3
get txtO3
get txtVati1
# Two stacks double the amps, gas and watts; surface and maximum stay.
spin txtStak up
get txtPovrsinaU
get txtOptimalniU
get txtTotalAmpsTube
get txtLPMPC
get txtH3
get txtO3
get txtVati1
# Clearing the length zeroes the six outputs other than the surface, without a report.
edit txtDuzinaU ""
get txtPovrsinaU
get txtOptimalniU
get txtTotalAmpsTube
get txtLPMPC
get txtH3
get txtO3
get txtVati1
edit txtDuzinaU "20"
get txtPovrsinaU
get txtOptimalniU
# An empty operating amps field fails inside the tube routine, which writes its own "0" list.
edit txtOperativniU ""
get txtTotalAmpsTube
get txtPovrsinaU
# A bad series input makes the dispatcher fail before the tube: the tube handlers that catch nothing
# report it; the operating amps handler writes its own "0" list instead.
edit txtOperativniU "5"
edit txtRadniA ""
edit txtPrecnikU "3"
get txtPovrsinaU
edit txtOperativniU "6"
get txtOptimalniU
get txtTotalAmpsTube
get txtPovrsinaU
# The hidden tube-set count runs the dispatcher when the program writes it; its error passes to the writer.
write txtBrojCeviU "9"
