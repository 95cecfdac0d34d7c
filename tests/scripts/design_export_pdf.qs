# exit: 2
# The script mode runs without the window's toolkit, which writes PDF: exporting one is a script fault.
export "sheet.html"
export "results.csv"
export "sheet.pdf"
get rxNapon
