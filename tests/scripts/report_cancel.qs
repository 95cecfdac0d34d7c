# Cancel in the report of uncaught errors ends the program at once with exit code 1.
# exit: 1
edit txtDebljinaPloce ""
answer cancel
edit txtDebljinaPloce "x"
get txtNapon
