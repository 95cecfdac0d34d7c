# The close button ends the program with exit code 0; the rest of the script does not run.
get txtCelija
click kmdZatvori
get txtNapon
