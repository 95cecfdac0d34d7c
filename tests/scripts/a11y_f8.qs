# The hint of every maximum-amps box names the current density the calculation uses: 0.54 amps per
# square inch of one plate side. 4 x 4 inches carry 16 x 0.54 = 8.64 amps.
hint txtOptimalniA
hint txtOptimalniAK
hint txtOptimalniU
hint txtOptimalniA1
hint txtOptimalniAK1
get txtPovrsina
get txtOptimalniA
