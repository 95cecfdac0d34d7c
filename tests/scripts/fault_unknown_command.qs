# A fault in the script: the lines before it have run; exit code 2 and the line on standard error.
# exit: 2
get txtCelija
press txtCelija
get txtNapon
