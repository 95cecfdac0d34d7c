# How the window's controls answer a person.
# A spin box keeps the text as typed; its value clamps, and its handler runs only when the value changes.
edit rxBrojPloca "1500"
get rxBrojPloca
value rxBrojPloca
get txtCelija
spin rxBrojPloca up
get rxBrojPloca
spin rxBrojPloca down
get rxBrojPloca
get txtCelija
edit rxBrojPloca "0999"
get txtCelija
edit rxBrojPloca ""
get txtCelija
value rxBrojPloca
edit rxBrojPloca "2"
# The stacks box has no numeric key filter: letters and decimal keys vanish without a message.
type txtStak "a,.x"
get txtStak
type txtStak "2"
get txtStak
get txtTotalAmps
# Typing at the caret, and backspace.
caret rxNapon 0
type rxNapon "1"
get rxNapon
caret rxNapon 1 2
type rxNapon "3"
get rxNapon
get txtNapon
type rxNapon "\b\b"
get rxNapon
get txtNapon
type rxNapon "12"
# A read-only box still runs its key filter, but takes no text.
type txtUkupno "5"
edit txtUkupno "5"
get txtUkupno
# The editable outputs take what the user types; nothing reads it.
edit txtH2 "abc"
get txtH2
get txtLPMP
# The credits: a double-click on the panel shows both labels, another hides them.
visible Label1
dblclick Label1
visible Label1
dblclick Panel2
visible Label1
visible Label2
dblclick Label2
visible Label1
dblclick Panel2
visible Label2
# Clicks that change nothing.
click Image2
click gbVoltsFlatPlate
click gbVoltsFlatPlate1
# The unit switch: a click on the selected item runs nothing.
click radSistem 1
index radSistem
# Hints.
hint kmdZatvori
hint Panel2
hint txtOptimalniA
# A program write runs the change rule; a direct run calls the bound handler with no sender.
write txtSirina "5"
get txtPovrsina
write txtPovrsina "1"
get txtPovrsina
run txtSirina
get txtPovrsina
run radSistem
get txtPovrsina
